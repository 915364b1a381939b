/*
 * Builds a row for each quest in the user's quest table, fills the rows from the backend's last
 * report and sends claims. Build has to run first, since OnStart walks the rows it made. A claim
 * goes from the row's button to the backend and comes back through OnRewardAnswer, which finds the
 * button again in `claiming_`. The loading popup goes up with the claim and comes down with the
 * answer.
 */
#include "lobby/quests/PopupBoxDailyQuest.h"

#include "backend/PlayFabManager.h"
#include "core/audio/AudioManager.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "strings/Lobby.h"

namespace {

// A kind without a picture of its own gets the quest icon, as does a number outside the enum,
// because BuildRow casts the table's type unchecked.
Sprite IconOf(EDailyQuestList kind) {
    switch (kind) {
        case EDailyQuestList::QuestCheck: return "UI/Icon/Trophy";
        case EDailyQuestList::Login: return "UI/Icon/Home";
        case EDailyQuestList::UseAllTicket: return "UI/Shop/TicketIcon_00";
        case EDailyQuestList::TenRoundClear: return "UI/Icon/Sword";
        case EDailyQuestList::FifteenRoundClear: return "UI/Icon/Crown";
        default: return "UI/Icon/Quest";
    }
}

}  // namespace

void PopupBoxDailyQuest::Build() {
    ui::Nodes rows;
    for (const QuestData& quest : UserManager::Ins().jsonQuestInfo) rows.push_back(BuildRow(quest));

    const ui::Node chest = ui::Icon("UI/Shop/Goods/OrePile", 280);
    Motion::Bob(*chest.object, 8, 2.4f);
    const ui::Node reward = ui::Card(Tone::Purple, {chest},
                                     {
                                         ui::Outlined(Str::DailyQuestEachPays).FontSize(32).FillX().Height(60),
                                         ui::Pill("UI/OR", txRewardOri).Margin(26, 8, 0, 20),
                                     });
    ui::Dialog(
        *this, Str::DailyQuestTitle,
        {
            ui::Row(
                {
                    ui::Column({reward.Fill(), ui::Body(Str::DailyQuestResetHint).Muted().FillX()}).Width(380).FillY(),
                    ui::Inset({ui::Scroll(ui::Column(rows).Gap(8))}).Fill(),
                })
                .Gap(28)
                .Fill(),
        })
        .MaxWidth(1600)
        .Size(1600, 900)
        .OnClose(this, &PopupBoxDailyQuest::OnClickClose);
}

ui::Node PopupBoxDailyQuest::BuildRow(const QuestData& quest) {
    // The tap handler keeps this index and not the reference, because the next emplace_back may
    // move the rows and leave `row` dangling.
    const size_t index = objCompleteQuests.size();
    Row& row = objCompleteQuests.emplace_back();
    row.dailyQuest = EDailyQuestList(quest.Type);
    row.questId = quest.QuestID;
    row.goal = quest.CompleteCount;

    const ui::Node mark = ui::Icon("UI/Icon/Check", 56).Name("objQuestCheck").At(Anchor::BottomRight, {12, 6});
    const ui::Node bar = ui::ProgressBar(row.progress).Height(40).Add(ui::Outlined(row.txProgress).FontSize(24));
    const ui::Node content = ui::Row({
        ui::Icon(IconOf(row.dailyQuest), 88).Add(mark.Bind(row.objQuestCheck)),
        ui::Column({ui::Label(row.txQuestReward).Name("txQuestReward").FontSize(30).Left().FillX(), bar}).Gap(2).Grow(),
        ui::Button(row.btClaim, Str::DailyQuestClaim)
            .Name("btClaim")
            .Small()
            .Width(200)
            .OnClick(this, [this, index] { OnClickReceiveDailyQuestReward(objCompleteQuests.at(index)); }),
    });
    return ui::Tile({content.Gap(26).Fill()}).Name(EnumName(row.dailyQuest)).FillX().Height(134);
}

void PopupBoxDailyQuest::OnStart() {
    DailyQuestCheck();
    for (const Row& row : objCompleteQuests) {
        if (const RewardData* reward = FindBy(TitleTable<RewardData>(), &RewardData::RewardID, row.questId)) {
            // One label serves the whole list, so the last quest with a reward row decides the
            // amount; without a match the label keeps its text.
            txRewardOri->SetText(std::to_string(reward->RewardValue));
        }
    }
    // The rows stay as they were filled here while the popup is open, after a claim and on a new day alike.
    PlayFabManager::Ins().OnDailyQuestRewardAck.Subscribe(this, &PopupBoxDailyQuest::OnRewardAnswer);
}

void PopupBoxDailyQuest::DailyQuestCheck() {
    UserManager& user = UserManager::Ins();
    for (Row& row : objCompleteQuests) {
        // A quest that the backend has not reported shows as not begun.
        const PQuestInfo* reported = FindBy(user.dailyQuestDone.dailyQuestDatas, &PQuestInfo::id, row.questId);
        const PQuestInfo quest = reported ? *reported : PQuestInfo{.id = row.questId};
        user.DailyQuestCheck(row, quest);
        // A goal of 0 is divided as 1, which keeps the result finite; a count of 3 with a goal of
        // 10 fills 0.3 of the bar.
        row.progress->SetValue(float(quest.count) / float(std::max(row.goal, 1)));
        row.txProgress->SetText(Format("{0}/{1}", quest.count, row.goal));
        row.btClaim->SetText(quest.status == EQuestStatus::FINISH ? Str::DailyQuestClaimed : Str::DailyQuestClaim);
    }
    // The quests are marked as seen before NoticeQuestCheck runs, so that the check comes after
    // the mark.
    user.MarkQuestsSeen();
    user.LoadingSetActive(false);
    user.NoticeQuestCheck();
}

void PopupBoxDailyQuest::OnClickReceiveDailyQuestReward(UIPopupBoxDailyQuest& row) {
    if (!row.acceptReward) return;
    // The answer carries no quest id, so the button is remembered here. It is disabled before the
    // request goes out, so that a second tap does not send the claim again.
    claiming_ = row.btClaim;
    claiming_->SetInteractable(false);
    UserManager::Ins().LoadingSetActive(true);
    PlayFabManager::Ins().DailyQuestRewardReq(row.questId);
}

void PopupBoxDailyQuest::OnRewardAnswer(bool success) {
    UserManager& user = UserManager::Ins();
    // Comes before the success check, so that a failed claim lifts the loading popup too.
    user.LoadingSetActive(false);
    if (!success) return;
    // Null until a claim was sent from this popup.
    if (claiming_) claiming_->SetText(Str::DailyQuestClaimed);
    AudioManager::Ins().PlaySFX(PAudioSFX::Coin);
    PlayFabManager::Ins().GetUserInventory();
    PlayFabManager::Ins().DailyQuestReq(user.questIdList());
    Dialogs::Notice(Str::DailyQuestRewardClaimed);
}
