#pragma once

#include <optional>
#include <vector>

#include "arena/battle/ArenaBattle.h"
#include "platform/base/Random.h"
#include "platform/ui/Kit.h"

class ArenaSlime;
class SkillContent;
class SliderBarControl;

// Conducts the arena battle in the scene "Arena": it runs the battle of the two parties in the player state, shows it
// through the fighters' views and the HUD (both sides' names, tiers and team HP, the clock, the speed, pause and
// surrender buttons, the player's skill cards), reports the result and opens the result screen.
class ArenaModeManager : public Component, public ArenaBattleView {
public:
    static constexpr const char* kObjectName = "ArenaModeManager";

    void Build();
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnClickSurrend();
    void OnClickGameSpeedChange();
    void OnClickPause();

    float gameSpeed() const { return gameSpeed_; }
    void SetGameSpeed(float speed);
    int endSecond() const { return battle ? battle->endSecond : 0; }
    ArenaBattle* Battle() { return battle ? &*battle : nullptr; }

    // Where the fighters, shots and effects live.
    Ref<GameObject> objField;
    Ref<GameObject> objBulletPool;
    Ref<GameObject> objSkillPool;
    Ref<GameObject> skillBGCanvas;
    Ref<GameObject> cameraHolder;

private:
    ui::Node TeamPanel(int side);
    ui::Node Controls();
    void TeamTierSet(int side, const ArenaPartyInfo& party);
    void SyncHud();
    Sprite SkillIconOf(const ArenaSlimeInfo& slime) const;
    ArenaSlime* ViewOf(const ArenaFighter& fighter) const;
    void SendReport();
    void OnEndArenaAck(bool ok);
    void OnClickSendAgain();
    void OnClickLeave();
    void OnClickResume();

    void OnAnim(const ArenaFighter& fighter, const char* name) override;
    void OnBullet(const ArenaFighter& from, const ArenaFighter& to, float seconds) override;
    void OnSkillEffect(const ArenaFighter& from, const ArenaFighter& to, const ArenaSlimeSkill& skill, Vec2 start,
                       float seconds) override;
    void OnHurtEffect(const ArenaFighter& fighter, const std::string& name, const ArenaFighter& place) override;
    void OnHideHurtEffect(const ArenaFighter& fighter) override;
    void OnBurnEffect(const ArenaFighter& fighter, bool on) override;
    void OnMabiLoopControl(const ArenaFighter& fighter, bool on) override;
    void OnAmount(const ArenaFighter& fighter, int64_t shown, PDamageType type) override;
    void OnHighlight(const ArenaFighter& fighter, bool on) override;
    void OnWinLose(TeamType losingTag) override;
    void OnReport() override;

    ArenaPartyInfo myParty_;
    ArenaPartyInfo opponentParty_;
    std::optional<ArenaBattle> battle;
    std::vector<SkillIcon> nftSkillIconList;
    std::vector<TierIndex> tierIndexList;
    std::vector<Sprite> sptTierList;
    std::vector<Sprite> sptTierBGList;
    std::vector<Ref<ArenaSlime>> views_;
    std::vector<Ref<SkillContent>> cards_;
    float gameSpeed_ = 1;
    float maxGameSpeed = kTopArenaSpeed;
    int tickedSecond_ = -1;
    // Draws for what only shows, apart from the battle's.
    RandomSource looks_{0x1CE};
    Ref<GameObject> surrendPopup;

    struct TeamWidgets {
        Ref<SliderBarControl> sliderTeamHPbar;
        Ref<Image> tier;
        Ref<Image> tierBG;
        Ref<Label> txNickName;
    };
    std::array<TeamWidgets, 2> teamInfo;
    WIDGET(Label, txTimer);
    WIDGET(Label, txGameSpeed);
    WIDGET(Button, btSurrend);
    WIDGET(Image, noTouchSurrend);
    WIDGET(Button, btGameSpeed);
    WIDGET(Button, btPause);
    WIDGET(GameObject, skillContentCanvas);
    WIDGET(GameObject, objControls);
    WIDGET(GameObject, objPaused);
    WIDGET(GameObject, objReportFailed);
    WIDGET(GameObject, objEndBanner);
    WIDGET(Label, txEndBanner);
};
