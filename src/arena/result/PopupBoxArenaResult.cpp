/*
 * Presents the outcome of a battle and takes the player out of the arena scene. Build prepares
 * three hidden banners and an empty card row; OnStart shows the banner that fits the result, adds
 * a card for each slime and passes the team figures to ArenaBattleResultContent. The outcome comes
 * from the popup's param, the slimes from UserManager as they were before and after the battle.
 * Both exit handlers go through CloseSelf, and the work of leaving sits in Close.
 */
#include "arena/result/PopupBoxArenaResult.h"

#include "arena/cards/ArenaNFTSlimeContent.h"
#include "arena/result/ArenaBattleResultContent.h"
#include "core/player/UserManager.h"
#include "core/popup/PopupBox.h"
#include "core/popup/params/PopupBoxArenaResultChartParam.h"
#include "core/scenes/LoadManager.h"
#include "platform/animation/Motion.h"
#include "strings/ArenaBattle.h"

namespace {

ui::Node Banner(Sprite picture, StringId caption, Color color) {
    const ui::Node rays = ui::Icon("Effect/Sprite/Rays", 300).Color(color.WithAlpha(0.6f)).At(Anchor::Center);
    Motion::Spin(*rays.object, 16);
    return ui::Stack(
               {rays, ui::Column({ui::Icon(picture, 170), ui::Outlined(caption).FontSize(64).Color(color)}).Gap(0)})
        .Size(420, 250);
}

}  // namespace

void PopupBoxArenaResult::Build() {
    // The banners share one place in the stack and all start hidden, so OnStart has to switch on
    // the one that applies.
    const ui::Node banners = ui::Stack({
        Banner("UI/Arena/Result/Win", Str::ArenaVictory, Palette::Gold).Bind(objWin).Hidden(),
        Banner("UI/Arena/Result/Lose", Str::ArenaDefeat, Palette::Lilac).Bind(objLose).Hidden(),
        Banner("UI/Arena/Result/Draw", Str::ArenaDrawn, Palette::White).Bind(objDraw).Hidden(),
    });
    ui::Dialog(*this, Str::ArenaResultTitle,
               {
                   banners,
                   ui::Row({}).Gap(14).Bind(tfSlimeContent).MinSize(0, 252),
                   ui::View<ArenaBattleResultContent>().Bind(arenaBattleResultContent),
                   ui::Row({ui::Button(Str::ArenaStatistics)
                                .Tone(Tone::Blue)
                                .Icon("UI/Icon/Chart")
                                .OnClick(this, &PopupBoxArenaResult::OnClickResultChart)
                                .Name("btResultChart"),
                            ui::Button(Str::ArenaBackToArena)
                                .Icon("UI/Icon/Arena")
                                .OnClick(this, &PopupBoxArenaResult::OnClickMoveToLobby)
                                .Name("btMoveToLobby")})
                       .Gap(36),
               })
        .OnClose(this, &PopupBoxArenaResult::OnClickClose)
        .MaxWidth(1600);
}

void PopupBoxArenaResult::OnStart() {
    const UserManager& user = UserManager::Ins();
    // Without any team entry there is no result to read, and the battle is shown as lost.
    const EArenaBattleResult result =
        param->teamInfo.empty() ? EArenaBattleResult::Lose : param->teamInfo[0].battleResult;
    objWin->SetActive(result == EArenaBattleResult::Win);
    objDraw->SetActive(result == EArenaBattleResult::Draw);
    // A surrender has no banner of its own and shares the one for a defeat.
    objLose->SetActive(result == EArenaBattleResult::Lose || result == EArenaBattleResult::Surrender);
    const auto& before = user.arenaMyPartyInfo.ArenaSlimeInfos;
    const auto& after = user.arenaEndMyPartyInfo.ArenaSlimeInfos;
    // The party that entered the battle decides the number of cards. With three slimes before and
    // two after, the third card gets before[2] for both states.
    for (size_t i = 0; i < before.size(); ++i) {
        const ui::Node card = ui::View<ArenaNFTSlimeContent>(ArenaNFTSlimeContent::Shape::Result).Into(*tfSlimeContent);
        // The backend returns the same slimes in the same order; without one the card shows the slime unchanged.
        card.object->Require<ArenaNFTSlimeContent>().InitData(before[i], i < after.size() ? after[i] : before[i]);
    }
    arenaBattleResultContent->Init(param->teamInfo);
    // The loading screen goes last, once the banner, cards and figures are in place.
    UserManager::Ins().LoadingSetActive(false);
}

void PopupBoxArenaResult::Close() {
    // A repeated call must not reset the arena state or load the scene a second time, so the flag
    // is set before any of that work starts.
    if (leaving_) return;
    leaving_ = true;
    UserManager& user = UserManager::Ins();
    user.ArenaInit();
    // Set after ArenaInit, so that nothing the reset does to the player state can undo it.
    user.ArenaBattleEndCheck = true;
    LoadManager::LoadScene(SceneType::Lobby, SceneType::Arena);
}

void PopupBoxArenaResult::OnClickMoveToLobby() {
    CloseSelf();
}

void PopupBoxArenaResult::OnClickClose() {
    CloseSelf();
}

// Opens the statistics without closing this popup, so the player stays in the arena scene. The
// chart works from its param, which is why both parties, the result and the battle's length are
// handed over here.
void PopupBoxArenaResult::OnClickResultChart() {
    const UserManager& user = UserManager::Ins();
    auto chart = MakeParam<PopupBoxArenaResultChartParam>(PopupCanvasType::Popup_Middle, true);
    chart->arenaMyPartyInfo = user.arenaMyPartyInfo;
    chart->arenaOpponentPartyInfo = user.opponentInfosPartyInfo;
    chart->battleResult = user.arenaIngameData.battleResult;
    chart->endTime = user.arenaIngameData.endTime;
    PopupBox::Ins().Show(PopupBoxType::PopupBoxArenaResultChart, chart);
}
