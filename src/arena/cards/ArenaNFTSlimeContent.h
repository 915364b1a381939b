#pragma once

#include <optional>

#include "economy/slime/ExpProgress.h"
#include "economy/slime/SlimeImageSet.h"
#include "platform/animation/Animator.h"

// What a tap on a slime card does.
NAMED_ENUM(UsingPopupBox, None, Arena, TrainingSelect, ArenaLobby, ArenaRanking);

// The card of one NFT slime: `ui::View<ArenaNFTSlimeContent>(Shape::Small, UsingPopupBox::ArenaLobby).Bind(card)`.
// It starts empty, and may be filled again and again.
class ArenaNFTSlimeContent : public Component {
public:
    enum class Shape {
        // `kFullSize`, with the skill and the combat power.
        Full,
        // As `Full`, with an EXP bar for the combat power.
        Result,
        // A framed square with the level, for the rows that show a whole party.
        Small,
        // The bare slime, as large as the room it is given.
        Picture,
    };
    static constexpr Vec2 kFullSize{200, 252};

    explicit ArenaNFTSlimeContent(Shape shape = Shape::Full, UsingPopupBox mode = UsingPopupBox::None)
        : SlimeUsingType(mode), shape_(shape) {}

    void Build();
    void InitData(const ArenaSlimeInfo& slime);
    // Shows what a battle has brought the slime, and runs the EXP bar there.
    void InitData(const ArenaSlimeInfo& before, const ArenaSlimeInfo& after);
    void InitData(const NFTMetaData& slime) { picture_->Init(slime.properties); }
    void InitImgData(const NFTParts& parts) { picture_->Init(parts, int(ENFTSlimeGrade::None)); }
    void EmptySlime();

    // The mark of a slime that the screen has chosen; a fill leaves it as it is.
    void SetSelect(bool select);
    void ReleseSelect() { SetSelect(false); }
    const std::optional<ArenaSlimeInfo>& Slime() const { return myArenaSlimeInfo; }

    UsingPopupBox SlimeUsingType;
    // The card is a slot of the party editor.
    bool TeamArenaContent = false;
    // In the party editor and the training, a tap asks the screen to choose the slime or to drop it.
    Subject<ArenaSlimeInfo> onAdd;
    Subject<ArenaSlimeInfo> onRemove;
    // The party editor's cards also have a button for the slime's details.
    Subject<ArenaSlimeInfo> onDetail;

private:
    ui::Node SmallFace();
    ui::Node FullFace();
    ui::Node SkillMarks();
    void Show(const ArenaSlimeInfo& slime);
    void OnTap();
    void OnSelectForArena(const ArenaSlimeInfo& slime);
    void OnSelectForTraining(const ArenaSlimeInfo& slime);
    void OnClickSlimeView();
    Routine CoolTime(ArenaSlimeInfo before, ArenaSlimeInfo after);
    void ShowExp(float value, int maximum);

    Shape shape_;
    std::optional<ArenaSlimeInfo> myArenaSlimeInfo;
    bool Select = false;
    Task expRun_;

    Ref<SlimeImageSet> picture_;
    Ref<Animator> anim;
    WIDGET(Button, btClickContent);
    WIDGET(GameObject, SlimeOn);
    WIDGET(GameObject, SlimeOff);
    WIDGET(Label, level);
    WIDGET(GameObject, objLoan);
    Ref<Image> grade;
    // The rest is on the two large shapes only.
    WIDGET(Image, imgClass);
    WIDGET(Image, imgSkill);
    WIDGET(Label, txSkillLevel);
    WIDGET(GameObject, SkillNone);
    WIDGET(GameObject, SkillMax);
    WIDGET(GameObject, objSelect);
    WIDGET(GameObject, objExpired);
    WIDGET(Button, btDetailInfo);
    WIDGET(Label, txCp);
    WIDGET(Slider, sdEXP);
    WIDGET(Label, txHPValue);
};
