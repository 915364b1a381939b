#pragma once

#include "platform/scene/GameObject.h"

// Shakes the object that holds the battle camera for as long as the player state's shake signal asks.
class MainCameraShake : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

    float shakeRange = 0.05f;

private:
    void OnShake(float seconds);

    Vec3 cameraPos;
    float left_ = 0;
};
