/*
 * Fills a slime card and turns taps on it into events. Show draws what the card's shape has room
 * for, and InitData keeps the slime so that OnTap knows what to publish. SlimeUsingType decides
 * who hears a tap, and the select and expired marks decide which event it is. A second InitData
 * animates the experience gained between two states of a slime.
 */
#include "arena/cards/ArenaNFTSlimeContent.h"

#include "backend/TitleData.h"
#include "core/player/UserManager.h"
#include "economy/slime/SkillInfo.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "records/ArenaRules.h"

namespace {

// In experience points: a gain of 20 within one level takes about 4 seconds to fill.
constexpr float kExpPerSecond = 5;

std::string LevelText(int level) {
    return Format("Lv.{0}", level);
}

}  // namespace

void ArenaNFTSlimeContent::InitData(const ArenaSlimeInfo& slime) {
    // Kept for the tap handlers, which do nothing on a card without a slime.
    myArenaSlimeInfo = slime;
    Show(slime);
    if (txCp) txCp->SetText(FormatNumber(slime.Cp(UserManager::Ins().nftSkillList)));
}

// Draws the slime as it was, but with its new level, and lets the bar run from the old experience
// to the new. It leaves myArenaSlimeInfo alone, so taps still go by the slime set before.
void ArenaNFTSlimeContent::InitData(const ArenaSlimeInfo& before, const ArenaSlimeInfo& after) {
    Show(before);
    if (level) level->SetText(LevelText(after.Level));
    // Cards without an experience bar are finished here.
    if (!sdEXP) return;
    if (after.Level != before.Level) anim->SetTrigger("Active");
    // A run still going from an earlier call would write to the same bar, so it is stopped first.
    expRun_.Stop();
    expRun_ = Run(CoolTime(before, after));
}

void ArenaNFTSlimeContent::EmptySlime() {
    // Without a slime the tap handlers return at once, whatever the shape of the card.
    myArenaSlimeInfo.reset();
    if (shape_ == Shape::Picture) return picture_->Clear();
    SlimeOn->SetActive(false);
    SlimeOff->SetActive(true);
    btClickContent->SetEnabled(false);
}

void ArenaNFTSlimeContent::SetSelect(bool select) {
    // Kept even where the card has no select mark, since a training tap reads it to choose between
    // adding and removing.
    Select = select;
    if (objSelect) objSelect->SetActive(select);
}

// Goes from the parts that all shapes have to those of the full card. A picture ends after the
// slime itself and a small card after its grade frame, so a line that touches a widget of the full
// card belongs below both returns.
void ArenaNFTSlimeContent::Show(const ArenaSlimeInfo& slime) {
    picture_->Init(slime.parts, slime.Grade);
    if (shape_ == Shape::Picture) return;
    SlimeOn->SetActive(true);
    SlimeOff->SetActive(false);
    btClickContent->SetEnabled(SlimeUsingType != UsingPopupBox::None);
    level->SetText(LevelText(slime.Level));
    objLoan->SetActive(slime.Rental);
    const Sprite frame = SlimeLook::GradeFrame(slime.Grade);
    // An unknown grade is logged and the card is still drawn.
    if (!frame) Log::Error("Slime {0} has the unknown grade {1}", slime.Id, slime.Grade);
    if (shape_ == Shape::Small) return grade->SetSprite(frame);

    grade->SetSprite(ui::Skin("Card", SlimeLook::GradeTone(slime.Grade)));
    imgClass->SetSprite(SlimeLook::ClassBadge(slime.slimeColor));
    const SkillInfo skill(slime);
    imgSkill->SetSprite(skill.Icon());
    txSkillLevel->SetText(skill.HasSkill() ? LevelText(slime.SkillLevel) : "");
    SkillNone->SetActive(!skill.HasSkill());
    // Without a skill there is no next level either, so HasSkill is tested too, or such a card
    // would be marked as being at the maximum.
    SkillMax->SetActive(skill.HasSkill() && !skill.NextLevel());

    const bool inEditor = SlimeUsingType == UsingPopupBox::Arena;
    btDetailInfo->Host().SetActive(inEditor);
    // A rental counts as expired from a second before its end: one ending at 12:00:00 is marked at
    // 11:59:59.5, since that plus a second is past the end. OnSelectForArena reads this mark, so
    // it decides the tap as well as the look.
    objExpired->SetActive(inEditor && slime.Rental && RentalEnd(slime) < UserManager::Ins().nowTime().AddSeconds(1));
}

void ArenaNFTSlimeContent::OnTap() {
    if (!myArenaSlimeInfo) return;
    // Whoever hears the tap may fill this card anew.
    const ArenaSlimeInfo slime = *myArenaSlimeInfo;
    switch (SlimeUsingType) {
        case UsingPopupBox::Arena: return OnSelectForArena(slime);
        case UsingPopupBox::TrainingSelect: return OnSelectForTraining(slime);
        case UsingPopupBox::ArenaLobby: return UserManager::Ins().OnClickArenaBasicInfo.Publish(slime);
        case UsingPopupBox::ArenaRanking: return UserManager::Ins().OnClickArenaRankingBasicInfo.Publish(slime);
        case UsingPopupBox::None: break;
    }
}

// A slime whose rental has run out cannot join, so its card leads to where it is extended.
void ArenaNFTSlimeContent::OnSelectForArena(const ArenaSlimeInfo& slime) {
    // A card in the team gives its slime back on a tap, and this comes first so that an expired
    // rental can still be taken out.
    if (TeamArenaContent) return onRemove.Publish(slime);
    (objExpired->IsActive() ? onDetail : onAdd).Publish(slime);
}

void ArenaNFTSlimeContent::OnSelectForTraining(const ArenaSlimeInfo& slime) {
    // A slime with no further skill level has nothing to train, so its tap publishes nothing.
    // Otherwise a selected card is removed and an unselected one added.
    if (SkillInfo(slime).NextLevel()) (Select ? onRemove : onAdd).Publish(slime);
}

void ArenaNFTSlimeContent::OnClickSlimeView() {
    // Publishes a copy, for the same reason as OnTap.
    if (myArenaSlimeInfo) onDetail.Publish(ArenaSlimeInfo(*myArenaSlimeInfo));
}

// The bar fills once for each level that was gained. At the top level it just stands full.
Routine ArenaNFTSlimeContent::CoolTime(ArenaSlimeInfo before, ArenaSlimeInfo after) {
    // With levels 3 before and 5 after, both below the top, the loop shows 3, 4 and 5 and triggers
    // the animation at 4 and 5. If the slime ends at the top level, first equals last and there is
    // a single pass. Both slimes are taken by value, because the routine goes on over later
    // frames, when the caller's may be gone.
    const int last = std::min(after.Level, ArenaSlimeInfo::kTopLevel);
    const int first = last == ArenaSlimeInfo::kTopLevel ? last : std::min(before.Level, last);
    for (int shown = first; shown <= last; ++shown) {
        if (shown > first) anim->SetTrigger("Active");
        const ExpProgress end = LevelProgress(TitleTable<NFTSlimeLevel>(), shown, after.Exp);
        const auto target = float(std::min(end.value, end.maximum));
        // The bar starts from the old experience as measured in the shown level, or from 0 where
        // that lies below the level's start.
        auto current = float(std::max(0, LevelProgress(TitleTable<NFTSlimeLevel>(), shown, before.Exp).value));
        while (current < target) {
            ShowExp(current, end.maximum);
            co_await NextFrame();
            current += Time::RealDelta() * kExpPerSecond;
        }
        // The last step can pass the target, so the bar is set to it exactly. This also draws the
        // bar when there was nothing to run.
        ShowExp(target, end.maximum);
    }
}

void ArenaNFTSlimeContent::ShowExp(float value, int maximum) {
    // The range is set on each call, as the maximum can change from one level to the next.
    sdEXP->SetRange(0, float(maximum));
    sdEXP->SetValue(value);
    txHPValue->SetText(Format("{0}/{1}", SaturateToInt(value), maximum));
}
