#include "arena/battle/MainCameraShake.h"

#include "core/player/UserManager.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"

void MainCameraShake::OnStart() {
    cameraPos = Host().localPosition;
    UserManager::Ins().ArenaCameraSkillShake.Subscribe(this, &MainCameraShake::OnShake);
}

void MainCameraShake::OnShake(float seconds) {
    if (left_ <= 0) cameraPos = Host().localPosition;
    left_ = std::max(left_, seconds);
}

void MainCameraShake::OnFrame() {
    if (left_ <= 0) return;
    left_ -= Time::Delta();
    // A shake of its own draws, so that it never shifts the battle's.
    static RandomSource random(17);
    const float range = shakeRange * 4;
    Host().localPosition =
        left_ > 0 ? cameraPos + Vec3{random.Range(-range, range), random.Range(-range, range), 0} : cameraPos;
}
