/*
 * Builds the widgets of the tutorial and binds them into the manager's fields. Build lays out a
 * curtain over the game, a likeness of the pause popup, an empty layer for the masks and the text
 * box. BuildMasks fills that layer and has to come after Build, because it uses objMasks and
 * btTutoLobby; it also needs the HUD and the tutorial tiles to be set. Taps on the curtain or the
 * text box lead to OnClickStringBox, while a tap on a mask with one spot leads to OnClickNext.
 */
#include "battle/field/FieldMap.h"
#include "battle/field/TileBuild.h"
#include "battle/hud/RunHud.h"
#include "battle/run/InfiniteModeManager.h"
#include "battle/tutorial/TutoManager.h"
#include "platform/base/Format.h"
#include "platform/physics/Physics.h"
#include "strings/RunScreens.h"

namespace {

// Above the HUD and below the popups.
constexpr int kCanvasOrder = 50;

TutoSpot TileSpot(const TileBuild& tile) {
    return {tile.Host(), {1.56f, 1.6f}};
}

// An object with this tag must exist and carry a collider when the masks are built; the opening
// takes the collider's width and height and drops its depth.
TutoSpot DropAreaSpot(std::string_view tag) {
    GameObject& area = *GameObject::FindWithTag(tag);
    return {area, area.Require<Collider>().size.XY()};
}

}  // namespace

void TutoManager::Build() {
    // Has no picture and makes no sound, so a tap beside the text box goes on just as a tap on the
    // box does.
    const ui::ButtonNode curtain = ui::Tappable({}).Still().Sound("").OnClick(this, &TutoManager::OnClickStringBox);
    ui::Canvas(Host(), kCanvasOrder,
               {curtain.Fill().Bind(objCurtain), PauseWindow(), ui::Stack({}).Fill().Bind(objMasks), StringBox()});
}

ui::Node TutoManager::StringBox() {
    const ui::Node teacher = ui::Icon("UI/Title/Mascot", 200).At(Anchor::Left, {-40, -6}).Origin(Anchor::Bottom);
    const ui::Node hint = ui::Row({ui::Outlined(Str::TutorialTapToGoOn).FontSize(28), ui::Icon("UI/Icon/Next", 36)});
    hint.Gap(6).Background(ui::Skin("Button", Tone::Green)).Padding(26, 8, 22, 20).At(Anchor::BottomRight, {-40, 40});
    // The panel lets the pointer through, so that a tap on the text reaches the button around it.
    const ui::Node page = ui::Panel({ui::Body(txStringBox).FontSize(38).Left().Fill()}).BlockInput(false);
    const ui::Node box = ui::Tappable({page.Padding(180, 26, 44, 44).Fill(), teacher, hint.Bind(imgTouch)})
                             .Bind(objStringBox)
                             .Still()
                             .OnClick(this, &TutoManager::OnClickStringBox);
    Motion::Squish(*teacher.object);
    Motion::Pulse(*hint.object);
    Motion::PopIn(*box.object);
    return box.Size(1240, 230).At(Anchor::Center, {-90, -275});
}

// A likeness of the pause popup, in which only the way to the lobby works.
ui::Node TutoManager::PauseWindow() {
    const ui::Node choices = ui::Row({
        ui::Button(Str::RunToLobby)
            .Icon("UI/Icon/Home")
            .Tone(Tone::Red)
            .Bind(btTutoLobby)
            .OnClick(this, &TutoManager::ReportDone),
        ui::Button(Str::RunPauseResume).Icon("UI/Icon/Play").Muted(),
    });
    const ui::Node title = ui::Ribbon(ui::Outlined(Str::RunPauseTitle)).At(Anchor::Top, {0, 4}).Pivot(Anchor::Center);
    return ui::Panel({choices.Gap(44), title}).Padding(72, 110, 72, 72).Bind(objPause).Hidden();
}

void TutoManager::BuildMasks() {
    const RunHud& hud = *gameManager->hud;
    // The target of both merge drags, and then the start of the drag to the selling area.
    const TutoSpot mergeTile = TileSpot(*tutoTiles[1]);
    std::array<std::vector<TutoSpot>, kMaskCount> spots;
    // A widget needs no worldSize, because the mask measures it by its rectangle on the screen.
    spots[kSummonMask] = {{hud.btTowerSpawn->Host()}};
    // With two spots the order counts: the hand drags from the first to the second.
    spots[kPairMask] = {TileSpot(*tutoTiles[0]), mergeTile};
    spots[kThirdMask] = {TileSpot(*tutoSpawnTile), mergeTile};
    spots[kUpgradeMask] = {{hud.slimeUpgradeButtons[0].btUpgrade->Host()}};
    spots[kMineMask] = {TileSpot(*tutoTiles[2]), DropAreaSpot(FieldTag::MineTile)};
    spots[kSellMask] = {mergeTile, DropAreaSpot(FieldTag::SlimeSell)};
    spots[kPauseMask] = {{hud.btPause->Host()}};
    spots[kLobbyMask] = {{btTutoLobby}};

    // The Mask value is the index in both arrays, whereas the object names count from 1:
    // kSummonMask is 0 and its object is imgTutoMask1.
    for (int i = 0; i < kMaskCount; ++i) {
        ui::View<TutoMask>(spots[i])
            .Name(Format("imgTutoMask{0}", i + 1))
            .Bind(imgTutoMasks[i])
            .Hidden()
            .Into(*objMasks);
        // Masks with two spots are subscribed as well but never publish onTap, so a drag step does
        // not advance from here.
        imgTutoMasks[i]->onTap.Subscribe(this, &TutoManager::OnClickNext);
    }
}
