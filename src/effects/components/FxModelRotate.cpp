/*
 * Turns and bobs the target each frame; a speed change lasts until its routine restores the speed
 * noted at start.
 */
#include "effects/components/FxModelRotate.h"

#include "platform/base/Time.h"

void FxModelRotate::BeforLager_SpeedChange(float speed, float DuringTime) {
    rotSpeedY = speed;
    Run(SpeedUpCour(DuringTime));
}

void FxModelRotate::OnStart() {
    originY = targetObject->Position().y;
    startRotSpeedY = rotSpeedY;
}

void FxModelRotate::OnFrame() {
    targetObject->Rotate(Vec3{rotSpeedX, rotSpeedY, rotSpeedZ} * 360 * Time::Delta());
    if (!useMove) return;
    const float height = targetObject->Position().y - originY;
    // Inside the band the last direction holds, so the model turns back only after it has passed
    // moveHeight.
    if (std::abs(height) > moveHeight) sinking_ = height > 0;
    targetObject->Translate({0, (sinking_ ? -moveSpeed : moveSpeed) * Time::Delta(), 0});
}

Routine FxModelRotate::SpeedUpCour(float DuringTime) {
    co_await Seconds(DuringTime);
    RotateRestart();
}
