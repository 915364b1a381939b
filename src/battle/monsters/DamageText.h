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
    // The part of the world that the number covers from its start to its end, as it pops and rises where it stands now.
    Rect Reach() const;
    // Hides the number before its time.
    void Hide() {
        hide_.Stop();
        Host().SetActive(false);
    }

    float isLiveDuration = 1;

private:
    // Moves the number to the place nearest its monster from which its whole rise keeps clear of every other number
    // showing over the monsters. Where none is clear, those in the way at the nearest place make way.
    void PlaceClear();

    Ref<TextMesh> txDamage;
    Task hide_;
};
