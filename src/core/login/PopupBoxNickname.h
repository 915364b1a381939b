#pragma once

#include "core/popup/PopupBoxBase.h"

// Lets a new player choose a nickname. The login scene closes it once the backend has accepted one.
class PopupBoxNickname : public PopupBoxBase {
public:
    // In UTF-16 units.
    static constexpr int NICKNAME_MIN_SIZE = 2;
    static constexpr int NICKNAME_MAX_SIZE = 16;

    void Build() override;
    void OnStart() override;

private:
    // Shows the verdict on the typed name, and returns it.
    bool NickNameStringCheck();
    void NickNameInputFieldChanged(const std::string& name);
    void NickNameInputFieldEnd();
    void OnClickNickNameCreate();
    void ShowSize();

    WIDGET(InputField, inputFieldNickName);
    WIDGET(Label, txSize);
    WIDGET(Label, txCheck);
    WIDGET(Button, btCreate);
};
