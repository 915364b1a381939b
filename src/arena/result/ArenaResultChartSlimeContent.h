#pragma once

#include "platform/ui/Kit.h"
#include "records/ArenaSlimeInfo.h"

class SlimeImageSet;

// One slime's row of the statistics: its picture, grade and level, and for damage dealt, damage taken and recovery
// the amount, a bar and its share of the party's total.
class ArenaResultChartSlimeContent : public Component {
public:
    void Build();
    void Init(const ArenaSlimeInfo& slime, int totalHit, int totalHurt, int totalRecovery, Sprite grade);
    // The badge of the party's outstanding slime.
    void SetBadge(Sprite badge);

private:
    struct Stat {
        Ref<Label> amount;
        Ref<Slider> bar;
        Ref<Label> share;
        void Show(int value, int total) const;
    };
    ui::Node StatRow(Stat& stat, Sprite icon, Tone tone);

    Ref<SlimeImageSet> picture_;
    WIDGET(Image, grade);
    WIDGET(Label, level);
    WIDGET(Image, imgPoG);
    Stat hit_;
    Stat hurt_;
    Stat heal_;
};
