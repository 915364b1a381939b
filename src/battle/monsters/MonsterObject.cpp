/*
 * Sets a monster up and moves it from waypoint to waypoint. Until Init has finished, OnFrame does
 * nothing; afterwards it walks, moves the overlays along and, once the monster is dead, waits for
 * the last animation to end. The health bar and the damage numbers hang under the shared
 * MonsterCanvas and not under the monster, so mirroring the monster does not flip them, but they
 * have to be moved and destroyed separately.
 */
#include "battle/monsters/MonsterObject.h"

#include "battle/monsters/HealthBar.h"
#include "battle/monsters/MonsterTemplates.h"
#include "battle/run/CurrentRun.h"
#include "battle/run/InfiniteModeManager.h"
#include "core/util/AnimationEnd.h"
#include "core/util/EngineUtil.h"
#include "platform/base/Random.h"
#include "platform/system/Resources.h"

namespace {

constexpr float kBarDelay = 0.8f;
constexpr float kArrivalDistance = 0.05f;
constexpr Vec3 kBarOffset{0, 0.65f, 0};
constexpr Vec3 kNumbersOffset{0, 0.25f, 0};

}  // namespace

void MonsterObject::Init(int monsterUID, int health, int monsterNum, float speed, PBossProperty property) {
    MonsterUID = monsterUID;
    iSimeHeal = maxHealth = health;
    isDie = false;
    // Has to be set before the bar and the model are made, as IsBoss decides which kind of each to
    // use.
    monsterProperty = property;
    moveSpeed = speed;
    oriCount = 0;
    if (!gameManager) gameManager = InfiniteModeManager::Find();
    if (!gameManager) return Host().Destroy();

    GameObject& layer = *gameManager->MonsterCanvas;
    if (!sliderHealth) sliderHealth = layer.AddChild("Health").Add<HealthBar>(IsBoss());
    sliderHealth->Show(iSimeHeal, maxHealth);
    sliderHealth->Host().SetActive(false);
    sliderHealth->After(Hastened(kBarDelay), [bar = sliderHealth] { bar->Host().SetActive(true); });
    if (!objParentDamageText) objParentDamageText = layer.AddChild("DamageTexts");
    PlaceOverlays();

    LoadModel(monsterNum);
    StartBossSkill();
    // Taken after StartBossSkill so that the boss's pace is included: a Black boss given speed 1
    // goes back to 0.7 after a freeze, not to 1.
    defalutMoveSpeed = moveSpeed;
    isInitDone = true;
}

void MonsterObject::LoadModel(int monsterNum) {
    objPrefab =
        Resources::Instantiate(IsBoss() ? BossModelPath(monsterProperty) : MonsterModelPath(monsterNum), &Host());
    // A missing model is replaced by model 1. Any model needs an AnimationEnd and an Animator.
    if (!objPrefab) objPrefab = Resources::Instantiate(MonsterModelPath(1), &Host());
    animationEnd = objPrefab->Require<AnimationEnd>();
    animator_ = objPrefab->Require<Animator>();
    // Slightly different speeds keep monsters with the same model from moving in step.
    animator_->speed = Random::Range(0.95f, 1.05f);
}

void MonsterObject::SetTarget(GameObject& target, PDirection direction) {
    nextobjTarget = target;
    // Only the first call sets the current goal. Later ones wait in nextobjTarget until Walk
    // reaches the present waypoint, so corners are not cut.
    if (!objTarget) objTarget = target;
    isDirection = direction;
}

void MonsterObject::OnStart() {
    Host().localScale.x = -1;
}

void MonsterObject::OnFrame() {
    if (!isInitDone) return;
    if (isDie) {
        if (!isDieAnimPlay && animationEnd->isAnimEnd) OnDieAnimEnd();
        return;
    }
    if (isSpawning) RelaySummons();
    if (gameManager->isGameOver) return;
    if (objTarget) Walk();
    PlaceOverlays();
    if (objLongEffect && objLongEffect->IsActive()) LayBeam();
}

// The pace grows with the square of the game speed, as the slimes' rate of fire does.
void MonsterObject::Walk() {
    const Vec3 goal = Vec3::From(objTarget->Position().XY());
    const Vec3 reached = MoveTowards(Position(), goal, moveSpeed * Time::Delta() * Time::Scale());
    // Within 0.05 of the waypoint the monster snaps onto it, so small errors do not add up along
    // the road. The new facing applies only from here.
    const bool arrived = EngineUtil::PosNearCheck(reached, goal, kArrivalDistance);
    Host().SetPosition(arrived ? goal : reached);
    if (!arrived) return;
    objTarget = nextobjTarget;
    Face(isDirection);
}

// The pictures face left.
void MonsterObject::Face(PDirection direction) {
    const bool mirrored = direction == PDirection::Right || direction == PDirection::Down;
    Host().localScale.x = mirrored ? -1 : 1;
    animator_->SetBool(mirrored ? "Down" : "Up", direction == PDirection::Up || direction == PDirection::Down);
}

void MonsterObject::PlaceOverlays() {
    const Vec3 position = Position();
    // World positions are used as local ones, which requires the MonsterCanvas layer to stay at
    // the origin, unscaled.
    sliderHealth->Host().localPosition = position + kBarOffset;
    objParentDamageText->localPosition = position + kNumbersOffset;
}

void MonsterObject::OnDestroy() {
    if (sliderHealth) sliderHealth->Host().Destroy();
    if (objParentDamageText) objParentDamageText->Destroy();
}
