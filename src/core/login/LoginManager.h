#pragma once

#include "core/util/AnimationEnd.h"
#include "platform/ui/Kit.h"
#include "records/Account.h"

// The login scene: asks for the terms, signs in, and runs the chain of requests that leads to the lobby.
class LoginManager : public Component {
public:
    void Build();
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Signs in the way this device did last, or else lets the player choose.
    void OnLogin();
    static bool InternetConnectCheck();
    static void InternetDisconnectPopup();

private:
    // LoginManagerLayout.cpp
    ui::Node Title();
    ui::Node AccountGroup();
    ui::Node WalletOffer();
    ui::ButtonNode SignInButton(ui::Slot<Button> slot, StringId caption, Sprite icon, EAuthType kind);

    // LoginManager.cpp
    void AskForTerms();
    void ListenToWallet();
    void OnWalletReset();
    void _OnAccountGroup(bool show);
    void OnClickSignIn(EAuthType kind);
    static void OnClickFirebaseLogin();
    static void OnClickRegister();
    void OnClickSeeMore();
    static void OnClickConnectWallet();
    void OnProviderResult(bool success);
    void OnLoginResult(bool success);

    // LoginManagerChain.cpp
    void ListenToChain();
    void Then(Subject<bool>& step, std::function<void()> next);
    void StartChain();
    Routine RequestTitleData();
    void OnTitleData(bool loaded);
    void _OnLoginSuccess();
    void OnVersionGate(const PServerInfo& info);
    void _ServerLogin(const PServerInfo& info);
    Routine AskServerClosed();
    void SignInToOtherTitle();
    void NickNameCheck();
    void OnNickNameCreated(bool created);
    void OfferWallet();
    void GoToLobby();
    // A stopped chain shows the button that starts it over in place of the status line.
    void SetStopped(bool stopped);
    // The version gate's questions end the chain: what they offer is the only way on.
    void EndChain();
    void OnClickRetry();

    WIDGET(Label, txLoginDesc);
    WIDGET(Button, btRetry);
    WIDGET(GameObject, objBlooplandTitle);
    WIDGET(GameObject, titleAnim);
    Ref<AnimationEnd> animTitle;
    WIDGET(GameObject, objAcoountGroup);
    WIDGET(Button, btAuthGoogle);
    WIDGET(Button, btAuthFaceBook);
    WIDGET(Button, btAuthFirebase);
    WIDGET(Button, btAuthGuest);
    WIDGET(Button, btAuthApple);
    WIDGET(GameObject, objConnectWalletGroup);
    WIDGET(Button, btConnectRuvov);
    WIDGET(Button, btOnClickNo);
    WIDGET(GameObject, objSeeMore);
    WIDGET(GameObject, objEarnLater);
    WIDGET(GameObject, dontTouchPanel);
    Ref<GameObject> popupBoxNickName;
    Task titleDataRequest_;
};
