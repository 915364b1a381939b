/*
 * Builds the widget tree of a slime card for each of its shapes. Build returns early with the bare
 * picture, or else lays an empty face and a filled face in one tappable area and ends by putting
 * the card in its empty state. SmallFace and FullFace bind the members that later fills write to,
 * so Build has to run before a fill, and the shape decides which members are bound.
 */
#include "arena/cards/ArenaNFTSlimeContent.h"
#include "strings/Arena.h"
#include "strings/Nft.h"

namespace {

constexpr float kSmallSide = 132;

// The graph is static, so it is built on the first call and shared by the cards that use it. Both
// tracks of "Active" start and end at scale 1 and rotation 0, so the return to "Idle" makes no
// jump.
const AnimatorGraph& LevelUpGraph() {
    static const AnimatorGraph graph(
        {Clip("Idle", 1).Loop(), Clip("Active", 0.7f)
                                     .Track("", Property::Scale, {{0, 1}, {0.25f, 1.14f}, {0.6f, 0.97f}, {1, 1}})
                                     .Track("", Property::Rotation, {{0, 0}, {0.2f, 5}, {0.5f, -4}, {1, 0}})
                                     .Then("Idle")},
        {Transition::OnTrigger("Active", "Active")});
    return graph;
}

ui::Node EmptyFace() {
    return ui::Image("UI/Kit/Round").Stretch().Color(Palette::Ink.WithAlpha(0.16f)).Fill();
}

}  // namespace

void ArenaNFTSlimeContent::Build() {
    // This shape returns before the tap area and the faces are made, so picture_ is the only
    // widget bound in it; level, grade and btClickContent stay unbound.
    if (shape_ == Shape::Picture) {
        ui::FullScreen(*this, {ui::View<SlimeImageSet>(SlimeImageSet::Style{.background = false}).Bind(picture_)});
        return;
    }
    const bool small = shape_ == Shape::Small;
    const ui::Node empty = EmptyFace().Bind(SlimeOff);
    if (!small) empty.Add(ui::Icon("UI/Icon/Plus", 72).Color(Palette::White.WithAlpha(0.7f)));
    const ui::Node face = (small ? SmallFace() : FullFace()).Bind(SlimeOn).Fill();
    const Vec2 size = small ? Vec2{kSmallSide, kSmallSide} : kFullSize;
    // Both faces lie inside the one tap area, so OnTap is wired for an empty card as well as for a
    // filled one.
    ui::Content(*this, ui::Tappable({empty, face})
                           .Bind(btClickContent)
                           .OnClick(this, &ArenaNFTSlimeContent::OnTap)
                           .Size(size.x, size.y))
        .Name("SlimeCard");
    // The animator sits on the filled face, so its scale and rotation leave the empty face alone.
    // In the other shapes anim stays unset.
    if (shape_ == Shape::Result) anim = face.object->Add<Animator>(LevelUpGraph());
    EmptySlime();
}

// Here grade is a frame laid over the picture, while FullFace binds the same member to the card's
// background.
ui::Node ArenaNFTSlimeContent::SmallFace() {
    return ui::Stack({
        ui::View<SlimeImageSet>().Bind(picture_).Margin(9),
        ui::Image(grade).Overlay(),
        ui::Outlined(level).FontSize(24).At(Anchor::BottomLeft, {10, 2}),
        ui::Icon("UI/Icon/Clock", 38).Bind(objLoan).At(Anchor::TopRight, {4, -4}),
    });
}

ui::Node ArenaNFTSlimeContent::FullFace() {
    // Only one footer is made: Result binds sdEXP and txHPValue and leaves txCp unbound, Full does
    // the reverse.
    const ui::Node footer = shape_ == Shape::Result
                                ? ui::Node(ui::ProgressBar(sdEXP, Tone::Gold).Add(ui::Outlined(txHPValue).FontSize(22)))
                                : ui::Row({ui::Icon("UI/Icon/Sword", 36), ui::Outlined(txCp).FontSize(30)}).Gap(2);
    const ui::Node window = ui::Stack({
        ui::View<SlimeImageSet>(SlimeImageSet::Style{.breathes = true}).Bind(picture_),
        ui::Outlined(level).FontSize(26).At(Anchor::BottomLeft, {2, 4}),
        SkillMarks().At(Anchor::BottomRight, {6, 4}),
    });
    const ui::Node expired = ui::Image("UI/Kit/Round")
                                 .Stretch()
                                 .Color(Palette::Ink.WithAlpha(0.6f))
                                 .Add(ui::Outlined(Str::RentalExpired).FontSize(32).Color(Palette::Coral));
    // The window takes what the footer leaves: of the 252 height, 15 and 14 go to padding, 46 to
    // the footer and 6 to the gap, so 171 remain against a width of 170, nearly a square. Overlaid
    // and anchored children take no share of the column.
    return ui::Column({
                          window.Fill(),
                          footer.Height(46),
                          expired.Bind(objExpired).Overlay().Padding(10),
                          ui::Image("UI/Kit/Highlight")
                              .Bind(objSelect)
                              .Overlay()
                              .Margin(-7)
                              .Add(ui::Icon("UI/Kit/CheckOn", 54).At(Anchor::Top, {0, -6}))
                              .Hidden(),
                          ui::Image(imgClass).Size(50).At(Anchor::TopLeft, {2, 2}),
                          ui::Icon("UI/Icon/Clock", 42).Bind(objLoan).At(Anchor::TopLeft, {6, 54}),
                          ui::Tappable({ui::Icon("UI/Icon/Info", 52)})
                              .Bind(btDetailInfo)
                              .OnClick(this, &ArenaNFTSlimeContent::OnClickSlimeView)
                              .Size(68)
                              .At(Anchor::TopRight, {6, -6}),
                      })
        .Background(ui::Skin("Card", Tone::Muted))
        .Bind(grade)
        .Padding(15, 15, 15, 14)
        .Gap(6);
}

ui::Node ArenaNFTSlimeContent::SkillMarks() {
    // txSkillLevel and SkillNone share the bottom anchor, so showing both would print one over the
    // other.
    return ui::Stack({
        ui::Image(imgSkill).Size(54).Margin(0, 0, 0, 10),
        ui::Outlined(txSkillLevel).FontSize(20).At(Anchor::Bottom),
        ui::Outlined(Str::ArenaSkillMax).Bind(SkillMax).FontSize(18).Color(Palette::Gold).At(Anchor::Top, {0, -16}),
        ui::Outlined("-").Bind(SkillNone).FontSize(20).At(Anchor::Bottom),
    });
}
