#pragma once

#include <array>
#include <vector>

#include "platform/ui/Kit.h"

class InfiniteModeManager;

// Teaches the Infinite mode in fifteen steps. It lives on the object "TutoManager" of the scene "Tuto".
class TutoManager : public Component {
public:
    explicit TutoManager(InfiniteModeManager& controller);

    void Build();
    void OnStart() override;

    void OnTuto();
    // Goes on to the next step; the field calls it after the drop that a step waits for.
    void OnClickNext();
    void OnTutoStepReflash();

    int Tutoindex = 1;
    // The drop that the current step waits for.
    bool isTutoMerge = false;
    bool isTutoMine = false;
    bool isTutoSell = false;
};
