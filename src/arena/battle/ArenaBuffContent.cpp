/*
 * Keeps the state of a fighter's status icons and draws it. ArenaStatusRow is plain data that the
 * status calls change; ArenaBuffContent builds its objects once in Create, and Show then lays them
 * out from a row. Nothing on screen follows a change to the row until Show is called again. The
 * arrays are indexed by the value of BuffDeBuffType, and slots for statuses outside kShown stay
 * empty.
 */
#include "arena/battle/ArenaBuffContent.h"

#include <algorithm>

#include "platform/graphics/SpriteRenderer.h"
#include "platform/ui/Theme.h"

namespace {

// The statuses that have an icon, left to right.
constexpr std::array kShown{BuffDeBuffType::Burn, BuffDeBuffType::Freeze, BuffDeBuffType::Mabi, BuffDeBuffType::Sleep,
                            BuffDeBuffType::Defence};
constexpr float kIconSize = 0.42f;
constexpr float kIconGap = 0.06f;

// The statuses that run for a counted time, whose icons have a fill.
bool Timed(BuffDeBuffType type) {
    return type == BuffDeBuffType::Burn || type == BuffDeBuffType::Mabi;
}

}  // namespace

void ArenaStatusRow::OnBuffDebuffContent(BuffDeBuffType type, int duration, int current) {
    Icon& icon = icons[size_t(type)];
    icon = {true, duration, current};
    const bool counted = type == BuffDeBuffType::Burn || (type == BuffDeBuffType::Mabi && duration != 0);
    // A burn of duration 3 hides when current reaches 3. A paralysis of duration 0 is not counted:
    // without that exception, 0 == 0 would hide it at once.
    if (counted && current == duration) icon.shown = false;
}

void ArenaStatusRow::OffBuffDebuffContent(BuffDeBuffType type) {
    icons[size_t(type)].shown = false;
}

GameObject& ArenaBuffContent::Create(GameObject& parent) {
    GameObject& row = parent.AddChild("objBuff");
    ArenaBuffContent& content = row.Add<ArenaBuffContent>();
    for (const BuffDeBuffType type : kShown) {
        GameObject& icon = row.AddChild(EnumName(type));
        const Sprite picture = "UI/Arena/Status/" + EnumName(type);
        AddSprite(icon, "Icon", picture, {}, 40, SortingLayer::Effects).size = Vec2{kIconSize, kIconSize};
        if (Timed(type)) {
            // The dark fill uses the same picture one sorting step above the icon, so it shades
            // exactly the icon's shape.
            SpriteRenderer& fill = AddSprite(icon, "imgFillAmount", picture, {}, 41, SortingLayer::Effects);
            fill.size = Vec2{kIconSize, kIconSize};
            fill.color = Palette::Ink.WithAlpha(0.6f);
            fill.fill = {0, FillMode::Vertical};
            content.fills_[size_t(type)] = fill;
        }
        // Starts hidden, so a new row shows nothing until the first Show.
        icon.SetActive(false);
        content.icons_[size_t(type)] = icon;
    }
    return row;
}

void ArenaBuffContent::Show(const ArenaStatusRow& row) {
    // The shown icons line up without gaps, the row centred on its place.
    const auto count = float(std::ranges::count_if(
        kShown, [&](BuffDeBuffType type) { return icons_[size_t(type)] && row.icons[size_t(type)].shown; }));
    // Three icons start at -0.48 and step by 0.48, giving -0.48, 0 and 0.48; a single icon sits at
    // 0.
    float x = -(count - 1) * (kIconSize + kIconGap) / 2;
    for (const BuffDeBuffType type : kShown) {
        const auto slot = size_t(type);
        const ArenaStatusRow::Icon& icon = row.icons[slot];
        if (!icons_[slot]) continue;
        icons_[slot]->SetActive(icon.shown);
        // Hidden icons skip the step in x, which closes the gaps, and their fill keeps its last
        // amount.
        if (!icon.shown) continue;
        icons_[slot]->localPosition = {x, 0, 0};
        x += kIconSize + kIconGap;
        if (fills_[slot]) fills_[slot]->fill.amount = icon.Fill();
    }
    // Kept as a copy, so ShownIcons reports what was last drawn and not later changes to the
    // caller's row.
    shown_ = row;
}

void ArenaBuffContent::Reach(std::vector<Rect>& rects) const {
    // A hidden row adds nothing; rectangles already in `rects` are kept either way.
    if (!Host().IsActive()) return;
    for (const Ref<GameObject>& icon : icons_) {
        if (!icon || !icon->IsActive()) continue;
        const Vec2 at = icon->Position().XY();
        // The position is the icon's centre, so half the size is taken off to get the rectangle's
        // origin.
        rects.push_back({at - Vec2{kIconSize, kIconSize} / 2, Vec2{kIconSize, kIconSize}});
    }
}

unsigned ArenaBuffContent::ShownIcons() const {
    unsigned shown = 0;
    for (size_t slot = 0; slot < icons_.size(); ++slot) {
        // The bit's place is the enum's value, not the icon's place in the line; a status set in
        // the row but without an icon object leaves its bit clear.
        if (shown_.icons[slot].shown && icons_[slot]) shown |= 1U << slot;
    }
    return shown;
}

std::optional<float> ArenaBuffContent::FillOf(BuffDeBuffType type) const {
    const Ref<SpriteRenderer>& fill = fills_[size_t(type)];
    // Only burn and paralysis were given a fill in Create.
    if (!fill) return std::nullopt;
    return fill->fill.amount;
}
