#pragma once

#include "core/popup/PopupBoxBase.h"
#include "platform/services/FirebaseAuth.h"

// Creates an e-mail account and sends its verification mail. Each of the two steps is judged after a fixed wait.
class PopupBoxEmailSignup : public PopupBoxBase {
public:
    void Build() override;

private:
    void OnClickRegister();
    void OnCreated(const AuthResult& result);
    void OnMailSent(const AuthResult& result);
    void ReportMail();
    // Lifts the touch block and shows the text, which may also be good news.
    void _OnError(ui::Text message);
    void OnClickClose() { CloseSelf(); }

    WIDGET(InputField, emailInputField);
    WIDGET(InputField, pwInputField);
    WIDGET(InputField, checkPasswordInput);
    WIDGET(Button, btRegister);
    WIDGET(GameObject, dontTouchPanel);
    // Reports the creation as failed unless it is stopped in time.
    Task creationLimit_;
    bool emailCheck = false;
    std::string errorMessage;
};
