#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/scene/GameObject.h"
#include "records/ArenaBattle.h"

// The statuses shown above a fighter, one icon for each `BuffDeBuffType`, with the share of a timed one that has run.
struct ArenaStatusRow {
    struct Icon {
        bool shown = false;
        int duration = 0;
        int current = 0;
        // The share of the status that has run, for the icons that have a fill.
        float Fill() const { return duration == 0 ? 0.f : float(current) / float(duration); }
    };

    void Init() { icons = {}; }
    // A burn, or a counted paralysis, hides once it has run its course.
    void OnBuffDebuffContent(BuffDeBuffType type, int duration, int current);
    void OffBuffDebuffContent(BuffDeBuffType type);
    const Icon& Of(BuffDeBuffType type) const { return icons[size_t(type)]; }

    std::array<Icon, 8> icons{};
};

// Draws a status row as a column of round icons; a timed status shades the share of its icon that has run.
class ArenaBuffContent : public Component {
public:
    static GameObject& Create(GameObject& parent);
    void Show(const ArenaStatusRow& row);
    // Where its shown icons are, in the world.
    void Reach(std::vector<Rect>& rects) const;
    // One bit for each status whose icon shows.
    unsigned ShownIcons() const;
    // The share of a status's icon that its fill covers, or nothing for an icon without a fill.
    std::optional<float> FillOf(BuffDeBuffType type) const;

private:
    std::array<Ref<GameObject>, 8> icons_;
    std::array<Ref<class SpriteRenderer>, 8> fills_;
    ArenaStatusRow shown_;
};
