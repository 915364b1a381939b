#include "arena/battle/ArenaBuffContent.h"

#include "platform/graphics/SpriteRenderer.h"

namespace {

// The statuses that have an icon, left to right.
constexpr std::array kShown{BuffDeBuffType::Burn, BuffDeBuffType::Freeze, BuffDeBuffType::Mabi, BuffDeBuffType::Sleep,
                            BuffDeBuffType::Defence};
constexpr float kIconSize = 0.42f;

}  // namespace

void ArenaStatusRow::OnBuffDebuffContent(BuffDeBuffType type, int duration, int current) {
    Icon& icon = icons[size_t(type)];
    icon = {true, duration, current};
    const bool counted = type == BuffDeBuffType::Burn || (type == BuffDeBuffType::Mabi && duration != 0);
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
        SpriteRenderer& fill =
            AddSprite(icon, "Icon", "UI/Arena/Status/" + EnumName(type), {}, 40, SortingLayer::Effects);
        fill.size = Vec2{kIconSize, kIconSize};
        fill.fill = {1, FillMode::Vertical};
        icon.SetActive(false);
        content.icons_[size_t(type)] = icon;
        content.fills_[size_t(type)] = fill;
    }
    return row;
}

void ArenaBuffContent::Show(const ArenaStatusRow& row) {
    // The shown icons line up from the left without gaps.
    float x = 0;
    for (const BuffDeBuffType type : kShown) {
        const auto slot = size_t(type);
        const ArenaStatusRow::Icon& icon = row.icons[slot];
        if (!icons_[slot]) continue;
        icons_[slot]->SetActive(icon.shown);
        if (!icon.shown) continue;
        icons_[slot]->localPosition = {x, 0, 0};
        x += kIconSize + 0.06f;
        // A timed status drains from the top as it runs.
        fills_[slot]->fill.amount = icon.duration == 0 ? 1.f : 1 - icon.Fill();
    }
    shown_ = row;
}
