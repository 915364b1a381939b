#pragma once

#include <vector>

#include "platform/ui/Node.h"

enum class ESettingAccount { FacebookAccoount = 1, CustomIdAccount, GoogleAccount };

struct UISettingAccount {
    ESettingAccount settingAccount = ESettingAccount::FacebookAccoount;
    Ref<Button> btLink;
    Ref<Label> txLinkUnlink;
};

// The account page of the settings: the sign-ins that can be linked, and the way to delete the account.
class SettingAccount : public Component {
public:
    void Build();
    void OnStart() override;

private:
    ui::Node BuildRow(ESettingAccount kind, Sprite icon, ui::Text name, std::string buttonName);
    void ShowLinks() const;
    static void OnClickFacebookLink();
    static void OnClickCustomIdLink();
    void OnclickDelete();

    std::vector<UISettingAccount> settingAccounts;
};
