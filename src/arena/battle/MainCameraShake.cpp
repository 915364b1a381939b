#include "arena/battle/MainCameraShake.h"

#include "core/player/UserManager.h"
#include "platform/base/Random.h"

void MainCameraShake::OnStart() {
    UserManager::Ins().ArenaCameraSkillShake.Subscribe(this, &MainCameraShake::OnShake);
}

void MainCameraShake::OnShake(float seconds) {
    cameraPos = Host().localPosition;
    repeat_.Stop();
    StartShake();
    repeat_ = Every(kStepInterval, &MainCameraShake::StartShake);
    After(seconds, &MainCameraShake::StopShake);
}

void MainCameraShake::StartShake() {
    // A step draws its two numbers and stays at the remembered place: how far it should stray is not decided.
    Random::Range(0.f, 1.f);
    Random::Range(0.f, 1.f);
    Host().localPosition = cameraPos;
}

void MainCameraShake::StopShake() {
    repeat_.Stop();
    Host().localPosition = cameraPos;
}
