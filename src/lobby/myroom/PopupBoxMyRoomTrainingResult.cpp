/*
 * Fills up to five prepared tiles with the outcome of a training, one per slime, and plays a
 * sound. Build creates all tiles hidden, since the number of results is not known until OnStart
 * reads the popup's parameter. Fill then reveals a tile and picks one of two displays: the new
 * level with a star, or the current level with a progress bar. Both displays exist in each tile,
 * and Fill switches their parts on and off.
 */
#include "lobby/myroom/PopupBoxMyRoomTrainingResult.h"

#include "arena/cards/ArenaNFTSlimeContent.h"
#include "backend/TitleData.h"
#include "core/audio/AudioManager.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "strings/Common.h"
#include "strings/MyRoom.h"

void PopupBoxMyRoomTrainingResult::Build() {
    ui::Nodes rows;
    for (int i = 0; i < kRows; ++i) {
        TrainingResultObj& row = rows_.emplace_back();
        // The star with its caption is bound as one object and the new level is a label of its
        // own, so Fill has to switch both.
        const ui::Node levelUp =
            ui::Column({ui::Column({ui::Icon("UI/Icon/Star", 64), ui::Outlined(Str::TrainingLevelUp).FontSize(30)})
                            .Gap(0)
                            .Bind(row.imgSkillUp),
                        ui::Outlined(row.txSkillLvUp).FontSize(36).Color(Palette::Gold)})
                .Gap(0);
        const ui::Node bar = ui::ProgressBar(row.SkillSlider, Tone::Blue)
                                 .Height(36)
                                 .Width(230)
                                 .Add(ui::Outlined(row.txSkillPercent).FontSize(22));
        rows.push_back(ui::Tile({
                                    ui::View<ArenaNFTSlimeContent>(ArenaNFTSlimeContent::Shape::Picture)
                                        .Bind(row.imgSlime)
                                        .Size(200, 200),
                                    ui::Label(row.txSkillLv).FontSize(32),
                                    levelUp,
                                    bar,
                                })
                           .Bind(row.Result)
                           .Name("Result" + std::to_string(i))
                           .Gap(8)
                           .Padding(16)
                           .Size(270, 420)
                           .Hidden());
    }
    ui::Dialog(*this, Str::TrainingResultTitle,
               {ui::Row(rows).Gap(20), ui::Button(Str::Yes).Name("btClose").Width(300).OnClick(
                                           this, &PopupBoxMyRoomTrainingResult::OnClickClose)})
        .OnClose(this, &PopupBoxMyRoomTrainingResult::OnClickClose);
}

// Without training info every tile stays hidden and no sound plays. The dialog still opens and can
// be closed as usual.
void PopupBoxMyRoomTrainingResult::OnStart() {
    const auto& next = param->TrainingList.NextTrainingInfo;
    if (!next) return;
    for (size_t i = 0; i < next->TrainingData.size(); ++i) {
        // Seven entries would fill the five tiles, log one error at the sixth and end the loop.
        // With fewer entries than tiles, the rest keep the hidden state from Build.
        if (i >= rows_.size()) {
            Log::Error("A training result has more slimes than rows");
            break;
        }
        Fill(rows_[i], next->TrainingData[i]);
    }
    AudioManager::Ins().PlaySFX(PAudioSFX::Coin);
}

// An entry holds the level that the skill had and its EXP in all; it has risen when the EXP reaches the next level.
void PopupBoxMyRoomTrainingResult::Fill(TrainingResultObj& row, const PTrainingData& entry) {
    row.Result->SetActive(true);
    // An entry whose uid has no metadata still gets its tile and skill figures, only its picture
    // is not set.
    if (const NFTMetaData* nft = FindMetaData(TitleTable<NFTMetaData>(), entry.uid)) row.imgSlime->InitData(*nft);
    const SkillTable& skills = TitleTable<Skill>();
    const Skill* current = FindSkill(skills, entry.Skill.SkillID, entry.Skill.SkillLv);
    const Skill* next = FindSkill(skills, entry.Skill.SkillID, entry.Skill.SkillLv + 1);
    // The row found for the next level must be exactly one above the entry's level, because the
    // threshold and the bar are measured against it. Otherwise next is cleared, which rules out a
    // level-up and hides the bar and its text, leaving only the plain level.
    if (!current || !next || next->SkillLv != entry.Skill.SkillLv + 1) {
        Log::Error("Skill {0} has no row above level {1}", entry.Skill.SkillID, entry.Skill.SkillLv);
        next = nullptr;
    }
    // For an entry at level 3 whose level 4 row needs 500, an EXP of 500 already counts as risen
    // and shows "LV.4". An EXP of 480 shows "LV.3" with "480/500" on the bar.
    const bool levelUp = next && entry.Skill.NeedEXP >= next->NeedEXP;
    row.txSkillLv->Host().SetActive(!levelUp);
    row.txSkillLvUp->Host().SetActive(levelUp);
    row.imgSkillUp->SetActive(levelUp);
    row.txSkillPercent->Host().SetActive(!levelUp && next);
    row.SkillSlider->Host().SetActive(!levelUp && next);
    if (levelUp) {
        row.txSkillLvUp->SetText(Format("LV.{0}", entry.Skill.SkillLv + 1));
        return;
    }
    row.txSkillLv->SetText(Format("LV.{0}", entry.Skill.SkillLv));
    if (!next) return;
    // The EXP in all against what the next level needs, as the level-up test reads them.
    row.txSkillPercent->SetText(Format("{0}/{1}", entry.Skill.NeedEXP, next->NeedEXP));
    row.SkillSlider->SetRange(0, float(int(next->NeedEXP)));
    row.SkillSlider->SetValue(float(int(entry.Skill.NeedEXP)));
}
