#include "arena/battle/ArenaModeManager.h"

#include "arena/battle/ArenaBattleRules.h"
#include "arena/battle/ArenaDamageText.h"
#include "arena/battle/ArenaShots.h"
#include "arena/battle/ArenaSlime.h"
#include "arena/battle/SkillContent.h"
#include "arena/battle/SliderBarControl.h"
#include "arena/cards/TierLook.h"
#include "backend/PlayFabManager.h"
#include "core/audio/AudioManager.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/popup/params/PopupBoxArenaResultParam.h"
#include "core/scenes/LoadManager.h"
#include "core/strings/JsonManager.h"
#include "platform/animation/Motion.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "strings/Arena.h"
#include "strings/ArenaBattle.h"

namespace {

constexpr Rect kNumberField{{-9.4f, -3.3f}, {18.8f, 6.9f}};
constexpr int kTickingSeconds = 10;
// The end banner stands between the clock and the middle of the screen, where the report's loading cover and the
// panel of a failed report show, a little lower, so that neither covers it.
constexpr float kBannerRise = 280;
constexpr float kReportPanelDrop = 40;

}  // namespace

ui::Node ArenaModeManager::TeamPanel(int side) {
    TeamWidgets& widgets = teamInfo[size_t(side)];
    const bool mine = side == 0;
    const ui::Node badge = ui::Stack({ui::Icon({}, 118).Bind(widgets.tierBG), ui::Icon({}, 92).Bind(widgets.tier)});
    const ui::Node bar = SliderBarControl::Bar(widgets.sliderTeamHPbar, mine ? Tone::Green : Tone::Red, {560, 44});
    const ui::Node name = ui::Outlined(widgets.txNickName).FontSize(36);
    const ui::Node texts =
        ui::Column({mine ? name.AlignSelf(Anchor::Left) : name.AlignSelf(Anchor::Right), bar}).Gap(6);
    return ui::DarkPanel({ui::Row(mine ? ui::Nodes{badge, texts} : ui::Nodes{texts, badge}).Gap(14)})
        .Padding(18, 10)
        .Name(mine ? "MyTeam" : "EnemyTeam");
}

ui::Node ArenaModeManager::Controls() {
    const ui::Node surrender = ui::Button(btSurrend, Str::ArenaGiveUp)
                                   .Tone(Tone::Red)
                                   .Icon("UI/Icon/Skull", 44)
                                   .Small()
                                   .OnClick(this, &ArenaModeManager::OnClickSurrend);
    // While the lock runs the button is dimmed and refuses taps, and what is left of the lock runs down along its
    // foot, so the button itself stays whole and readable.
    surrender.Add(ui::Image(ui::Skin("Button", Tone::Muted))
                      .Stretch()
                      .Color(Palette::Ink)
                      .Bind(noTouchSurrend)
                      .Filled(FillMode::Horizontal)
                      .At(Anchor::Bottom, {0, -7})
                      .FillX()
                      .Margin(24, 0, 24, 0)
                      .Height(7));
    return ui::Row({
                       ui::Button(btPause)
                           .Tone(Tone::Blue)
                           .Icon("UI/Icon/Pause", 48)
                           .Small()
                           .OnClick(this, &ArenaModeManager::OnClickPause),
                       ui::Button(btGameSpeed)
                           .Tone(Tone::Gold)
                           .Icon("UI/Icon/Speed", 48)
                           .Caption(txGameSpeed)
                           .Small()
                           .OnClick(this, &ArenaModeManager::OnClickGameSpeedChange),
                       surrender,
                   })
        .Gap(14)
        .Bind(objControls);
}

void ArenaModeManager::Build() {
    const ui::Node clock = ui::DarkPanel({ui::Icon("UI/Icon/Clock", 48), ui::Outlined(txTimer, "3:00").FontSize(54)})
                               .Padding(26, 8)
                               .Name("Clock");
    // A pause dims the whole battle under its panel, the buttons that act on it excepted.
    const ui::Node paused =
        ui::Stack({ui::Veil(0.45f), ui::DarkPanel({ui::Outlined(Str::ArenaPaused).FontSize(64),
                                                   ui::Button(Str::ArenaResume)
                                                       .Icon("UI/Icon/Play")
                                                       .OnClick(this, &ArenaModeManager::OnClickResume)
                                                       .Name("btResume")})
                                        .Gap(24)
                                        .Padding(60, 36)
                                        .At(Anchor::Center)})
            .Overlay()
            .Bind(objPaused)
            .Hidden();
    // A report that could not be sent dims the battle under its panel, as a pause does; the end banner stays above.
    const ui::Node failedPanel = ui::Panel({ui::Body(Str::ArenaReportFailed).MaxWidth(1000),
                                            ui::Row({ui::Button(Str::ArenaBackToArena)
                                                         .Muted()
                                                         .OnClick(this, &ArenaModeManager::OnClickLeave)
                                                         .Name("btLeave"),
                                                     ui::Button(Str::ArenaSendAgain)
                                                         .Icon("UI/Icon/Refresh")
                                                         .OnClick(this, &ArenaModeManager::OnClickSendAgain)
                                                         .Name("btSendAgain")})
                                                .Gap(30)})
                                     .Gap(30)
                                     .Padding(50, 40)
                                     .Name("ReportPanel")
                                     .At(Anchor::Center, {0, kReportPanelDrop});
    const ui::Node failed = ui::Stack({ui::Veil(0.45f), failedPanel}).Overlay().Bind(objReportFailed).Hidden();
    const ui::Node banner = ui::Outlined(txEndBanner)
                                .FontSize(150)
                                .Color(Palette::Gold)
                                .Bind(objEndBanner)
                                .At(Anchor::Center, {0, -kBannerRise});
    banner.object->SetActive(false);
    Motion::PopIn(*banner.object);
    ui::Canvas(Host(), 0,
               {
                   ui::Row({TeamPanel(0), ui::Spacer(), clock.AlignSelf(Anchor::Top), ui::Spacer(), TeamPanel(1)})
                       .Padding(24, 18)
                       .FillX()
                       .At(Anchor::Top),
                   ui::Row({}).Gap(12).Bind(skillContentCanvas).At(Anchor::BottomLeft, {24, -20}),
                   paused,
                   Controls().At(Anchor::BottomRight, {-24, -24}),
                   failed,
                   banner,
               });
}

void ArenaModeManager::OnStart() {
    UserManager& user = UserManager::Ins();
    const PlayFabManager& backend = PlayFabManager::Ins();
    ArenaBattle::Tables tables{backend.GetTitleJson<Skill>(), backend.GetTitleJson<SkillEffectInfo>()};
    const std::vector<ConstValue> constants = backend.GetTitleJson<ConstValue>();
    if (!constants.empty() && constants.front().ArenaEndTime > 0) {
        tables.endTime = constants.front().ArenaEndTime;
    } else {
        Log::Error("ConstValue has no ArenaEndTime; the battle lasts {0} seconds", tables.endTime);
    }
    nftSkillIconList = backend.GetTitleJson<SkillIcon>();
    tierIndexList = backend.GetTitleJson<TierIndex>();
    // The badges and their grounds from the highest tier down, as `TierIndex` counts them.
    for (int tier = int(ERankType::Master); tier <= int(ERankType::Stone); ++tier) {
        sptTierList.push_back(TierLook::Badge(tier));
        sptTierBGList.push_back(TierLook::Plate(tier));
    }
    SetGameSpeed(1);
    TeamTierSet(0, user.arenaMyPartyInfo);
    TeamTierSet(1, user.opponentInfosPartyInfo);
    AudioManager::Ins().PlayBGM("Arena_Main");
    PlayFabManager::Ins().OnEndArenaAck.Subscribe(this, &ArenaModeManager::OnEndArenaAck);

    // Copies share their slimes' statistics, so the counts still reach the party records of the player state, while
    // the battle stays sound when leaving resets those records.
    myParty_ = user.arenaMyPartyInfo;
    opponentParty_ = user.opponentInfosPartyInfo;
    battle.emplace(std::move(tables), myParty_, opponentParty_, Random::Source(), this);
    battle->speedFactor = UserManager::timeScale();
    for (ArenaBattle::Team& team : battle->teams) {
        for (const auto& fighter : team.fighters) {
            ArenaSlime& view = ArenaSlime::Create(*objField, *fighter);
            views_.emplace_back(view);
            if (!fighter->IsPlayer()) continue;
            const ui::Node card = ui::View<SkillContent>().Into(*skillContentCanvas);
            SkillContent& content = card.object->Require<SkillContent>();
            content.Init(*fighter, SkillIconOf(fighter->nftData));
            cards_.emplace_back(content);
        }
    }
    SyncHud();
}

void ArenaModeManager::OnDestroy() {
    UserManager::SetTimeScale(1);
}

void ArenaModeManager::TeamTierSet(int side, const ArenaPartyInfo& party) {
    TeamWidgets& widgets = teamInfo[size_t(side)];
    if (const auto images =
            ArenaBattleRules::TierImagesOf(tierIndexList, party.Tier, sptTierList.size(), sptTierBGList.size())) {
        widgets.tier->SetSprite(sptTierList[images->badge]);
        widgets.tierBG->SetSprite(sptTierBGList[images->ground]);
    } else {
        // The badge of the tier itself, as the other screens show it.
        Log::Error("TierIndex has no row for tier {0}", party.Tier);
        widgets.tier->SetSprite(TierLook::Badge(party.Tier));
        widgets.tierBG->SetSprite(TierLook::Plate(party.Tier));
    }
    // A nickname is shown as it was typed.
    widgets.txNickName->SetPlainText(party.NickName);
}

Sprite ArenaModeManager::SkillIconOf(const ArenaSlimeInfo& slime) const {
    const SkillIcon* row = FindForSkillAndColor(nftSkillIconList, slime.SkillId, slime.slimeColor);
    if (!row) {
        Log::Error("SkillIcon has no row for skill {0} of colour {1}", slime.SkillId, slime.slimeColor);
        return "UI/Arena/SkillIcon/Skill_None";
    }
    Log::Info("skillIConID : {0}", row->IconID);
    const Sprite icon = Sprite::Find(Format("UI/Arena/SkillIcon/Skill_{0:00}", row->IconID + 1));
    return icon ? icon : Sprite("UI/Arena/SkillIcon/Skill_None");
}

void ArenaModeManager::SetGameSpeed(float speed) {
    gameSpeed_ = speed;
    UserManager::SetTimeScale(speed);
    if (battle) battle->speedFactor = UserManager::timeScale();
    txGameSpeed->SetText(ArenaBattleRules::SpeedLabel(speed));
    objPaused->SetActive(speed == 0);
}

void ArenaModeManager::OnFrame() {
    // The back key closes the top popup, during the battle and after it, so that the result can be left that way too.
    if (Input::KeyReleased(Key::Escape) && PopupBox::Ins().GetPopupCount() > 0) PopupBox::Ins().FocosClose();
    if (!battle) return;
    // A loading popup stops time and gives back the speed 1 when it closes; the battle keeps its own speed.
    if (!battle->endArenaReqCheck && Time::Scale() != gameSpeed_ &&
        !PopupBox::Ins().IsOpen(PopupBoxType::PopupBoxLoading)) {
        UserManager::SetTimeScale(gameSpeed_);
    }
    battle->speedFactor = UserManager::timeScale();
    battle->Step(Time::Delta() * UserManager::timeScale());
    for (const Ref<ArenaSlime>& view : views_) {
        if (view) view->Sync();
    }
    for (const Ref<SkillContent>& card : cards_) {
        if (card) card->Sync();
    }
    SyncHud();
}

void ArenaModeManager::SyncHud() {
    for (size_t side = 0; side < 2; ++side) {
        const ArenaBattle::Team& team = battle->teams[side];
        TeamWidgets& widgets = teamInfo[side];
        widgets.sliderTeamHPbar->slider->SetRange(0, float(std::max(team.maxTeamHP, 1)));
        widgets.sliderTeamHPbar->slider->SetValue(float(team.iTeamHP), false);
        widgets.sliderTeamHPbar->SetMainValueText();
    }
    if (battle->endSecond < battle->tables.endTime) {
        txTimer->SetText(ArenaBattleRules::ClockLabel(battle->endSecond));
        // The last ten seconds tick aloud, until the battle is decided.
        if (battle->endSecond != tickedSecond_ && battle->endSecond <= kTickingSeconds && !battle->ended) {
            AudioManager::Ins().PlaySFX(PAudioSFX::Clock);
        }
        tickedSecond_ = battle->endSecond;
    }
    const float lock = std::max(battle->surrenderLock, 0.f) / ArenaBattle::kSurrenderLock;
    noTouchSurrend->fill.amount = lock;
    noTouchSurrend->Host().SetActive(lock > 0);
    btSurrend->SetInteractable(lock <= 0);
    // A knock-out or the time-out stops the speed and the pause at once; after a surrender they act until the report.
    btGameSpeed->SetInteractable(!battle->isGameOver);
    btPause->SetInteractable(!battle->isGameOver);
    if (skillBGCanvas) skillBGCanvas->SetActive(battle->skillBG && !battle->isGameOver);
}

ArenaSlime* ArenaModeManager::ViewOf(const ArenaFighter& fighter) const {
    for (const Ref<ArenaSlime>& view : views_) {
        if (view && view->fighter == &fighter) return view.Get();
    }
    return nullptr;
}

void ArenaModeManager::OnClickSurrend() {
    if (!battle || !battle->CanSurrender() || surrendPopup) return;
    auto question = MakeParam<PopupBoxYesNoParam>(PopupCanvasType::Popup_Top, true);
    question->Title = Tr(Str::NoticeTitle);
    question->Desc = Tr(Str::ArenaSurrenderQuestion);
    question->btYesName = Tr(Str::Yes);
    question->btNoName = Tr(Str::No);
    question->subjectYes.Subscribe(this, [this](int) {
        surrendPopup = {};
        if (battle) battle->Surrender();
    });
    question->subjectNo.Subscribe(this, [this](int) { surrendPopup = {}; });
    surrendPopup = PopupBox::Ins().Show(PopupBoxType::PopupBoxYesNo, question);
}

void ArenaModeManager::OnClickGameSpeedChange() {
    if (!battle || battle->isGameOver) return;
    SetGameSpeed(ArenaBattleRules::NextGameSpeed(gameSpeed_, maxGameSpeed));
}

void ArenaModeManager::OnClickPause() {
    if (!battle || battle->isGameOver) return;
    SetGameSpeed(0);
}

void ArenaModeManager::OnClickResume() {
    SetGameSpeed(1);
}

void ArenaModeManager::OnAnim(const ArenaFighter& fighter, const char* name) {
    if (ArenaSlime* view = ViewOf(fighter)) view->PlayAnim(name);
}

void ArenaModeManager::OnBullet(const ArenaFighter& from, const ArenaFighter& to, float seconds) {
    ArenaSlime* source = ViewOf(from);
    ArenaSlime* target = ViewOf(to);
    if (!source || !target) return;
    ArenaBulletObject::FreeIn(*objBulletPool, from.nftData.slimeColor)
        .Init(source->HitPoint(), target->HitPoint(), seconds);
    AudioManager::Ins().PlaySFX(PAudioSFX::SlimeAttack);
}

void ArenaModeManager::OnSkillEffect(const ArenaFighter& from, const ArenaFighter& to, const ArenaSlimeSkill& skill,
                                     Vec2 start, float seconds) {
    ArenaSlime* target = ViewOf(to);
    ArenaSlime* caster = ViewOf(from);
    if (!target || !caster) return;
    using Kind = ArenaSkillObject::Kind;
    const int id = skill.skillData.SkillID;
    Kind kind = skill.skillData.SkillDelay > 0 ? Kind::Travel : Kind::Placed;
    Vec3 to3 = target->HitPoint();
    if (id == 9) {
        kind = Kind::Rain;
        to3 = caster->HitPoint() + Vec3{0, 1, 0};
    } else if (id == 17) {
        kind = Kind::Light;
        to3 = Vec3::From(start);
    } else if (id == 18) {
        kind = Kind::Hole;
    }
    const Vec3 from3 = id == 13 ? Vec3::From(start) : caster->HitPoint();
    ArenaSkillObject& effect = ArenaSkillObject::FreeIn(*objSkillPool, id);
    effect.Init(kind, from3, to3, seconds);
    // An effect that flies hides as it touches its target, where the hit effect bursts instead.
    if (skill.skillData.SkillDelay == 1) effect.Linger(0);
    if (id == int(ArenaLegendarySkill::FireStrike)) effect.Turn(ArenaBattleRules::FireStrikeTurn(from.IsPlayer()));
    // The light and the dark hole turn the way that the caster's side faces.
    if ((id == 17 || id == 18) && from.IsPlayer()) effect.Mirror();
    if (id == int(ArenaLegendarySkill::IceSpike)) {
        // A roll of the look's own, so that the battle's draws stay as they are.
        const Skill& row = skill.skillData;
        effect.Linger(ArenaBattleRules::IceSpikeLife(row.DebuffDR, row.DebuffProb, looks_.Range(0, 100)));
    }
    AudioManager::Ins().PlaySFX(PAudioSFX::SlimeAttack);
}

void ArenaModeManager::OnHurtEffect(const ArenaFighter& fighter, const std::string& name, const ArenaFighter& place) {
    ArenaSlime* view = ViewOf(fighter);
    const ArenaSlime* at = ViewOf(place);
    if (view && at) view->ShowHurtEffect(name, *at);
    if (name.starts_with("Fx_Slime")) AudioManager::Ins().PlaySFX(PAudioSFX::SlimeDamage);
}

void ArenaModeManager::OnHideHurtEffect(const ArenaFighter& fighter) {
    if (ArenaSlime* view = ViewOf(fighter)) view->HideHurtEffect();
}

void ArenaModeManager::OnBurnEffect(const ArenaFighter& fighter, bool on) {
    if (ArenaSlime* view = ViewOf(fighter)) view->SetBurnEffect(on);
}

void ArenaModeManager::OnMabiLoopControl(const ArenaFighter& fighter, bool on) {
    if (ArenaSlime* view = ViewOf(fighter)) view->MabiLoopControl(on);
}

void ArenaModeManager::OnAmount(const ArenaFighter& fighter, int64_t shown, PDamageType type) {
    ArenaSlime* view = ViewOf(fighter);
    if (!view) return;
    // A number keeps clear of every bar and every other number on the sand, below the side panels and above the cards.
    std::vector<Rect> keepClear;
    std::vector<ArenaDamageText*> showing;
    for (const Ref<ArenaSlime>& other : views_) {
        if (!other) continue;
        other->KeepClear(keepClear);
        other->Showing(showing);
    }
    view->ShowAmount(shown, type, kNumberField, keepClear, std::move(showing));
}

void ArenaModeManager::OnHighlight(const ArenaFighter& fighter, bool on) {
    if (ArenaSlime* view = ViewOf(fighter)) view->SetHighlight(on);
}

void ArenaModeManager::OnWinLose(TeamType /*losingTag*/) {
    // A knock-out after a surrender replaces its result, and a surrender after a knock-out or the time-out replaces
    // theirs, so the banner follows each end signal and names the way that the report will tell.
    const StringId text = battle->arenaBattleResult == EArenaBattleResult::Surrender ? Str::ArenaGiveUp
                          : battle->arenaEndCheck                                    ? Str::ArenaTimeUp
                                                                                     : Str::ArenaKnockOut;
    txEndBanner->SetText(text);
    if (!objEndBanner->IsActive()) objEndBanner->SetActive(true);
}

void ArenaModeManager::OnReport() {
    // Nothing the buttons do counts once the report is on its way.
    objControls->SetActive(false);
    if (surrendPopup) PopupBox::Ins().Close(surrendPopup);
    surrendPopup = {};
    objPaused->SetActive(false);
    UserManager::Ins().arenaIngameData = battle->InGameData(UserManager::Ins().arenaIngameData.isAds);
    SendReport();
}

void ArenaModeManager::SendReport() {
    objReportFailed->SetActive(false);
    UserManager::Ins().LoadingSetActive(true);
    PlayFabManager::Ins().EndArenaReq(battle->arenaBattleResult);
}

void ArenaModeManager::OnEndArenaAck(bool ok) {
    UserManager::Ins().LoadingSetActive(false);
    if (!ok) {
        // The error has its own popup; this lets the player try again or leave.
        objReportFailed->SetActive(true);
        return;
    }
    auto param = MakeParam<PopupBoxArenaResultParam>(PopupCanvasType::Popup_Bottom, true);
    for (const ArenaBattle::Team& team : battle->teams) {
        const ArenaPartyInfo& party = team.teamType == TeamType::ArenaMyTeam ? myParty_ : opponentParty_;
        param->teamInfo.push_back({team.teamType, team.iTeamHP, team.maxTeamHP, party.NickName, party.Tier,
                                   team.surviveCount, team.battleResult});
    }
    PopupBox::Ins().Show(PopupBoxType::PopupBoxArenaResult, param);
}

void ArenaModeManager::OnClickSendAgain() {
    SendReport();
}

void ArenaModeManager::OnClickLeave() {
    UserManager& user = UserManager::Ins();
    user.ArenaInit();
    user.ArenaBattleEndCheck = true;
    LoadManager::LoadScene(SceneType::Lobby, SceneType::Arena);
}
