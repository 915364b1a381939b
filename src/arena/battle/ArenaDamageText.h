#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "battle/monsters/DamageTypeColor.h"
#include "platform/graphics/TextMesh.h"

// One floating number over a fighter: damage, heal or shield, in the colours of its kind. When it has faded it waits,
// hidden, in its layer to be used again.
class ArenaDamageText : public Component {
public:
    // The layer's first number that is not showing, or a new one.
    static ArenaDamageText& FreeIn(GameObject& layer);

    void Init(int64_t amount, PDamageType type) { Init(std::to_string(amount), type); }
    void Init(std::string text, PDamageType type);
    bool isUsing() const { return Host().IsActive(); }
    // The part of the world that the number covers from its start to its end, as it pops, rises and fades where it
    // stands now.
    Rect Reach() const;
    // Hides the number before its time.
    void Hide() { Host().SetActive(false); }
    // Numbers that started earlier have a lower one.
    uint64_t Serial() const { return serial_; }
    // The reach it was placed with.
    Rect held;

    // Battle seconds.
    float isLiveDuration = 1;
    // How far a number rises over its life, in world units.
    static constexpr float kRise = 0.35f;

private:
    Ref<TextMesh> txDamage;
    Ref<GameObject> objCri;
    Task hide_;
    uint64_t serial_ = 0;
};

// Moves a number that has just started to the place nearest its layer's origin from which its whole rise keeps clear
// of `keepClear` and of the numbers in `showing`, and inside `field`. Where no place is clear, the numbers that have
// shown longest make way for it, so that two numbers never cover each other.
void PlaceClear(ArenaDamageText& text, const Rect& field, std::span<const Rect> keepClear,
                std::vector<ArenaDamageText*> showing);
