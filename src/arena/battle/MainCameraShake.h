#pragma once

#include "platform/scene/GameObject.h"

// Shakes the object that holds the battle camera when the player state's shake signal fires: a step now and every five
// seconds of game time, until the signal's length has passed. Each step draws its two numbers and stands at the
// remembered place, so a shake neither moves the camera nor runs on while game time stands still.
class MainCameraShake : public Component {
public:
    static constexpr double kStepInterval = 5;

    void OnStart() override;

    void StartShake();
    void StopShake();
    bool IsShaking() const { return repeat_.IsRunning(); }

    float shakeRange = 0.05f;

private:
    void OnShake(float seconds);

    Vec3 cameraPos;
    Task repeat_;
};
