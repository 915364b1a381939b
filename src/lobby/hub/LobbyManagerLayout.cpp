/*
 * Builds the whole lobby screen in code and connects its buttons to the routes. Free functions
 * make the repeated kinds of button, and the methods group them into the strip, the boosts, the
 * dock and the menus, which Build places on one canvas. Bind stores a widget in the member that
 * the rest of the class uses, so Build has to run before anything touches those members. Labels
 * such as the nickname and the best round get no text here; OnStart sets it.
 */
#include "core/scenes/TitleArt.h"
#include "lobby/hub/LobbyManager.h"
#include "lobby/hub/MainLobbyControl.h"
#include "lobby/hub/NoticeDotObject.h"
#include "lobby/hub/Village.h"
#include "platform/ui/Kit.h"
#include "strings/Lobby.h"
#include "strings/Wallet.h"

namespace {

constexpr float kEdge = 28;
// The strip starts at 18 and its profile is 104 high, so the profile ends at 122 and leaves 18
// free above this line.
constexpr float kBelowStrip = 140;

ui::Node Title() {
    const ui::Node logo = TitleArt::Logo().Size(550, 150);
    // OnStart plays this clip by its name. Both tracks end on the value they begin with, so the
    // loop has no jump.
    const Clip idle = Clip("Idle", 4)
                          .Loop()
                          .Track("", Property::Y, {{0, 0}, {0.5f, -12}, {1, 0}})
                          .Track("", Property::Rotation, {{0, 0}, {0.25f, 1.2f}, {0.75f, -1.2f}, {1, 0}});
    // The Animator must be on the node before Build binds animTitle to it.
    logo.object->Add<Animator>(AnimatorGraph({idle})).realTime = true;
    return logo;
}

// A game mode: a big card that its illustration rises out of.
ui::ButtonNode ModeButton(Sprite picture, StringId name, Tone tone, float width) {
    const float artWidth = width - 48;
    // Keeps the picture's proportions, and the card grows with it: at width 380 the art is 332
    // wide, so a square picture gives a card 442 high. The picture's width must not be zero, as it
    // is the divisor.
    const float artHeight = artWidth * picture.Size().y / picture.Size().x;
    const ui::Node art =
        ui::Image(picture).Size(artWidth, artHeight).At(Anchor::Bottom, {0, -6}).Origin(Anchor::Bottom);
    // The origin at the bottom edge keeps the foot of the picture in place while it is squeezed.
    Motion::Squish(*art.object, 2.4f, 0.015f);
    const ui::Node caption = ui::Outlined(name).FontSize(52).FillX().Height(84);
    return ui::Tappable({ui::Card(tone, {art}, {caption}).Size(width, artHeight + 110)});
}

// Unlike a mode button, the card has the size it is given, and the icon follows its width: 166 in
// a card of 230, 310 in one of 374.
ui::ButtonNode MenuCard(Sprite picture, StringId name, Tone tone, Vec2 size) {
    const ui::Node art = ui::Icon(picture, size.x - 64).With([](GameObject& object) { Motion::Bob(object, 6, 2.6f); });
    return ui::Tappable(
        {ui::Card(tone, {art}, {ui::Outlined(name).FontSize(32).FillX().Height(56)}).Size(size.x, size.y)});
}

ui::ButtonNode DockButton(Sprite icon, StringId name) {
    // The padding of 48 at the bottom keeps the icon clear of the label.
    return ui::IconButton(icon, 150)
        .Size(160, 170)
        .Padding(0, 0, 0, 48)
        .Add(ui::Label(name).FontSize(26).MaxWidth(136).At(Anchor::Bottom, {0, -22}));
}

ui::ButtonNode BoostFace(Sprite icon, bool active) {
    const ui::ButtonNode face = ui::IconButton(icon, 108).Tone(active ? Tone::Gold : Tone::Muted);
    const ui::LabelNode state = ui::Outlined(active ? Str::HubBoostOn : Str::HubBoostOff).FontSize(24);
    // Relies on the button having a child named "Icon"; pulsing that alone keeps the state text
    // still.
    if (active) Motion::Pulse(*face.object->FindChild("Icon"), 0.1f, 1.4f);
    return face.Add(state.Color(active ? Palette::Mint : Palette::White).MaxWidth(108).At(Anchor::Bottom, {0, -6}));
}

}  // namespace

void LobbyManager::Build() {
    // The order is from back to front: the village lies behind everything, and dontTouchPanel
    // comes last so that it covers the buttons when shown.
    ui::Canvas(Host(), 0,
               {
                   MakeVillage(),
                   Title().At(Anchor::Top, {0, kBelowStrip}).Bind(animTitle),
                   BuildStatusStrip().At(Anchor::Top, {0, 18}).FillX().Margin(kEdge, 0, kEdge, 0),
                   BuildBoosts().At(Anchor::TopLeft, {kEdge, kBelowStrip}),
                   ui::View<EventBannerSwipe>().At(Anchor::TopRight, {-kEdge, kBelowStrip}).Bind(eventBanners),
                   BuildDock().At(Anchor::BottomLeft, {kEdge, -kEdge}),
                   BuildMenus().At(Anchor::BottomRight, {-kEdge, -kEdge}),
                   ui::Solid(Palette::Ink.WithAlpha(0.4f))
                       .Fill()
                       .BlockInput()
                       .Add(ui::Spinner(160))
                       .Bind(dontTouchPanel)
                       .Hidden(),
               });
    // Possible only now, as the Bind above has just filled eventBanners.
    eventBanners->onBannerClick.Subscribe(this, &LobbyManager::OnClickBanner);
}

ui::Node LobbyManager::BuildStatusStrip() {
    const ui::Node profile = ui::Row({
        ui::Icon("UI/Title/Mascot", 84),
        ui::Column({ui::Label(txNickName).Color(Palette::White).Left().FillX(),
                    ui::Label(txBestRound).Color(Palette::Gold).FontSize(24).Left().FillX()})
            .Gap(-4)
            .Grow(),
    });
    // The two spacers take up the free width, which keeps the balances between the profile and the
    // buttons.
    return ui::Row(
               {
                   ui::Tappable({profile.Background("UI/Kit/DarkPanel").Size(400, 104).Padding(16, 0, 24, 0).Gap(12)})
                       .Name("btAccountInfo")
                       .OnClick(this, &LobbyManager::OnClickAccountInfo),
                   ui::Spacer(),
                   ui::Pill("UI/Shop/TicketIcon_00", txTicketCount),
                   ui::Pill("UI/OR", txOri),
                   ui::Pill("UI/SA", txSa),
                   ui::Spacer(),
                   ui::IconButton("UI/Icon/Mail")
                       .Name("btMail")
                       .Add(NoticeDotObject::Make(NoticeDot::Notice_Mail))
                       .OnClick(this, &LobbyManager::OnClickMail),
                   ui::IconButton("UI/Icon/Notice").Name("btNotice").OnClick(this, &LobbyManager::OnClickNotice),
                   ui::IconButton("UI/Icon/Settings").Name("btSetting").OnClick(this, &LobbyManager::OnClickSetting),
                   ui::IconButton("UI/Icon/Close").Name("btQuitGame").OnClick(this, &LobbyManager::OnClickQuitGame),
               })
        .Gap(14);
}

ui::Node LobbyManager::BuildBoost(EBuffName boost, Sprite icon) {
    // This reference holds only until the next emplace_back, which may move the rows. It is
    // therefore used just within this call, and the handlers capture `boost` by value instead of
    // the row.
    BoostSwitch& row = buffOnOffList.emplace_back(BoostSwitch{boost});
    // Both faces lie on the same spot, so one of them has to be hidden whenever the other is
    // shown.
    return ui::Stack({
                         BoostFace(icon, true)
                             .Name("btBuffOn")
                             .Bind(row.btBuffOn)
                             .OnClick(this, [this, boost] { OnClickBuffBoostOn(boost); }),
                         BoostFace(icon, false)
                             .Name("btBuffOff")
                             .Bind(row.btBuffOff)
                             .OnClick(this, [this, boost] { OnClickBuffBoostOff(boost); }),
                     })
        .Name(EnumName(boost));
}

ui::Node LobbyManager::BuildBoosts() {
    // The braces are evaluated from left to right, so buffOnOffList gets its rows in the order of
    // the column.
    return ui::Column({
                          BuildBoost(EBuffName::orichalcumboost, "UI/Shop/DarazadezuBoost_512"),
                          BuildBoost(EBuffName::heroslimeboost, "UI/Icon/HeroBoost"),
                          BuildBoost(EBuffName::mineboost, "UI/Icon/MineBoost"),
                      })
        .Gap(16);
}

ui::Node LobbyManager::BuildDock() {
    // Either link can be hidden: OnStart shows btLogin to guests only, and WalletReflashCheck
    // hides the wallet's button, through objRuvovWalletPopup, once a wallet is linked.
    const ui::Node links = ui::Column({
        ui::Button(btLogin, Str::HubLinkEmail)
            .Small()
            .Tone(Tone::Cream)
            .Icon("UI/Icon/Account", 48)
            .FillX()
            .OnClick(this, &LobbyManager::OnClickLogin),
        ui::Button(btRuvovWalletPopup, Str::HubLinkWallet)
            .Small()
            .Tone(Tone::Blue)
            .Icon("UI/Icon/Wallet", 48)
            .FillX()
            .Bind(objRuvovWalletPopup)
            .OnClick(this, [this] { RuvovWalletCheck(Str::WalletLinkQuestion); }),
    });
    const ui::Node dock = ui::Row({
        DockButton("UI/Icon/Shop", Str::HubShop).Name("btShop").OnClick(this, &LobbyManager::OnClickShop),
        DockButton("UI/Icon/Quest", Str::HubQuests)
            .Name("btDailyQuest")
            .Add(NoticeDotObject::Make(NoticeDot::DailyQuest))
            .OnClick(this, &LobbyManager::OnClickDailyQuest),
        DockButton("UI/Icon/MyRoom", Str::HubMyRoom).Name("btMyRoom").OnClick(this, &LobbyManager::OnClickMyRoom),
    });
    return ui::Column({links.Width(332).Gap(8), dock.Gap(12)}).Align(Anchor::Left);
}

ui::Node LobbyManager::BuildMenus() {
    constexpr Vec2 kTokenCard{230, 300};
    constexpr Vec2 kEventCard{374, 420};
    const ui::Nodes main{
        ModeButton("Lobby/ModeArena", Str::HubArena, Tone::Red, 380)
            .Name("btArena")
            .OnClick(this, &LobbyManager::OnClickArena),
        ModeButton("Lobby/ModeInfinite", Str::HubInfiniteMode, Tone::Green, 492)
            .Name("btGameStart")
            .OnClick(this, &LobbyManager::OnClickGameStart),
    };
    // All of these but staking show the loading popup on the way to their screen.
    const ui::Nodes token{
        MenuCard("UI/Icon/Exchange", Str::HubExchange, Tone::Green, kTokenCard)
            .Name("btExchange")
            .OnClick(this, &LobbyManager::OnClickExchangeToken),
        MenuCard("UI/Staking/Vault", Str::HubStaking, Tone::Gold, kTokenCard)
            .Name("btStaking")
            .Add(NoticeDotObject::Make(NoticeDot::Notice_Staking))
            .OnClick(this, &LobbyManager::OnClickNPTStaking),
        MenuCard("UI/Market/Stall", Str::HubMarket, Tone::Red, kTokenCard)
            .Name("btNFTMarket")
            .OnClick(this, &LobbyManager::OnClickNFTMarket),
        MenuCard("UI/Icon/Collection", Str::HubCollection, Tone::Purple, kTokenCard)
            .Name("btCollection")
            .OnClick(this, &LobbyManager::OnClickCollection),
    };
    // These two routes are also reached from the last and the first banner of the carousel,
    // through OnClickBanner.
    const ui::Nodes event{
        MenuCard("UI/Icon/Roulette", Str::HubRoulette, Tone::Purple, kEventCard)
            .Name("btRoulette")
            .OnClick(this, &LobbyManager::OnClickRoulette),
        MenuCard("UI/Expedition/Airship", Str::HubExpedition, Tone::Blue, kEventCard)
            .Name("btTour")
            .OnClick(this, &LobbyManager::OnClickSlimeTour),
    };
    return ui::View<MainLobbyControl>(main, token, event);
}
