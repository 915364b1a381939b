#pragma once

#include "core/popup/PopupBoxBase.h"
#include "platform/services/FirebaseAuth.h"

// Signs in to a verified e-mail account. The login scene then signs in with it; the lobby links it to the player.
class PopupBoxEmailSignin : public PopupBoxBase {
public:
    void Build() override;

private:
    void SignIn();
    void OnSignIn(const AuthResult& result);
    void HandOver(const FirebaseUser& user);
    void ResendVerification();
    void OnClickRegister();
    void OnClickClose() { CloseSelf(); }

    WIDGET(InputField, emailInputField);
    WIDGET(InputField, pwInputField);
    WIDGET(Button, btRegister);
    WIDGET(GameObject, dontTouchPanel);
};
