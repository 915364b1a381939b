/*
 * Shows its object on request and hides it again after three seconds or at a pointer press,
 * whichever comes first.
 */
#include "lobby/myroom/WaterFall_Fx.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"

void WaterFall_Fx::StartActive() {
    Host().SetActive(true);
    mycorutine = Run(Active());
}

Routine WaterFall_Fx::Active() {
    co_await Seconds(3);
    Host().SetActive(false);
}

void WaterFall_Fx::OnFrame() {
    if (!Input::PointerPressed()) return;
    mycorutine.Stop();
    Host().SetActive(false);
}
