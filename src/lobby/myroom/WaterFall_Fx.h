#pragma once

#include "platform/scene/Component.h"

// The splash of the room's waterfall: it shows for three seconds of game time, or until the next tap.
class WaterFall_Fx : public Component {
public:
    void StartActive();
    void OnFrame() override;

private:
    Routine Active();

    Task mycorutine;
};
