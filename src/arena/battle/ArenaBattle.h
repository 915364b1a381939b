#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/battle/ArenaFighter.h"
#include "platform/base/Random.h"
#include "records/ArenaDamage.h"
#include "records/ArenaRules.h"

// What the scene shows of a battle. Each call is a moment; lasting state is read from the fighters.
class ArenaBattleView {
public:
    virtual ~ArenaBattleView() = default;
    // "Attack", "Skill", "Hit", "Die", "Win" or "Lose".
    virtual void OnAnim(const ArenaFighter& /*fighter*/, const char* /*name*/) {}
    // A bullet or a travelling skill effect that lands after `seconds` of battle time.
    virtual void OnBullet(const ArenaFighter& /*from*/, const ArenaFighter& /*to*/, float /*seconds*/) {}
    virtual void OnSkillEffect(const ArenaFighter& /*from*/, const ArenaFighter& /*to*/,
                               const ArenaSlimeSkill& /*skill*/, Vec2 /*start*/, float /*seconds*/) {}
    // An effect of the slime's own, by name: a hit, a heal, a burn. It shows at `place`, which is the slime itself but
    // for the drain, whose effect shows at its caster.
    virtual void OnHurtEffect(const ArenaFighter& /*fighter*/, const std::string& /*name*/,
                              const ArenaFighter& /*place*/) {}
    // Takes away the last effect that a hit put up on the fighter: that of a status which did not take, or of a hit
    // that a wake-up or a damage cut ends.
    virtual void OnHideHurtEffect(const ArenaFighter& /*fighter*/) {}
    // The burn's effect, which plays on a loop while the burn runs.
    virtual void OnBurnEffect(const ArenaFighter& /*fighter*/, bool /*on*/) {}
    // The paralysis keeps the hit effect of its hit playing on a loop; off stops it and takes it away.
    virtual void OnMabiLoopControl(const ArenaFighter& /*fighter*/, bool /*on*/) {}
    virtual void OnAmount(const ArenaFighter& /*fighter*/, int64_t /*shown*/, PDamageType /*type*/) {}
    virtual void OnHighlight(const ArenaFighter& /*fighter*/, bool /*on*/) {}
    // The losing side's tag; the end signal.
    virtual void OnWinLose(TeamType /*losingTag*/) {}
    // The battle is decided and its record is to be sent.
    virtual void OnReport() {}
};

// The automatic battle between two parties, free of any scene so that it can be run, tested and measured alone.
// Every wait and countdown is in battle seconds, which the scene advances by game time times the speed factor.
class ArenaBattle {
public:
    struct Tables {
        SkillTable skills;
        std::vector<SkillEffectInfo> effects;
        int endTime = kDefaultArenaEndTime;
    };
    struct Team {
        TeamType teamType = TeamType::None;
        std::vector<std::unique_ptr<ArenaFighter>> fighters;
        int iTeamHP = 0;
        int maxTeamHP = 0;
        int surviveCount = 0;
        EArenaBattleResult battleResult = EArenaBattleResult::Draw;

        int Living() const;
    };
    static constexpr float kShotDelay = 0.2f;
    static constexpr float kSurrenderLock = 10;
    static constexpr float kEndDelay = 2;

    // The parties are used as they are: the fighters' statistics land in their slimes' `battleData`.
    ArenaBattle(Tables tables, ArenaPartyInfo& mine, ArenaPartyInfo& theirs, RandomSource& random,
                ArenaBattleView* view = nullptr);
    ArenaBattle(const ArenaBattle&) = delete;

    void Step(float seconds);
    // Runs a battle without a scene to its report, in steps of `step`; returns the battle seconds it took.
    float RunToEnd(float step = 1.f / 60, float limit = 3600);

    // The player confirmed the surrender. Until the report is built it stands, after a knock-out or the time-out too:
    // the report sends the result that stands when it is built.
    void Surrender();
    bool CanSurrender() const { return !endArenaReqCheck && surrenderLock <= 0; }

    // Runs the call after `seconds` of battle time; 0 is the next step.
    void After(float seconds, std::function<void()> call);
    void WinLoseAnim(TeamType losingTag);
    void SkillAllHeal(ArenaSlimeSkill skill);
    void SkillLightAngel(ArenaSlimeSkill skill);
    void SkillBGCanvasControl();

    Team& TeamOf(TeamType type) { return teams[type == TeamType::ArenaMyTeam ? 0 : 1]; }
    Team& OtherTeam(TeamType type) { return teams[type == TeamType::ArenaMyTeam ? 1 : 0]; }
    std::vector<ArenaFighter*> LivingOf(TeamType type);
    const SkillEffectInfo* EffectOf(int skillId, int color) const;
    const Skill* SkillOf(int skillId, int level) const;
    // The time-out's reading of the two sides.
    EArenaBattleResult TimeOverWinLose();
    // Fills the record that is sent to the backend.
    ArenaInGameData InGameData(bool isAds) const;

    Tables tables;
    ArenaPartyInfo& myParty;
    ArenaPartyInfo& opponentParty;
    RandomSource& random;
    ArenaBattleView* view;
    std::array<Team, 2> teams;
    // Lengths of time the battle's rules depend on, which the scene sets.
    float shotDelay = kShotDelay;
    // Game time runs this much faster than battle time; travel follows game time.
    float speedFactor = 1;

    // The spread of a hit's damage, 80 to 120, and the roll, 0 to 99, of a critical hit or a status; tests fix them.
    std::optional<int> fixedSpread;
    std::optional<int> fixedRoll;
    int Spread() {
        return fixedSpread ? *fixedSpread
                           : random.Range(ArenaBattleRules::kLeastSpread, ArenaBattleRules::kMostSpread + 1);
    }
    int Roll() { return fixedRoll ? *fixedRoll : random.Range(0, 100); }

    EArenaBattleResult arenaBattleResult = EArenaBattleResult::Win;
    bool isGameOver = false;
    bool gameEnded = false;
    // The end signal has been given, by a knock-out, the time-out or a surrender.
    bool ended = false;
    bool endArenaReqCheck = false;
    bool arenaEndCheck = false;
    int endSecond = 180;
    float surrenderLock = kSurrenderLock;
    bool skillBG = false;
    double now = 0;

private:
    struct Pending {
        double due;
        uint64_t order;
        std::function<void()> call;
    };
    void Spawn(TeamType type, ArenaPartyInfo& party, std::vector<Vec2> points);
    void EndSequence();

    std::vector<Pending> pending_;
    uint64_t nextOrder_ = 0;
    float clockCounter_ = 0;
};
