/*
 * Lets the player pick slimes for a training and sends the choice to the backend. InItUid holds
 * the chosen serial numbers and is the single source for the counter, the start button and the
 * marks on the cards. Taps on cards arrive in AddTraining and RemoveTraining, which change that
 * list and call SetSlime to redraw everything. Filters and sort buttons call SetSlimeType, which
 * rebuilds the cards alone. OnStart must set the order, the limit and the looks before the first
 * redraw.
 */
#include "lobby/myroom/PopupBoxMyRoomTrainingSelect.h"

#include "arena/cards/ArenaNFTSlimeContent.h"
#include "backend/PlayFabManager.h"
#include "backend/TitleData.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/strings/JsonManager.h"
#include "economy/slime/ExpProgress.h"
#include "economy/slime/SkillInfo.h"
#include "economy/slime/SlimeLook.h"
#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "strings/MyRoom.h"

namespace {

// The up triangle marks the orders with the highest first, the down triangle those with the lowest
// first. The leading space parts the triangle from the caption.
constexpr const char* kUp = " \u25B2";
constexpr const char* kDown = " \u25BC";

}  // namespace

void PopupBoxMyRoomTrainingSelect::Build() {
    const ui::Node target = ui::View<ArenaNFTSlimeContent>(ArenaNFTSlimeContent::Shape::Full).Bind(targetSlimeContent);
    const ui::Node bar =
        ui::ProgressBar(SkillExp, Tone::Blue).Height(40).FillX().Add(ui::Outlined(txSkillExp).FontSize(24));
    const ui::Node skill = ui::Tile({
                                        ui::Row({ui::Image(ImgSkill).Size(80, 80),
                                                 ui::Column({ui::Label(txSkillName).FontSize(30).Left().FillX(),
                                                             ui::Label(txSkillLevel).Muted().Left().FillX()})
                                                     .Gap(0)
                                                     .Grow()})
                                            .Gap(14)
                                            .FillX(),
                                        bar,
                                    })
                               .Bind(targetSkillContent)
                               .Gap(10)
                               .Padding(16)
                               .FillX();
    // The greyed look is a separate layer over the button that also swallows taps. SetSlime shows
    // it as long as no slime is chosen.
    const ui::Node start = ui::Button(btTraining, Str::TrainingStart)
                               .Width(340)
                               .OnClick(this, &PopupBoxMyRoomTrainingSelect::OnClickStartTraining)
                               .Add(ui::Stack({ui::Image("UI/Kit/ButtonDisabled").Stretch().Overlay(),
                                               ui::Outlined(Str::TrainingStart).FontSize(36).Color(Palette::Muted)})
                                        .Overlay()
                                        .BlockInput()
                                        .Bind(ObjDisableTrainingbutton));
    const ui::Node side =
        ui::Column({
                       ui::Stack({target, ui::Body(txNoTarget, Str::TrainingNoSkillChosen).Muted().MaxWidth(300)})
                           .Size(300, 260),
                       skill,
                       ui::Spacer(),
                       ui::Pill("UI/Icon/Check", txSelectCount),
                       start,
                   })
            .Gap(14)
            .Width(420)
            .FillY();

    ui::Nodes toggles;
    // Classes count from 1, and each toggle starts switched on, so the first list shows every
    // class that has a toggle.
    for (int slimeClass = 1; slimeClass <= SlimeLook::kClassCount; ++slimeClass) {
        ClassToggle& toggle = FindSlimeTypeList.emplace_back(ClassToggle{.slimeClass = slimeClass});
        // The handler captures the class number and not the toggle reference, because
        // FindSlimeTypeList still grows in this loop and may move its elements.
        toggles.push_back(ui::Tappable({ui::Image(SlimeLook::ClassBadge(slimeClass)).Size(70, 70),
                                        ui::Icon("UI/Icon/Check", 40).At(Anchor::BottomRight).Bind(toggle.CheckObj)})
                              .Bind(toggle.button)
                              .Name("btClass" + EnumName(PNFTSlimeClass(slimeClass)))
                              .Size(84, 84)
                              .OnClick(this, [this, slimeClass] { OnClickSlimeColorSet(slimeClass); }));
    }
    const ui::Node header = ui::Row({
                                        ui::Row(toggles).Gap(6),
                                        ui::Spacer(),
                                        ui::Button(btLvSort)
                                            .Caption(txLvSort)
                                            .Small()
                                            .Tone(Tone::Blue)
                                            .Width(200)
                                            .OnClick(this, &PopupBoxMyRoomTrainingSelect::OnClickLvFileter),
                                        ui::Button(btStarSort)
                                            .Caption(txStarSort)
                                            .Small()
                                            .Tone(Tone::Blue)
                                            .Width(200)
                                            .OnClick(this, &PopupBoxMyRoomTrainingSelect::OnClickStarFileter),
                                    })
                                .Gap(12)
                                .FillX();
    // The grid is built empty. SetSlimeType puts the cards in and replaces them on each rebuild.
    const ui::Node grid =
        ui::Grid(0, ArenaNFTSlimeContent::kFullSize, {}).Bind(GainSlimeContentParent).Gap(16).Padding(14);
    const ui::Node list =
        ui::Column({header, ui::Inset({ui::Scroll(grid.FillX()),
                                       ui::Outlined(txNoSlimes, Str::TrainingNoSlimes).FontSize(34).Overlay()})
                                .Fill()})
            .Gap(14)
            .Fill();
    ui::Dialog(*this, Str::TrainingSelectTitle,
               {ui::Row({side, list}).Gap(24).Fill(), ui::Body(Str::TrainingSelectHint).Muted()})
        .Large()
        .OnClose(this, &PopupBoxMyRoomTrainingSelect::OnClickClose);
}

void PopupBoxMyRoomTrainingSelect::OnStart() {
    // The training record is kept in UserManager, where OnClickStartTraining reads it back for the
    // request.
    UserManager::Ins().trainingtype = param->traininginfo;
    SortType = ESort::HLV;
    MaximumCount = param->MaxCount;
    // The list from the backend carries no looks; the cards and the class filter need them.
    for (ArenaSlimeInfo& slime : UserManager::Ins().MySlimeInfos) slime.SetSlime(TitleTable<NFTMetaData>());
    // This first redraw already uses the sort order and the limit set above. With a MaxCount of 3
    // the counter starts at "0/3" and the cards come with the highest level first.
    SetSlime();
    PlayFabManager& backend = PlayFabManager::Ins();
    backend.OnTrainingRewardAck.Subscribe(this, [this] { OnTrainingAnswer(); });
    // A refused training leaves the screen open for another choice.
    backend.OnTrainingSettingAck.Subscribe(this, [this] { Dialogs::Dismiss(loadingobj); });
}

// Once the limit is reached, a further slime is neither added nor shown in the skill panel. The
// redraw still runs, so its card is built again from InItUid and comes back unselected. With a
// limit of 3, the fourth tap leaves the counter at "3/3".
void PopupBoxMyRoomTrainingSelect::AddTraining(const ArenaSlimeInfo& data) {
    if (Count(InItUid) < MaximumCount) {
        InItUid.push_back(data.SerialImage);
        TargetSlime = data;
    }
    SetSlime();
}

// A slime that is not in the list is no error, and nothing is erased then. The slime taken out
// becomes the one in the skill panel, so the panel can show a slime that is not chosen.
void PopupBoxMyRoomTrainingSelect::RemoveTraining(const ArenaSlimeInfo& data) {
    if (const auto found = std::ranges::find(InItUid, data.SerialImage); found != InItUid.end()) InItUid.erase(found);
    TargetSlime = data;
    SetSlime();
}

// Redraws the whole screen after a change of the choice. Changes to filter or order leave the
// panel and the counter as they are, so they go straight to SetSlimeType.
void PopupBoxMyRoomTrainingSelect::SetSlime() {
    ShowTarget();
    txSelectCount->SetText(Format("{0}/{1}", Count(InItUid), MaximumCount));
    ObjDisableTrainingbutton->SetActive(InItUid.empty());
    SetSlimeType();
}

// Until a first slime is tapped there is no target, and a hint takes the place of the picture and
// the skill tile. TargetSlime is a copy, so the panel does not depend on the cards, which are
// destroyed on each rebuild.
void PopupBoxMyRoomTrainingSelect::ShowTarget() {
    targetSlimeContent->Host().SetActive(TargetSlime.has_value());
    targetSkillContent->SetActive(TargetSlime.has_value());
    txNoTarget->Host().SetActive(!TargetSlime);
    if (!TargetSlime) return;
    targetSlimeContent->InitData(*TargetSlime);

    const SkillInfo skill(*TargetSlime);
    ImgSkill->SetSprite(skill.Icon());
    txSkillName->SetText(skill.Name());
    txSkillLevel->SetText(skill.Row().SkillLv > 0 ? Format("LV.{0}", skill.Row().SkillLv) : "");
    // The EXP that the backend last reported for the slime's training; a slime that it reported nothing for shows an
    // empty bar.
    const std::vector<ArenaSlimeInfo>& reported = UserManager::Ins().traininginfo;
    const ArenaSlimeInfo* state = FindBy(reported, &ArenaSlimeInfo::SerialImage, TargetSlime->SerialImage);
    // Progress needs both a reported EXP and a next level to measure it against. If either is
    // missing, the fallback of 0 out of 1 draws an empty bar with "0%".
    const bool counted = state && skill.NextLevel();
    const ExpProgress progress =
        counted ? SkillProgress(TitleTable<Skill>(), TargetSlime->SkillId, skill.Row().SkillLv, state->SkillExp)
                : ExpProgress{0, 1};
    // The upper end is held at 1 or more, so the slider's range never collapses to nothing.
    SkillExp->SetRange(0, float(std::max(progress.maximum, 1)));
    SkillExp->SetValue(float(progress.value));
    txSkillExp->SetText(counted ? Format("{0:0.0}%", progress.Percent()) : "0%");
}

// Rebuilds the cards from scratch: captions first, then the old cards go, the list is sorted and a
// new card is made for each slime that passes the filter.
void PopupBoxMyRoomTrainingSelect::SetSlimeType() {
    SetSlimeFilter();
    for (GameObject* child : GainSlimeContentParent->Children()) child->Destroy();

    // This is a reference to the player's own list, so sorting here also changes the order that
    // other readers of MySlimeInfos see.
    std::vector<ArenaSlimeInfo>& slimes = UserManager::Ins().MySlimeInfos;
    // The stable sort keeps the earlier order among equals. Sorting by level and then by grade
    // leaves slimes of the same grade ordered by level.
    switch (SortType) {
        case ESort::LLV: std::ranges::stable_sort(slimes, std::less{}, &ArenaSlimeInfo::Level); break;
        case ESort::HLV: std::ranges::stable_sort(slimes, std::greater{}, &ArenaSlimeInfo::Level); break;
        case ESort::LStar: std::ranges::stable_sort(slimes, std::less{}, &ArenaSlimeInfo::Grade); break;
        case ESort::HStar: std::ranges::stable_sort(slimes, std::greater{}, &ArenaSlimeInfo::Grade); break;
        default: break;
    }
    int shown = 0;
    for (const ArenaSlimeInfo& slime : slimes) {
        const ClassToggle* toggle = FindBy(FindSlimeTypeList, &ClassToggle::slimeClass, slime.slimeColor);
        // A slime whose class has no toggle is left out as well. The filter only hides cards and
        // does not touch InItUid, so a chosen slime of a hidden class still counts and is sent
        // with the training.
        if (!toggle || !toggle->onClickCheck) continue;
        const ui::Node node =
            ui::View<ArenaNFTSlimeContent>(ArenaNFTSlimeContent::Shape::Full, UsingPopupBox::TrainingSelect)
                .Into(*GainSlimeContentParent);
        ArenaNFTSlimeContent& card = node.object->Require<ArenaNFTSlimeContent>();
        card.TeamArenaContent = false;
        // The new card takes its mark from InItUid, which is how a choice outlives the rebuild.
        card.SetSelect(Has(InItUid, slime.SerialImage));
        card.InitData(slime);
        card.onAdd.Subscribe(this, &PopupBoxMyRoomTrainingSelect::AddTraining);
        card.onRemove.Subscribe(this, &PopupBoxMyRoomTrainingSelect::RemoveTraining);
        ++shown;
    }
    // The message depends on the cards shown, so it appears for a player without slimes and also
    // when the filters hide them all.
    txNoSlimes->Host().SetActive(shown == 0);
}

// Only the caption of the active order carries a triangle. The other one is written without it,
// which clears the mark left from before.
void PopupBoxMyRoomTrainingSelect::SetSlimeFilter() {
    txLvSort->SetText(Tr(Str::TrainingSortLevel) + (SortType == ESort::LLV   ? kDown
                                                    : SortType == ESort::HLV ? kUp
                                                                             : ""));
    txStarSort->SetText(Tr(Str::TrainingSortGrade) + (SortType == ESort::LStar   ? kDown
                                                      : SortType == ESort::HStar ? kUp
                                                                                 : ""));
}

void PopupBoxMyRoomTrainingSelect::OnClickSlimeColorSet(int slimeClass) {
    if (ClassToggle* toggle = FindBy(FindSlimeTypeList, &ClassToggle::slimeClass, slimeClass)) {
        toggle->onClickCheck = !toggle->onClickCheck;
        toggle->CheckObj->SetActive(toggle->onClickCheck);
    }
    SetSlimeType();
}

// Coming from an order by grade, the first tap gives the highest level first and the next tap
// turns it round. OnClickStarFileter works the same way for grades.
void PopupBoxMyRoomTrainingSelect::OnClickLvFileter() {
    SortType = SortType == ESort::HLV ? ESort::LLV : ESort::HLV;
    SetSlimeType();
}

void PopupBoxMyRoomTrainingSelect::OnClickStarFileter() {
    SortType = SortType == ESort::HStar ? ESort::LStar : ESort::HStar;
    SetSlimeType();
}

// An empty choice sends nothing. The loading display goes up before the request, so that the
// handlers of both backend signals from OnStart have it to dismiss.
void PopupBoxMyRoomTrainingSelect::OnClickStartTraining() {
    if (InItUid.empty()) return;
    Dialogs::SetLoading(loadingobj, true);
    PlayFabManager::Ins().TrainingStart(InItUid, UserManager::Ins().trainingtype);
}

// The loading display is dismissed before the popup closes, since it is held in this popup's
// loadingobj.
void PopupBoxMyRoomTrainingSelect::OnTrainingAnswer() {
    Dialogs::Dismiss(loadingobj);
    CloseSelf();
}
