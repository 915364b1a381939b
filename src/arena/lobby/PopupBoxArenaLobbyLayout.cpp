/*
 * Builds the widget tree of the arena lobby and binds its parts to the members that the lobby's
 * other methods write to. A top bar lies over two columns: the standing and menu on the left, the
 * tabs with their pages on the right. Most changing parts start hidden or with neutral content,
 * and OnArenaInfo, OnClickTab and the set methods fill or show them later. Building the tabs also
 * fills arenaLobbyListInfo, and building the opponents fills enemyContents, so both lists must be
 * built before any of those methods run.
 */
#include "arena/cards/TierLook.h"
#include "arena/lobby/ArenaLobbyLook.h"
#include "arena/lobby/PopupBoxArenaLobby.h"
#include "records/ArenaRules.h"
#include "strings/Arena.h"
#include "strings/ArenaLobby.h"

namespace {

constexpr float kEdge = 28;

// A count with its caption beneath, as the standing panel shows wins, draws and losses.
ui::Node Tally(ui::Slot<Label> value, StringId caption, Color color) {
    return ui::Column({ui::Label(value, "0").FontSize(40).Color(color), ui::Label(caption).Muted().FontSize(24)})
        .Gap(-4)
        .Grow();
}

// Two of these fill a menu row exactly: 212 + 16 + 212 = 440, the width that Build gives the left
// column. A change to the width, the gap or the column needs the other two to follow. The node is
// returned unfinished so that the caller can add its click handler.
ui::ButtonNode MenuButton(StringId caption, Sprite icon, Tone tone, std::string name) {
    return ui::Button(caption)
        .Tone(tone)
        .Icon(icon, 52)
        .FontSize(30)
        .Name(std::move(name))
        .Width(212)
        .MinSize(0)
        .Padding(16, 6, 16, 18)
        .Height(104);
}

}  // namespace

void PopupBoxArenaLobby::Build() {
    // The backdrop comes first and the column after it, so the content is drawn over the picture.
    ui::FullScreen(*this,
                   {
                       ui::Backdrop("Arena/LobbyBackdrop"),
                       ui::Column({
                                      BuildTopBar().FillX(),
                                      ui::Row({
                                                  ui::Column({BuildStanding(), BuildMenu()}).Gap(20).Width(440).FillY(),
                                                  BuildTabs().Grow().FillY(),
                                              })
                                          .Gap(20)
                                          .Grow()
                                          .FillX(),
                                  })
                           .Gap(18)
                           .Padding(kEdge, 18, kEdge, kEdge)
                           .Fill(),
                   });
    // The finger points at the party button from below its right end, over everything else.
    const ui::Node finger = ui::Icon("UI/Icon/Hand", 100).Rotate(25).Bind(objTutoFinger).Hidden();
    // The motion is tied to the object itself, so it needs no call from the lobby when the finger
    // is shown or hidden.
    Motion::Bob(*finger.object, 14, 1.1f);
    // The finger goes straight into the host and not into the menu, so its place is measured from
    // the bottom left of the popup. Moving the party button means adjusting these offsets by hand.
    finger.At(Anchor::BottomLeft, {200, -120}).Into(Host());
    // The panel of a tapped slime covers the lobby, so it comes last.
    ui::View<UISlimeBasicInfo>().Bind(objBasicSlimeInfo).Hidden().Into(Host());
}

ui::Node PopupBoxArenaLobby::BuildTopBar() {
    return ui::Row({
                       ui::IconButton("UI/Icon/Back").Name("btClose").OnClick(this, &PopupBoxArenaLobby::OnClickClose),
                       ui::Ribbon(ui::Outlined(Str::ArenaLobbyTitle).FontSize(48), Tone::Red).Width(380),
                       ui::Spacer(),
                       ui::Pill("UI/Shop/TicketIcon_00", txTicketCount),
                       ui::Pill("UI/SA", txSa),
                   })
        .Gap(18)
        .Height(104);
}

ui::Node PopupBoxArenaLobby::BuildStanding() {
    // The Stone plate and badge only fill the space until MySeasonRankDataSet puts in the player's
    // own tier.
    const ui::Node badge = ui::Stack({
                                         ui::Image(imgRankPlate, TierLook::Plate(int(ERankType::Stone))).Fill(),
                                         ui::Image(imgRank, TierLook::Badge(int(ERankType::Stone))).Size(170),
                                     })
                               .Size(230);
    Motion::Bob(*badge.object, 6, 2.8f);
    // The texts start empty or as a dash, and the tallies at 0, so nothing is claimed about the
    // player before the first arena read is shown.
    return ui::Panel(
               {
                   ui::Label(txSeasonInfo, "").FontSize(40).Color(Palette::Accent),
                   ui::Label(txSeasonLeftDate, "").Muted(),
                   badge,
                   ui::Label(txRank, "").FontSize(46),
                   ui::Row({ui::Label(txRanking, "-").FontSize(32).Grow(),
                            ui::Label(txRP, "").FontSize(32).Color(Palette::Accent).Grow()})
                       .FillX(),
                   ui::Row({Tally(txWin, Str::ArenaWins, Palette::Good), Tally(txDraw, Str::ArenaDraws, Palette::Ink),
                            Tally(txLose, Str::ArenaLosses, Palette::Bad)})
                       .FillX(),
               })
        .Gap(6)
        .Padding(28, 24, 28, 30)
        .FillX()
        .Grow();
}

ui::Node PopupBoxArenaLobby::BuildMenu() {
    // The hint is bound here but shown by OnArenaInfo, on a first visit only, and HideTutorial
    // takes it away together with the finger.
    const ui::Node hint =
        ui::Tile({ui::Label(Str::ArenaTutorialHint).FontSize(28)}).Padding(22, 12).Bind(objTutoText).Hidden();
    // The hint's bottom left corner is pinned 12 above the button's top left corner, so it grows
    // upwards and does not cover the button, however long the translated text is.
    const ui::Node party = ui::Stack({
        MenuButton(Str::ArenaPartyButton, "UI/Icon/Shield", Tone::Green, "btTeamSetting")
            .OnClick(this, &PopupBoxArenaLobby::OnClickTeamSetting),
        hint.At(Anchor::TopLeft, {0, -12}).Pivot(Anchor::BottomLeft),
    });
    return ui::Column(
               {
                   ui::Row({party, MenuButton(Str::ArenaBuffButton, "UI/Icon/Star", Tone::Gold, "btBuff")
                                       .OnClick(this, &PopupBoxArenaLobby::OnClickBuff)})
                       .Gap(16)
                       .FillX(),
                   ui::Row({MenuButton(Str::ArenaRankingButton, "UI/Icon/Ranking", Tone::Blue, "btRanking")
                                .OnClick(this, &PopupBoxArenaLobby::OnClickRankingInfo),
                            MenuButton(Str::ArenaTierRewardButton, "UI/Icon/Trophy", Tone::Purple, "btTierRewardInfo")
                                .OnClick(this, &PopupBoxArenaLobby::OnClickTierRewardInfo)})
                       .Gap(16)
                       .FillX(),
               })
        .Gap(16)
        .FillX();
}

ui::ButtonNode PopupBoxArenaLobby::BuildTab(EArenaLobbyInfo tab, StringId caption, Sprite icon, const ui::Node& page) {
    // OnClickTab finds an entry by its enum value and not by its position, so the order of the
    // tabs may change freely.
    ArenaLobbyListInfo& entry = arenaLobbyListInfo.emplace_back(ArenaLobbyListInfo{tab});
    // Every page starts hidden; OnClickTab later shows the page of the chosen tab and hides the
    // others.
    page.Fill().Bind(entry.objArenaLobbyList).Hidden();
    // The widget's name is made from the enum entry, so renaming an entry renames its button too.
    // The handler captures the tab by value, because it is called long after this method has
    // returned.
    return ui::Button(entry.btOnList, caption)
        .Tone(Tone::Cream)
        .Icon(icon, 48)
        .FontSize(32)
        .Name("btTab" + EnumName(tab))
        .Width(300)
        .OnClick(this, [this, tab] { OnTabButton(tab); });
}

ui::Node PopupBoxArenaLobby::BuildTabs() {
    // The pages are made before the bar because BuildTab binds each one to its tab. The same nodes
    // then go into the inset below the bar, so the indexes used in the bar must follow the order
    // here.
    const ui::Nodes pages{
        BuildOpponents(),
        ui::View<ArenaLobbyDefenceList>().Bind(arenaLobbyDefence),
        ui::View<ArenaLobbySeasonList>().Bind(arenaLobbySeason),
    };
    const ui::Node bar =
        ui::Row({
                    BuildTab(EArenaLobbyInfo::OpponentsList, Str::ArenaTabOpponents, "UI/Icon/Sword", pages[0]),
                    BuildTab(EArenaLobbyInfo::DefenceLog, Str::ArenaTabDefenceLog, "UI/Icon/Shield", pages[1]),
                    BuildTab(EArenaLobbyInfo::SeaswonReward, Str::ArenaTabSeasons, "UI/Icon/Trophy", pages[2]),
                    ui::Spacer(),
                    ui::Button(Str::ArenaRefreshButton)
                        .Tone(Tone::Blue)
                        .Icon("UI/Icon/Refresh", 48)
                        .FontSize(30)
                        .Name("btRefresh")
                        .Bind(objRefreshButton)
                        .OnClick(this, &PopupBoxArenaLobby::OnClickRefresh),
                })
            .Gap(12)
            .FillX();
    return ui::Column({bar, ui::Inset(pages).Padding(16).Fill()}).Gap(14).Fill();
}

ui::Node PopupBoxArenaLobby::BuildOpponents() {
    // The player's own party uses the same row type as the opponents but stays out of
    // enemyContents, so ArenaEnemySet does not touch it; ArenaMyTeamSet fills it instead.
    ui::Nodes rows{ui::View<EnemyDataContent>(0, true).Bind(myTeamInfo).Name("myTeamInfo").FillX(),
                   ui::Divider().FillX()};
    // The index given to each row runs from 0 to kOfferedOpponents - 1 and tells the row which
    // opponent is its own.
    for (int index = 0; index < kOfferedOpponents; ++index) {
        Ref<EnemyDataContent>& row = enemyContents.emplace_back();
        rows.push_back(ui::View<EnemyDataContent>(index).Bind(row).Name("Enemy").FillX());
    }
    // ArenaEnemySet shows this notice when the list is empty. It is part of the column, so it
    // disappears with the list during maintenance.
    rows.push_back(EmptyNotice(Str::ArenaNoOpponents, "UI/Icon/Sword").Bind(objNoOpponents).Grow().Hidden());
    // The list and the maintenance notice share one space, and OnClickTab keeps exactly one of
    // them active.
    return ui::Stack({
        ui::Column(rows).Gap(12).Align(Anchor::Top).Fill().Bind(objPlayList),
        EmptyNotice(Str::ArenaMaintenance, "UI/Icon/Settings").Bind(objAda).Hidden(),
    });
}
