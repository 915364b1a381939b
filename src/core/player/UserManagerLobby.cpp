/*
 * Works out the lobby's notice dots and fills the rows of the daily-quest screen. Each dot check
 * reads the player's state and passes the result to `SetNoticeDot`, which stores and announces it.
 * For quests, the preferences hold the status last seen per quest plus the date of that look.
 * `NoticeQuestCheck` compares against them, and `MarkQuestsSeen` brings them up to date.
 */
#include "core/player/UIPopupBoxDailyQuest.h"
#include "core/player/UserManager.h"
#include "core/scenes/LoadManager.h"
#include "core/strings/JsonManager.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/system/Preferences.h"

namespace {

constexpr std::string_view kQuestDateKey = "Questdate";

bool IsInLobby() {
    return LoadManager::nextScene == SceneType::Lobby;
}

std::string Today() {
    return Time::LocalNow().Date().ToString();
}

// The preference that holds the status in which the player last saw the quest.
std::string SeenStatusKey(const PQuestInfo& quest) {
    return Format("{0}{1}", quest.category, quest.id);
}

}  // namespace

void UserManager::NoticeDotMailListCheck() {
    if (!IsInLobby()) return;
    // An item without a use count is unequal to 0 and so counts as waiting; only an explicit 0 is
    // used up.
    const auto isWaiting = [](const ItemInstance& mail) { return mail.RemainingUses != 0; };
    SetNoticeDot(NoticeDot::Notice_Mail, std::ranges::any_of(GetItemsByType(EItemClass::shop), isWaiting));
}

void UserManager::NoticeDotStakingCheck() {
    if (!IsInLobby()) return;
    SetNoticeDot(NoticeDot::Notice_Staking, StakingData.tokenCount > 0 && nowTime() >= StakingData.EndDate());
}

void UserManager::NoticeQuestCheck() {
    if (!IsInLobby()) return;
    // With no date stored yet, "none" is written, which matches no date, so the quests count as
    // not seen today.
    if (!Preferences::Has(kQuestDateKey)) ForgetQuestsSeen();
    const bool seenToday = Contains(Preferences::GetString(kQuestDateKey), Today());
    // The dot is set once, from all quests: set quest by quest it would blink, and rewrite the preferences each time.
    bool isNews = false;
    for (const PQuestInfo& quest : dailyQuestDone.dailyQuestDatas) {
        const std::string key = SeenStatusKey(quest);
        // Statuses from an earlier day are put back to NONE. A quest that is COMPLETE now then
        // differs from its stored status and lights the dot. Once `MarkQuestsSeen` has stored
        // COMPLETE and today's date, the next check finds no news.
        if (!seenToday || !Preferences::Has(key)) Preferences::SetString(key, EnumName(EQuestStatus::NONE));
        isNews = isNews || (quest.status == EQuestStatus::COMPLETE &&
                            !Contains(Preferences::GetString(key), EnumName(EQuestStatus::COMPLETE)));
    }
    // An empty quest list leaves the dot as it was.
    if (!dailyQuestDone.dailyQuestDatas.empty()) SetNoticeDot(NoticeDot::DailyQuest, isNews);
    Log::Info("NoticeQuestCheck complete");
}

void UserManager::MarkQuestsSeen() const {
    for (const PQuestInfo& quest : dailyQuestDone.dailyQuestDatas) {
        Preferences::SetString(SeenStatusKey(quest), EnumName(quest.status));
    }
    // Without today's date the next `NoticeQuestCheck` would reset the statuses just written.
    Preferences::SetString(kQuestDateKey, Today());
}

void UserManager::ForgetQuestsSeen() {
    Preferences::SetString(kQuestDateKey, "none");
}

// Sets the row from the quest and returns the same row. `row.dailyQuest` must be set beforehand,
// since it decides whether the text gets the count. If the quest has no data row, the error is
// logged and the text stays, but the mark and button are still updated.
UIPopupBoxDailyQuest& UserManager::DailyQuestCheck(UIPopupBoxDailyQuest& row, const PQuestInfo& quest) const {
    if (const QuestData* data = FindBy(jsonQuestInfo, &QuestData::QuestID, quest.id)) {
        const bool showsCount = row.dailyQuest == EDailyQuestList::QuestCheck;
        row.txQuestReward->SetText(showsCount ? Tr(data->StringID, quest.count) : Tr(data->StringID));
    } else {
        Log::Error("QuestData has no row {0}", quest.id);
    }
    row.acceptReward = quest.status == EQuestStatus::COMPLETE;
    row.objQuestCheck->SetActive(row.acceptReward);
    if (row.btClaim) row.btClaim->SetInteractable(row.acceptReward);
    return row;
}
