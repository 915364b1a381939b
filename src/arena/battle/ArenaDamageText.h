#pragma once

#include <cstdint>
#include <string>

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

    // Battle seconds.
    float isLiveDuration = 1;

private:
    Ref<TextMesh> txDamage;
    Ref<GameObject> objCri;
    Task hide_;
};
