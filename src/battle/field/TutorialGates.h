#pragma once

#include "platform/scene/Component.h"

class TileBuild;

// What the field knows of the tutorial: the component of the object "TutoManager" derives from this.
class TutorialGates : public Component {
public:
    // Moves on by one step. The field calls it after the drop that the step waits for.
    virtual void OnClickNext() = 0;
    virtual void OnTutoStepReflash() = 0;

    // The drop that the current step waits for. A sale and the mine are refused while their flag is off.
    bool isTutoMerge = false;
    bool isTutoMine = false;
    bool isTutoSell = false;
    // The only tile on which slimes may be merged.
    Ref<TileBuild> mergeTarget;
};
