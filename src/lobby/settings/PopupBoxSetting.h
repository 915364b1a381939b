/*
 * Declares the tabbed settings popup, whose Build functions make the widgets that the event
 * handlers read and write, so Build has to run before OnStart.
 */
#pragma once

#include <vector>

#include "core/popup/PopupBoxBase.h"
#include "records/Config.h"

// The member names become part of the tab buttons' object names, so Game gives "btTabGame".
NAMED_ENUM(ESettingTab, Game = 1, Language, Etc, Account);
enum class PVolumeType { BGM, SFX };

// Ties a tab to its button and its page, so that OnClickTab can recolour the one and show the
// other in a single pass.
struct UISettingTabButton {
    ESettingTab SettingTab = ESettingTab::Game;
    Ref<Button> btTab;
    Ref<GameObject> settingObj;
};

// The settings. Volumes are stored at once, the push switches on closing, and the language when it is confirmed.
class PopupBoxSetting : public PopupBoxBase {
public:
    void Build() override;
    void OnCreate() override;
    void OnStart() override;
    void Close() override;

private:
    ui::Node BuildTab(ESettingTab tab, Sprite icon, StringId caption, const ui::Node& page);
    ui::Node BuildGamePage();
    ui::Node BuildLanguagePage();
    ui::Node BuildEtcPage();

    void OnClickTab(ESettingTab tab);
    void _VolumeReflash(PVolumeType type);
    void OnSliderValueChange(PVolumeType type);
    void OnClickLanguge();
    void OnClickTuto();
    static void OnClickPercent();
    static void OnClickFAQ() { OpenLink(&ConstValue::FAQLink); }
    static void OnClickTremView() { OpenLink(&ConstValue::TremsAndConditionsLink); }
    static void OnClickPolicy() { OpenLink(&ConstValue::PrivacyPolicyLink); }
    // Static, because it needs only the table and the column it is given.
    static void OpenLink(std::string ConstValue::* link);
    static void OnClickSendMail();
    void OnClickLogout();
    void OnAccountDeleted(bool success);
    void DeleteEmailUser();
    void LogoutSet();
    void OnClickClose() { CloseSelf(); }

    WIDGET(Slider, sliderBGM);
    WIDGET(Label, txBGMVolume);
    WIDGET(Slider, sliderSFX);
    WIDGET(Label, txSFXVolume);
    WIDGET(Toggle, togPush);
    WIDGET(Toggle, togNightPush);
    WIDGET(GameObject, objBtLogout);
    WIDGET(Label, txGameVersion);
    // Filled by BuildTab in the order the tabs are built.
    std::vector<UISettingTabButton> settingTabButtons;
};
