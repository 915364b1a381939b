#pragma once

#include "core/popup/PopupBoxBase.h"
#include "platform/services/FirebaseAuth.h"

// Deletes an e-mail account after a fresh sign-in: first the player on the backend, then the e-mail user and the stored
// sign-in.
class PopupBoxEmailSigninCheck : public PopupBoxBase {
public:
    void Build() override;

private:
    void OnClickConfirm();
    void OnSignIn(const AuthResult& result);
    void GiveUp(ui::Text message);
    void OnClickClose() { CloseSelf(); }

    WIDGET(InputField, emailInputField);
    WIDGET(InputField, pwInputField);
    // A loading popup, because that also keeps the back key from closing the screens halfway through.
    Ref<GameObject> dontTouchPanel;
};
