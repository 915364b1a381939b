/*
 * Builds the scene in which slimes are put together from parts. The mixer component is made first
 * and given its frames and templates, because the panels read from it and their buttons call it.
 * The panels then hand it the objects it works on: the anchors of one large slime and a list of
 * small ones. Templates are found by trying ids, so a new picture within the range needs no change
 * here.
 */
#include "economy/slime/SlimeLook.h"
#include "effects/scenes/ToolScenes.h"
#include "effects/tools/Art_Slime_Mix.h"
#include "platform/ui/Kit.h"

namespace {

using Mix = Art_Slime_Mix;

constexpr int kMoreSlimes = 18;
constexpr int kHighestPartId = 9999;
// Indexed by Mix::Part, so the order must follow that enum; a swapped pair would give a slot the
// templates and label of another part.
constexpr std::array kSlotParts{SlimePart::Acc,   SlimePart::Head, SlimePart::Eye,
                                SlimePart::Mouth, SlimePart::Body, SlimePart::Foot};

// Every picture that the game has for the part. A slime may also go without a hat or an accessory.
std::vector<Prefab> TemplatesOf(SlimePart part) {
    std::vector<Prefab> templates;
    for (int id = 1; id <= kHighestPartId; ++id) {
        // The same id is given for all six parts, so it is the one tried whichever part is asked
        // for.
        const Sprite sprite = SlimeLook::PartSprite(part, {id, id, id, id, id, id});
        // Ids may have gaps, so a missing picture skips one id and does not end the search.
        if (!sprite) continue;
        // The sprite and the part are captured by value, because the template is called after this
        // loop has moved on.
        templates.push_back({Split(sprite.Path(), '/').back(),
                             [=](GameObject& object) { object.Add<SpriteRenderer>(sprite, int(part)); }});
    }
    if (part == SlimePart::Acc || part == SlimePart::Head) templates.emplace_back();
    return templates;
}

void AddAnchors(GameObject& slime, float scale) {
    // The drop grows with the size: -2.09 at a scale of 1.9 and -0.66 at 0.6.
    slime.localPosition.y = -1.1f * scale;
    slime.localScale = Vec3::All(scale);
    // Children are added in kChildOrder and not in slot order; MainPanel relies on this when it
    // matches them by index.
    for (const Mix::Part part : Mix::kChildOrder) slime.AddChild(EnumName(kSlotParts[part]));
    Motion::Squish(slime, 1.6f, 0.02f);
}

// The arrows step one slot, and the text between them shows that slot's label. Widget names come
// from the enum name, so a part called Head gets ButtonHead_L, headText and ButtonHead_R.
ui::Node SlotRow(Mix& mix, Mix::Part part) {
    const std::string name = EnumName(kSlotParts[part]);
    return ui::Row({
                       ui::Label(name).Left().Width(140),
                       ui::IconButton("UI/Icon/Back", 84)
                           .Name("Button" + name + "_L")
                           .OnClick(&mix, [&mix, part] { mix.Button_L(part); }),
                       ui::DarkPanel({ui::Label(mix.slots[part].label).Name(ToLower(name) + "Text")}).Grow(),
                       ui::IconButton("UI/Icon/Next", 84)
                           .Name("Button" + name + "_R")
                           .OnClick(&mix, [&mix, part] { mix.Button_R(part); }),
                   })
        .FillX();
}

ui::Node MainPanel(Mix& mix) {
    const ui::Node preview = ui::Stage([&mix](GameObject& stage) {
        mix.frame = AddSprite(stage, "Frame", mix.framesImages[0], {}, 0, SortingLayer::Background);
        mix.frame->size = Vec2{6.6f, 6.8f};
        GameObject& slime = stage.AddChild("Slime");
        AddAnchors(slime, 1.9f);
        // Child i was made for slot kChildOrder[i], so the anchors land in the right slots
        // whatever that order is.
        for (size_t i = 0; i < Mix::kChildOrder.size(); ++i)
            mix.slots[Mix::kChildOrder[i]].anchor = slime.Children()[i];
    });
    const ui::Node controls = ui::Column({}).Gap(12).Grow();
    for (int part = 0; part < Mix::PartCount; ++part) controls.Add(SlotRow(mix, Mix::Part(part)));
    controls.Add(
        ui::Row(
            {
                ui::Label("Q also rolls a frame and a name").Muted().Grow(),
                ui::Button("Random").Name("ButtonRandomMix").Icon("UI/Icon/Dice").OnClick(&mix, &Mix::ButtonRandomMix),
            })
            .FillX());
    return ui::Row({preview.Width(700), controls}).Gap(50).Fill().Bind(mix.pannelModeCorrect);
}

ui::Node MorePanel(Mix& mix) {
    ui::Nodes cells;
    for (int i = 0; i < kMoreSlimes; ++i) {
        // Here the stage object itself serves as the slime, so the anchors hang directly below it.
        cells.push_back(ui::Stage([&mix](GameObject& slime) {
                            AddAnchors(slime, 0.6f);
                            mix.moreSlimes.emplace_back(slime);
                        }).Background("UI/Kit/CardWindow"));
    }
    return ui::Column({
                          ui::Grid(6, {240, 184}, cells).Gap(12),
                          ui::Button("Combine all")
                              .Name("ButtonAllCombine")
                              .Icon("UI/Icon/Dice")
                              .OnClick(&mix, &Mix::ButtonAllCombine),
                      })
        .Fill()
        .Bind(mix.pannelModeMore)
        .Hidden();
}

}  // namespace

void BuildArtMixerScene() {
    Mix& mix = GameObject::Create("Art_Slime_Mix").Add<Mix>();
    // MainPanel takes the first of these as the starting frame, so the list must be filled before
    // the canvas is built.
    mix.framesImages = {ui::Skin("Card", Tone::Blue), ui::Skin("Card", Tone::Gold)};
    for (int part = 0; part < Mix::PartCount; ++part) mix.slots[part].templates = TemplatesOf(kSlotParts[part]);

    // The callbacks below keep a reference to the mixer component, which lives on its own object
    // and outlasts this function.
    ui::Canvas(GameObject::Create("Canvas"), 0,
               {ui::Backdrop("UI/Title/Backdrop"), ui::Stack({}).Fill().With([&mix](GameObject& window) {
                    ui::Dialog(Box::Of(window), "Slime part mixer",
                               {
                                   ui::Row({
                                               ui::Button("One slime")
                                                   .Name("ButtonModeCorrect")
                                                   .Tone(Tone::Blue)
                                                   .Small()
                                                   .OnClick(&mix, &Mix::ButtonModeCorrect),
                                               ui::Button("Many slimes")
                                                   .Name("ButtonModeMore")
                                                   .Tone(Tone::Blue)
                                                   .Small()
                                                   .OnClick(&mix, &Mix::ButtonModeMore),
                                               ui::Spacer(),
                                               ui::Label("Combinations").Muted(),
                                               ui::Label(mix.numberOfCasesText).Name("numberOfCasesText"),
                                           })
                                       .FillX(),
                                   MainPanel(mix),
                                   MorePanel(mix),
                               })
                        .Large()
                        .Padding(56, 60, 56, 56)
                        .Gap(16);
                })});
}
