/*
 * Shows a tile for each of three training kinds next to a counter of the day's trainings, and
 * leads on to the slime selection. Build makes the tiles and fills two parallel lists, one of
 * start buttons and one of kind numbers with their lock covers. OnStart hooks the popup to the
 * backend and the player state, then lifts the covers of unlocked kinds. ShowCount redraws the
 * counter and the buttons from UserManager on each signal, so the popup keeps no count of its own.
 */
#include "lobby/myroom/PopupBoxMyRoomTraining.h"

#include "backend/PlayFabManager.h"
#include "backend/TitleData.h"
#include "core/player/UserManager.h"
#include "core/popup/PopupBox.h"
#include "lobby/myroom/PopupBoxMyRoomTrainingSelect.h"
#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "strings/MyRoom.h"

namespace {

// An empty constants table gives a limit of 0. The counter then ends in "/0" and every start
// button is off, since a count of 0 is not below 0.
int DailyLimit() {
    return TitleTable<ConstValue>().empty() ? 0 : TitleRow<ConstValue>().TrainingCount;
}

}  // namespace

void PopupBoxMyRoomTraining::Build() {
    constexpr std::array<std::tuple<int, const char*, StringId>, 3> kKinds{
        {{0, "UI/MyRoom/TrainingBasic", Str::TrainingBasic},
         {1, "UI/MyRoom/TrainingMiddle", Str::TrainingMiddle},
         {2, "UI/MyRoom/TrainingHigh", Str::TrainingHigh}}};
    ui::Nodes kinds;
    for (const auto& [kind, picture, name] : kKinds) {
        // Both lists gain one entry per pass, so the same index means the same kind in each.
        // ShowCount relies on that pairing.
        Ref<Button>& start = btTrainingStart.emplace_back();
        TrainingSetting& setting = trainingsetting.emplace_back(TrainingSetting{{}, kind});
        // The lock lies on the picture alone, so that the name stays readable beneath it.
        const ui::Node cover =
            ui::Stack(
                {ui::Veil(),
                 ui::Column({ui::Icon("UI/Icon/Lock", 100), ui::Outlined(Str::TrainingLocked).FontSize(36)}).Gap(8)})
                .Overlay()
                .BlockInput()
                .Bind(setting.ObjClose);
        ui::ButtonNode button = ui::Button(start, Str::TrainingStart).Name("btTrainingStart" + std::to_string(kind));
        if (kind == 0) button.OnClick(this, &PopupBoxMyRoomTraining::OnClickShowBasicTraining);
        kinds.push_back(ui::Tile({ui::Stack({ui::Image(picture).Size(380, 285), cover}),
                                  ui::Label(name).FontSize(34).MaxWidth(380), button.Width(300)})
                            .Gap(12)
                            .Padding(20)
                            .Width(440));
    }
    ui::Dialog(
        *this, Str::MyRoomTraining,
        {
            ui::Row({ui::Label(Str::TrainingCountLabel).FontSize(32), ui::Pill("UI/Icon/Clock", txTrainingCount)})
                .Gap(16),
            ui::Row(kinds).Gap(28),
            ui::Body(Str::TrainingHint).Muted().MaxWidth(1300),
        })
        .MaxWidth(1520)
        .OnClose(this, &PopupBoxMyRoomTraining::OnClickClose);
}

void PopupBoxMyRoomTraining::OnStart() {
    PlayFabManager& backend = PlayFabManager::Ins();
    backend.OnTrainingSettingAck.Subscribe(this, [this] { ShowCount(); });
    // The day's count of trainings starts again with a new day.
    UserManager::Ins().OnDayStateRead.Subscribe(this, [this](EDayState part) {
        if (part == EDayState::Training) ShowCount();
    });
    backend.OnTrainingRewardAck.Subscribe(this, [this] { CloseSelf(); });
    ShowCount();
    // Type is the highest unlocked kind, counted from 0. With a value of 1 the covers of kinds 0
    // and 1 go and kind 2 keeps its lock.
    const int unlocked = UserManager::Ins().enabletraininginfo.Type;
    for (const TrainingSetting& setting : trainingsetting) {
        if (setting.TrainingType <= unlocked) setting.ObjClose->SetActive(false);
    }
}

void PopupBoxMyRoomTraining::ShowCount() {
    const UserManager& user = UserManager::Ins();
    const int done = user.TrainingCount;
    // With a limit of 3 and two trainings done this reads "2/3" and unlocked kinds can start. The
    // third training makes it "3/3" and the loop below turns all the buttons off.
    txTrainingCount->SetText(Format("{0}/{1}", done, DailyLimit()));
    // A new day's count, read while the popup is open, opens the buttons of the unlocked kinds again.
    for (size_t i = 0; i < btTrainingStart.size(); ++i) {
        const bool unlocked = trainingsetting[i].TrainingType <= user.enabletraininginfo.Type;
        btTrainingStart[i]->SetInteractable(unlocked && done < DailyLimit());
    }
}

void PopupBoxMyRoomTraining::OnClickShowBasicTraining() {
    // The limit is tested again on the tap, against the count as it stands at that moment, so the
    // selection does not open once the day is used up.
    if (UserManager::Ins().TrainingCount >= DailyLimit()) return;
    const std::vector<TrainingType>& kinds = TitleTable<TrainingType>();
    auto param = MakeParam<PopupBoxMyRoomTrainingSelectParam>(PopupCanvasType::Popup_Top);
    // With an empty table MaxCount stays 0, and the selection then accepts no slime and cannot
    // start.
    if (!kinds.empty()) param->MaxCount = kinds.front().HeadCount;
    if (const TrainingType* basic = FindBy(kinds, &TrainingType::Type, 0)) param->traininginfo = *basic;
    PopupBox::Ins().Show(PopupBoxType::PopupBoxMyRoomTrainingSelect, param);
}
