#pragma once

#include <string>

#include "battle/monsters/DamageTypeColor.h"
#include "platform/graphics/TextMesh.h"

// One number that pops out of a monster. Afterwards it waits, inactive, in its holder to be used again.
class DamageText : public Component {
public:
    // The holder's first number that is not showing, or a new one.
    static DamageText& FreeIn(GameObject& holder);

    void Init(int64_t damage, PDamageType type) { Init(std::to_string(damage), type); }
    void Init(std::string str, PDamageType type);
    bool isUsing() const { return Host().IsActive(); }

    float isLiveDuration = 1;

private:
    Ref<TextMesh> txDamage;
};
