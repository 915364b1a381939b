/*
 * Runs the shop that comes before the first wave of a kick start. OnCreate grants the gold and the
 * rounds, then OnStart deals the first offers and subscribes to gold changes and placed slimes. A
 * placed slime or a reroll deals a new set through SlimeListSet. slimeInfoList holds the current
 * offers, both for the view and for the check that protects a top-level offer from a hasty reroll.
 */
#include "battle/kickstart/PopupBoxKickstart.h"

#include "battle/kickstart/KickStartRules.h"
#include "battle/run/CurrentRun.h"
#include "battle/slimes/PercentHelper.h"
#include "battle/slimes/SlimeArt.h"
#include "core/popup/Dialogs.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "strings/Battle.h"
#include "strings/RunScreens.h"

namespace {

constexpr Vec2 kUnfoldedSize{1124.955f, 830};
constexpr Vec2 kFoldedSize{1124.955f, 182};
constexpr Vec2 kFoldedOffset{0, -325};
constexpr int kSureTopOffers = 2;

// OnStart and SlimeGrade use these rows by position, with row 0 as one star, while PriceOf
// searches by Grade. The table therefore has to be sorted by grade from 1, without gaps.
const std::vector<KickStartSlimeProbability>& Grades() {
    return UserManager::Ins().kickStartSlimeProbabilities;
}

int PriceOf(int grade) {
    return OfferPrice(Grades(), grade);
}

}  // namespace

void PopupBoxKickstart::Build() {
    const ui::Node header = ui::Row({
        ui::Pill("UI/Gold", txGold),
        ui::Spacer(),
        ui::Tappable({ui::Icon("UI/Kit/Knob", 76), ui::Icon("UI/Kit/Chevron", 44).Rotate(180)})
            .Bind(btSmall)
            .OnClick(this, &PopupBoxKickstart::OnClickSmallPopup),
    });
    // Only this column is bound to objKickStart, so folding hides it and leaves the header with
    // the gold and the fold button.
    const ui::Node body = ui::Column({ui::View<KickStartScrollView>().Bind(kickStartScrollView), Rates(), Choices()});
    ui::Dialog(*this, Str::KickStartTitle, {header.FillX(), body.Gap(16).Fill().Bind(objKickStart)})
        .Padding(56, 56, 56, 44)
        .Gap(14)
        .MaxWidth(kUnfoldedSize.x)
        .Size(kUnfoldedSize.x, kUnfoldedSize.y)
        .Offset({})
        .Bind(kickStartRectTransform);
}

// Label i belongs to the badge of level i + 1. OnStart writes the rates.
ui::Node PopupBoxKickstart::Rates() {
    ui::Nodes rates;
    for (int i = 0; i < Count(txRateList); ++i) {
        rates.push_back(
            ui::Column({ui::Image(StarBadgePath(i + 1)), ui::Label(txRateList[i]).FontSize(28)}).Gap(0).Grow());
    }
    rates.push_back(ui::Tappable({ui::Icon("UI/Icon/Info", 68)})
                        .Name("btDetailInfo")
                        .OnClick(this, &PopupBoxKickstart::OnClickDetailInfo));
    return ui::Inset({ui::Row(rates).FillX()}).Padding(24, 12).FillX();
}

ui::Node PopupBoxKickstart::Choices() {
    return ui::Row({
                       ui::Button(Str::KickStartReroll)
                           .Icon("UI/Icon/Dice")
                           .Tone(Tone::Blue)
                           .Name("btReroll")
                           .Add(ui::Icon("UI/Gold", 48))
                           .Add(ui::Outlined(FormatNumber(TitleRow<KickStartInfo>().Reroll)))
                           .OnClick(this, &PopupBoxKickstart::OnClickReroll),
                       ui::Button(Str::KickStartBegin)
                           .Icon("UI/Icon/Play")
                           .Tone(Tone::Gold)
                           .Name("btRoundStart")
                           .OnClick(this, &PopupBoxKickstart::OnClickRoundStart),
                   })
        .Gap(36);
}

void PopupBoxKickstart::OnCreate() {
    const KickStartInfo info = TitleRow<KickStartInfo>();
    AddGold(info.KICKSTART_STARTGOLD);
    // The rounds are added to the run's count, not assigned, so a second call would skip ahead
    // again.
    CurrentRun().Round += info.KICKSTART_ROUND;
    UserManager::Ins().OnGoldCountChange.Publish(true);
}

void PopupBoxKickstart::OnStart() {
    SlimeListSet(true);
    ShowGold();
    // The smaller count guards both sides: extra rows are ignored, and labels without a row get no
    // text here.
    for (int i = 0; i < std::min(Count(txRateList), Count(Grades())); ++i) {
        txRateList[i]->SetText(Format("{0}%", Grades()[i].Rate));
    }
    UserManager::Ins().UpdateGoldCount.Subscribe(this, &PopupBoxKickstart::ShowGold);
    UserManager::Ins().OnClickSelectSlime.Subscribe(this, &PopupBoxKickstart::OnSlimePlaced);
}

void PopupBoxKickstart::SlimeListSet(bool firstSet) {
    slimeInfoList.clear();
    for (int i = 0; i < KickStartScrollView::kOfferCount; ++i) {
        const PSlimeProperty kind = PercentHelper::RandomSlime(PRandomSlimeType::All);
        // In the first set offers 0 and 1 are sure to be five-star; the third is drawn by the
        // rates like those of later sets.
        const int grade = int(SlimeGrade(firstSet && i < kSureTopOffers));
        slimeInfoList.push_back({grade, PRandomSlimeType(kind), PriceOf(grade)});
    }
    kickStartScrollView->SetItems(slimeInfoList);
}

ESlimeGrade PopupBoxKickstart::SlimeGrade(bool firstSet) {
    if (firstSet) return ESlimeGrade::FIVE_STAR;
    std::vector<int> rates;
    for (const KickStartSlimeProbability& row : Grades()) rates.push_back(row.Rate);
    // Weighted gives a row index, and the enum has None before ONE_STAR, hence the 1: with rates
    // 50, 30 and 20, index 2 is THREE_STAR.
    const auto grade = ESlimeGrade(Random::Source().Weighted(rates) + 1);
    if (grade == ESlimeGrade::None) Log::Info("slime merge error : {0}", grade);
    return grade;
}

void PopupBoxKickstart::ShowGold() {
    txGold->SetText(FormatNumber(CurrentRun().Gold()));
}

void PopupBoxKickstart::OnSlimePlaced(bool placed) {
    ShowGold();
    // Both flags have to be true for a new set; otherwise only the gold is redrawn and the offers
    // stay.
    if (placed && UserManager::Ins().isSpawn) SlimeListSet(false);
}

void PopupBoxKickstart::OnClickReroll() {
    if (CurrentRun().Gold() < RerollGoldNeeded(TitleRow<KickStartInfo>(), Grades())) return;
    // Only a set with a top-level slime in it is worth a question; other sets are replaced at
    // once.
    if (!FindBy(slimeInfoList, &SlimeInfo::Level, kTopSlimeLevel)) return Reroll();
    Dialogs::Question(Str::KickStartRerollQuestion)->subjectYes.Subscribe(this, &PopupBoxKickstart::Reroll);
}

// The gold is looked at again, since it may have changed while the question was open.
void PopupBoxKickstart::Reroll() {
    if (CurrentRun().Gold() < RerollGoldNeeded(TitleRow<KickStartInfo>(), Grades())) return;
    // The charge can be lower than the gold required: with a one-star price of 100 and a reroll at
    // 30, a player needs 100 but pays 30.
    AddGold(-TitleRow<KickStartInfo>().Reroll);
    UserManager::Ins().OnGoldCountChange.Publish(true);
    ShowGold();
    SlimeListSet(false);
}

void PopupBoxKickstart::OnClickRoundStart() {
    // Without a yes the shop stays open and no round starts.
    Dialogs::Question(Str::KickStartBeginQuestion)->subjectYes.Subscribe(this, [this] {
        UserManager::Ins().OnStartRound.Publish(true);
        CloseSelf();
    });
}

void PopupBoxKickstart::OnClickDetailInfo() {
    PopupBox::Ins().Show(PopupBoxType::PopupBoxKickstartinfo, MakeParam(PopupCanvasType::Popup_Middle, true));
}

void PopupBoxKickstart::OnClickSmallPopup() {
    // The flag flips first, so everything below reads the new state.
    clickCheck = !clickCheck;
    BoxStyle& panel = kickStartRectTransform->Edit();
    panel.size = clickCheck ? kUnfoldedSize : kFoldedSize;
    panel.offset = clickCheck ? Vec2{} : kFoldedOffset;
    // Build already turns the chevron by 180 degrees, so a roll of 0 suits the unfolded panel and
    // 180 turns it the other way.
    btSmall->Host().localRotation = Quat::Roll(clickCheck ? 0 : 180);
    objKickStart->SetActive(clickCheck);
}
