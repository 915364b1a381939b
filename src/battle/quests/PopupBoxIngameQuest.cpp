#include "battle/quests/PopupBoxIngameQuest.h"

#include "backend/TitleData.h"
#include "battle/quests/QuestManager.h"
#include "core/player/UserManager.h"
#include "core/strings/JsonManager.h"
#include "strings/RunScreens.h"

namespace {

constexpr int kOnceLink = -1;
constexpr int kRepeatLink = 100;

}  // namespace

void IngameQuestContent::Build() {
    const ui::Node goal = ui::Column({
        ui::Label(txMissionTitle).FontSize(32).Left().FillX(),
        ui::ProgressBar(slProgress).Height(26),
    });
    const ui::Node mark = ui::Stack({
        ui::Icon("UI/Kit/CheckOff", 60).Bind(imgCheckBackGround),
        ui::Icon("UI/Icon/Refresh", 56).Color(Palette::Mint).Bind(imgLinkQuest).Hidden(),
        ui::Icon("UI/Icon/Check", 68).Bind(imgCheck).Hidden(),
    });
    const ui::Node row = ui::Row({
        ui::Image(imgBackGround, "UI/Kit/Round").Overlay(),
        ui::Image("UI/Kit/Round").Color(Palette::Mint.WithAlpha(0.55f)).Overlay().Bind(objDone).Hidden(),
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
    txMissionReward->SetText(FormatNumber(QuestManager::ShownReward(quest)));

    const auto [progress, target] = QuestManager::GetInGameQuestValue(quest);
    // A quest without a target, as every quest in the tutorial, shows no title and leaves the rest of the row as it is.
    if (target == 0) return txMissionTitle->SetText("");
    // The mark tells a quest that may be paid again by its link alone, and only a quest paid once per run is ever
    // shown as done.
    const bool repeats = quest.Link > kRepeatLink;
    const bool isDone = quest.Link == kOnceLink && (QuestManager::IsSpent(quest) || progress >= target);
    const int64_t shown = isDone ? target : progress;
    txMissionTitle->SetText(Format("{0} ( {1}/{2} )", Tr(quest.Title), shown, target));
    slProgress->SetValue(float(shown) / float(target));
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
