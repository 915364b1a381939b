#include "battle/quests/PopupBoxIngameQuest.h"

#include "backend/TitleData.h"
#include "battle/quests/QuestManager.h"
#include "core/player/UserManager.h"
#include "core/strings/JsonManager.h"
#include "strings/RunScreens.h"

void IngameQuestContent::Build() {
    const ui::Node goal = ui::Column({
        ui::Label(txMissionTitle).FontSize(32).Left().FillX(),
        ui::ProgressBar(slProgress).Height(26),
    });
    const ui::Node mark = ui::Stack({
        ui::Icon("UI/Kit/CheckOff", 60).Bind(imgCheckBackGround),
        ui::Icon("UI/Icon/Refresh", 56).Color(Palette::Mint).Bind(imgLinkQuest),
        ui::Icon("UI/Icon/Check", 68).Bind(imgCheck),
    });
    const ui::Node row = ui::Row({
        ui::Image(imgBackGround, "UI/Kit/Round").Overlay(),
        ui::Image("UI/Kit/Round").Color(Palette::Mint.WithAlpha(0.55f)).Overlay().Bind(objDone),
        ui::Label(txMissionIndex).Color(Palette::Accent).Width(60),
        goal.Gap(2).Grow(),
        ui::Pill("UI/Gold", txMissionReward).Width(190),
        mark.Size(72),
    });
    ui::Content(*this, row.Padding(20, 6));
}

void IngameQuestContent::InitData(const QuestIngame& quest) {
    imgBackGround->color = Palette::White.WithAlpha(quest.QuestID % 2 == 0 ? 1 : 0);
    txMissionIndex->SetText(Format("{0}.", quest.QuestID + 1));
    txMissionReward->SetText(FormatNumber(QuestManager::NextReward(quest)));

    const auto [progress, target] = QuestManager::GetInGameQuestValue(quest);
    const bool repeats = QuestManager::IsRepeatable(quest);
    const bool isDone = !repeats && (QuestManager::IsSpent(quest) || QuestManager::isInGameQuestDone(quest));
    const int64_t shown = isDone ? target : progress;
    txMissionTitle->SetText(target == 0 ? "" : Format("{0} ( {1}/{2} )", Tr(quest.Title), shown, target));
    slProgress->SetValue(target == 0 ? 0 : float(shown) / float(target));
    imgCheckBackGround->SetActive(!repeats);
    imgLinkQuest->SetActive(repeats);
    imgCheck->SetActive(isDone);
    objDone->SetActive(isDone);
}

void PopupBoxIngameQuest::Build() {
    ui::Dialog(*this, Str::RunQuestsTitle, {ui::Inset({ui::View<IngameQuestScrollView>().Bind(scrollView)}).Fill()})
        .MaxWidth(1280)
        .Size(1280, 900)
        .OnClose(this, &PopupBoxIngameQuest::OnClickClose);
}

void PopupBoxIngameQuest::OnStart() {
    const auto& quests = TitleTable<QuestIngame>();
    scrollView->SetItems({quests.begin(), quests.end()});
}

void PopupBoxIngameQuest::OnClickClose() {
    UserManager::Ins().OnClickSubjectReturn.Publish(true);
    CloseSelf();
}
