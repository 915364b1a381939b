#pragma once

#include "battle/shots/DamageRules.h"
#include "platform/scene/GameObject.h"

class AnimationEnd;
class Animator;
class HealthBar;
class InfiniteModeManager;

enum class PDirection { Left, Right, Up, Down };

// A monster or boss on the road. It waits unseen at the gate until `Init`, and stays for its last animation when dead.
class MonsterObject : public Component {
public:
    void Init(int monsterUID, int health, int monsterNum, float speed, PBossProperty property);
    // Gives the waypoint that follows the current one, and the way to face from there on.
    void SetTarget(GameObject& target, PDirection direction);

    bool IsSetUp() const { return isInitDone; }
    bool IsBoss() const { return monsterProperty != PBossProperty::None; }
    int readHealth() const { return iSimeHeal; }
    Vec3 Position() const { return Host().Position(); }

    void Attacked(const NGBulletInfo& bulletInfo);
    void SkillAttacked(const NGSkillBulletInfo& skillBulletInfo);
    // Every kind of damage ends here. A kill counts for the slime of that number.
    void _OnHitDamage(int64_t damage, PDamageType type, int slimeUID);

    void OnDie();
    // The monster has outlasted its round. It takes lives once `PlayWin` has been played.
    void OnRoundDie();
    void PlayWin();
    void OnDieAnimEnd();
    // Removes the monster at once, without reward or loss.
    void OnResurrectDie();
    static int GetMonsterOriCount();

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    int MonsterUID = -1;
    PBossProperty monsterProperty = PBossProperty::None;
    float moveSpeed = 1;
    // Seconds from the end of the last animation to the removal.
    float delayDieAnim = 0;
    bool isDie = false;
    bool isFreeze = false;
    bool isShield = false;
    // Scratch of the slimes' targeting.
    uint64_t targetMark = 0;

private:
    void LoadModel(int monsterNum);
    void Walk();
    void Face(PDirection direction);
    void PlaceOverlays();

    void StartBossSkill();
    bool IsRoundEnding(int secondsLeft) const;
    Routine ShieldCycle();
    void SetShield(bool up);
    Routine SummonCycle();
    void RelaySummons();
    void Summon();

    void ShowNumber(Hit hit);
    void Flinch(PDamageType type);
    void Ignite(const NGSkillBulletInfo& skill);
    void _FireSkillTimer(int slimeUID);
    void _IceAttack(const NGSkillBulletInfo& skill);
    void _LightAttack(const NGSkillBulletInfo& skill);
    void OnLightDamageRange(int64_t damage, int index, MonsterObject& before, float jumpLength, int slimeUID);
    void LayBeam();
    // Makes the effect when it is first needed and switches it on.
    void Light(Ref<GameObject>& effect, const char* path);

    void Fall(bool survived);
    void PayKill();
    void TakeLives();

    Ref<InfiniteModeManager> gameManager;
    int iSimeHeal = 0;
    int maxHealth = 0;
    // The speed that comes back after a freeze or a skill.
    float defalutMoveSpeed = 1;
    bool isInitDone = false;

    Ref<GameObject> objPrefab;
    Ref<Animator> animator_;
    Ref<AnimationEnd> animationEnd;
    Ref<HealthBar> sliderHealth;
    Ref<GameObject> objParentDamageText;
    Task flinch_;

    Ref<GameObject> objTarget;
    Ref<GameObject> nextobjTarget;
    PDirection isDirection = PDirection::Right;

    bool isFire = false;
    // Ticks left, and the damage of each.
    int iFireTime = 0;
    int64_t iFireDamage = 0;
    Ref<GameObject> objFireEffect;
    // The lightning's spark and beam, the monster that the beam comes from, and the length of that jump.
    Ref<GameObject> objShortEffect;
    Ref<GameObject> objLongEffect;
    Ref<MonsterObject> objLightBeforeMonster;
    float distance = 0;

    // The Black boss is summoning.
    bool isSpawning = false;
    bool isRoundDie = false;
    bool isDieAnimPlay = false;
    int oriCount = 0;
};
