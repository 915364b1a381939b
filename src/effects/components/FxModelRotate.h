#pragma once

#include "platform/scene/GameObject.h"

// Spins a model, and may bob it about the height it starts at.
class FxModelRotate : public Component {
public:
    explicit FxModelRotate(GameObject& model) : targetObject(model) {}

    // Another speed about the vertical axis, for a while.
    void BeforLager_SpeedChange(float speed, float DuringTime);
    void RotateStop() { rotSpeedY = 0; }
    void RotateRestart() { rotSpeedY = startRotSpeedY; }

    void OnStart() override;
    void OnFrame() override;

    Ref<GameObject> targetObject;
    // Turns per second.
    float rotSpeedX = 0, rotSpeedY = 0, rotSpeedZ = 0;
    bool useMove = false;
    float moveSpeed = 0;
    float moveHeight = 0;

private:
    Routine SpeedUpCour(float DuringTime);

    float originY = 0;
    float startRotSpeedY = 0;
    bool sinking_ = false;
};
