#pragma once

#include "core/Singleton.h"
#include "core/player/PlayerState.h"

// A member's name is the name of an analytics event, or its first part.
NAMED_ENUM(EAppFlyerLog, login, retention, token_oritovemo, token_vemotoori, token_slimestonetoori,
           token_vemotoslimestone, ads, purchasing_first, purchasing, round, playtime);

// The parts of the player's state that the backend starts again on a new day.
NAMED_ENUM(EDayState, UserInfo, Inventory, Quests, ShopList, SaleWindow, Seasons, Roulette, Expedition, Training);

struct UIPopupBoxDailyQuest;

// The signed-in player and the client's own situation. The backend client writes it and every screen reads it.
class UserManager : public Singleton<UserManager>, public LoginState, public ArenaState, public ProcessState {
public:
    UserManager();
    ~UserManager() override;

    void Init();
    void ArenaInit();

    EPatchType patchType() const { return patchType_; }
    // Also points the backend at the title of that patch type.
    void SetPatchType(EPatchType type);

    // The backend's UTC time.
    DateTime nowTime() const;
    // The time scale, but never less than 1.
    static float timeScale();
    static void SetTimeScale(float scale);

    const std::string& userNickName() const { return userInfo.nickName; }
    static const std::string& storeLink();
    bool IsWalletLinked() const;
    std::vector<int> questIdList() const;
    void md5HashSet();

    // 0 for a currency that the backend never reported.
    int GetVirualCurrencyByType(ECurrency currency) const;
    void SetVirualCurrencyByType(ECurrency currency, int balance);
    // A text that is no number changes nothing.
    void SetVirualCurrencyByType(ECurrency currency, std::string_view balance);

    std::vector<ItemInstance> GetItemsByType(EItemClass itemClass) const;
    const ItemInstance* GetItemByItemID(std::string_view itemId) const;
    // Replaces the item with the same item id, or adds it.
    void StoreItem(const ItemInstance& item);
    int TicketCount() const;
    // Whether the lobby found the boost among the player's items.
    bool HasBoost(EBuffName boost) const;

    // Preferences. Every read goes to the store.
    static float BGMVolume();
    static void SetBGMVolume(float volume);
    static float SFXVolume();
    static void SetSFXVolume(float volume);
    static bool isToSAgree();
    static void SetToSAgree(bool agreed);
    static bool isPushAlert();
    static void SetPushAlert(bool on);
    static bool isPushNightAlert();
    static void SetPushNightAlert(bool on);
    static bool isReviewPopup();
    static void SetReviewPopup(bool done);
    static bool OnCameraShake();
    static void SetCameraShake(bool on);
    static ESystemLanguge eSystemLanguge();
    static void SetSystemLanguge(ESystemLanguge language);
    // The setters drop the time of day.
    DateTime noticeTodayBan() const;
    static void SetNoticeTodayBan(DateTime date);
    DateTime noticeTodayCheck() const;
    static void SetNoticeTodayCheck(DateTime date);
    static bool GetNoticeDot(NoticeDot dot);
    void SetNoticeDot(NoticeDot dot, bool on);

    // Starts the periodic checks, in place of those of an earlier login.
    void ServerCour();
    // The backend's UTC date has moved on since the last check: whatever it counts for a day starts again with the
    // next request. A screen that shows a count of its own reads it again.
    Subject<> OnNewDay;
    // The owner of the per-day state: on a new day it reads each part again, whatever screen is open, and tries a
    // failed read again after a pause until it succeeds. Each part is published here once read, and screens redraw
    // from this news; these reads raise no cover and answer on none of the subjects of the player's own requests.
    Subject<EDayState> OnDayStateRead;
    // Does nothing unless the player has been kicked.
    void OnUserKickPopup();

    // The dot checks act in the lobby only.
    void NoticeDotMailListCheck();
    void NoticeDotStakingCheck();
    // The dot is on for a quest that became claimable since `MarkQuestsSeen` was last called today.
    void NoticeQuestCheck();
    void MarkQuestsSeen() const;
    static void ForgetQuestsSeen();
    UIPopupBoxDailyQuest& DailyQuestCheck(UIPopupBoxDailyQuest& row, const PQuestInfo& quest) const;

    // Only the `Real` patch type sends analytics events.
    void AppsFlyerEventLog(EAppFlyerLog kind, std::string_view value = {}) const;
    void AppsFlyerEventLog(const std::string& name, const std::map<std::string, std::string>& values) const;
    // `isPurchaing` marks a purchase in the store, as opposed to one with the game's currency.
    void AppsFlyerShopBuyEventLog(const std::string& productId, bool isPurchaing) const;
    void SendMailOpen() const;
    static std::string EscapeURL(std::string_view text);

    // Opens or closes the one loading overlay that is shared by all screens.
    void LoadingSetActive(bool show);
    Ref<GameObject> loadingObject;

private:
    void CheckKick();
    void CheckNotices();
    Routine PlayTimeCour();
    void ReadDayStateAgain();
    void ReadDayState(EDayState part);

    std::vector<Task> periodicChecks_;
    DateTime backendDay_;
    // The new days seen in this session, and for each part whose read is on its way or waits to be tried again, the
    // new day that it was sent for.
    int newDays_ = 0;
    std::map<EDayState, int> dayReads_;
    EPatchType patchType_ = EPatchType::Internal;
};
