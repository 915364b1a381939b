/*
 * Builds the login scene's node tree and binds its parts to the members that the rest of
 * LoginManager switches on and off. Build has to run before the sign-in and chain code, which uses
 * those members directly. The sign-in choices, the retry button and the wallet offer all start
 * hidden and are shown when the flow reaches them. Clicks go back into LoginManager's handlers,
 * and the title's entrance signals its end through animTitle, which the chain waits for.
 */
#include "core/login/LoginManager.h"
#include "core/scenes/TitleArt.h"
#include "core/util/BusyVeil.h"
#include "platform/animation/Animator.h"
#include "strings/Login.h"
#include "strings/Wallet.h"

namespace {

// The fixed card size and text height keep the three cards of the offer level, however long a text
// is.
ui::Node Benefit(Tone tone, Sprite picture, StringId text) {
    const ui::Node icon = ui::Icon(picture, 170).With([](GameObject& object) { Motion::Bob(object, 6); });
    return ui::Card(tone, {icon}, {ui::Outlined(text).FontSize(30).Wrap().FillX().Height(100)}).Size(320, 350);
}

}  // namespace

void LoginManager::Build() {
    // The status line and the retry button sit in nearly the same place at the bottom, because
    // SetStopped shows one in place of the other.
    ui::Canvas(Host(), 0,
               {
                   TitleArt::Landscape(),
                   Title(),
                   AccountGroup(),
                   ui::Outlined(txLoginDesc).FontSize(48).At(Anchor::Bottom, {0, -130}),
                   ui::Button(btRetry, Str::LoginRetry)
                       .Icon("UI/Icon/Refresh")
                       .At(Anchor::Bottom, {0, -110})
                       .Hidden()
                       .OnClick(this, &LoginManager::OnClickRetry),
                   WalletOffer(),
                   BusyVeil(dontTouchPanel),
               });
}

ui::Node LoginManager::Title() {
    const ui::Node art = ui::Stack({
        TitleArt::Logo().At(Anchor::Center, {0, -300}).With([](GameObject& logo) { Motion::Bob(logo, 8, 3); }),
        TitleArt::Parade().At(Anchor::Center, {0, 50}),
    });
    // The clip's tracks find their target by the name "Art", so this name and theirs have to
    // change together. The outer node, objBlooplandTitle, is kept apart from the animated one so
    // that the wallet offer can hide the whole title.
    const ui::Node stage = ui::Stack({art.Name("Art").Fill()}).Bind(titleAnim).Fill();
    const Clip entrance = Clip("Entrance", 0.9f)
                              .Track("Art", Property::Scale, {{0, 0.5f}, {0.6f, 1}}, Ease::OutBack)
                              .Track("Art", Property::Alpha, {{0, 0}, {0.3f, 1}})
                              .Event(0.95f, AnimationEnd::kEvent);
    // Bind has already filled titleAnim above, which is why a component can be added to it here.
    // The chain waits on this one's isAnimEnd before it asks for title data, so without the clip's
    // end event it would not go on.
    animTitle = titleAnim->Add<AnimationEnd>();
    titleAnim->Add<Animator>(AnimatorGraph({entrance}));
    return ui::Stack({stage}).Bind(objBlooplandTitle).Fill();
}

ui::ButtonNode LoginManager::SignInButton(ui::Slot<Button> slot, StringId caption, Sprite icon, EAuthType kind) {
    // The kind is captured by value, so one handler serves each button and learns which provider
    // was picked.
    return ui::Button(slot, caption).Icon(icon).Width(380).OnClick(this, [this, kind] { OnClickSignIn(kind); });
}

ui::Node LoginManager::AccountGroup() {
    const ui::Node choices = ui::Row({
        SignInButton(btAuthGoogle, Str::SignInGoogle, "UI/Icon/Play", EAuthType::GooglePlayGames),
        SignInButton(btAuthApple, Str::SignInApple, "UI/Icon/Key", EAuthType::AppleAuth).Tone(Tone::Cream).Hidden(),
        SignInButton(btAuthFaceBook, Str::SignInFacebook, "UI/Icon/Link", EAuthType::FacebookAuth).Tone(Tone::Blue),
        SignInButton(btAuthFirebase, Str::SignInEmail, "UI/Icon/Mail", EAuthType::FirebaseAuth).Tone(Tone::Purple),
        SignInButton(btAuthGuest, Str::SignInGuest, "UI/Icon/Account", EAuthType::GuestAuth).Tone(Tone::Gold),
    });
    // Whether this group is active also matters to SetStopped, which keeps the retry button hidden
    // while the choices are up.
    return ui::Column({
                          ui::Outlined(Str::SignInChoose),
                          choices,
                          ui::Button(Str::SignUpOffer)
                              .Name("btSignUp")
                              .Tone(Tone::Cream)
                              .Small()
                              .OnClick(this, &LoginManager::OnClickRegister),
                      })
        .Bind(objAcoountGroup)
        .At(Anchor::Bottom, {0, -44})
        .Hidden()
        .With([](GameObject& group) { Motion::PopIn(group); });
}

ui::Node LoginManager::WalletOffer() {
    const ui::Node window = ui::Panel({
        ui::Body(Str::WalletOfferBody),
        ui::Row({
            Benefit(Tone::Gold, "UI/Vemo", Str::WalletOfferTokens),
            Benefit(Tone::Purple, "UI/Icon/Collection", Str::WalletOfferSlimes),
            Benefit(Tone::Blue, "UI/Icon/Arena", Str::WalletOfferArena),
        }),
        ui::Stack({
                      ui::Button(Str::WalletOfferSeeMore)
                          .Tone(Tone::Cream)
                          .Small()
                          .Icon("UI/Icon/Info", 44)
                          .Bind(objSeeMore)
                          .OnClick(this, &LoginManager::OnClickSeeMore),
                      ui::Body(Str::WalletOfferLater).Muted().Bind(objEarnLater).Hidden(),
                  })
            .Height(96),
        ui::Row({
                    ui::Button(btOnClickNo, Str::WalletLinkLater).Muted().OnClick(this, &LoginManager::GoToLobby),
                    ui::Button(btConnectRuvov, Str::WalletOfferLink)
                        .Icon("UI/Icon/Wallet")
                        .OnClick(this, &LoginManager::OnClickConnectWallet),
                })
            .Gap(36),
        ui::Ribbon(ui::Outlined(Str::WalletOfferTitle)).At(Anchor::Top, {0, 4}).Pivot(Anchor::Center),
    });
    Motion::PopIn(*window.object);
    // SetStopped reads the active state of objConnectWalletGroup to tell whether the offer is up,
    // so the window itself has to be what is bound here.
    return window.Bind(objConnectWalletGroup).Width(1160).Padding(56, 84, 56, 56).At(Anchor::Center, {0, 20}).Hidden();
}
