/*
 * Builds the scene in which test models are added, scattered and repainted. BuildModelTestScene
 * gives the manager its parent object and its prefab, copies the first models, and lays out the
 * panel whose buttons call the manager. BuildEyedropper makes a second panel, which stays hidden
 * until the manager's ColorPopupOn shows it. Both tools work on the same parent object, so a
 * picked colour reaches every model that stands there when the popup closes.
 */
#include "economy/slime/SlimeLook.h"
#include "effects/components/CameraEffects.h"
#include "effects/scenes/ToolScenes.h"
#include "effects/tools/ColorSelect.h"
#include "effects/tools/ObjectText_Manager.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Kit.h"

namespace {

using Manager = ObjectText_Manager;

constexpr int kFirstModels = 5;
constexpr float kPanelWidth = 560;

// A white slime, which takes any paint. The eyes come last and stay as they are.
void BuildModel(GameObject& model) {
    constexpr NFTParts kParts{.body = 5001, .eye = 1, .mouth = 1, .foot = 1, .head = 1, .acc = 1};
    model.localScale = Vec3::All(0.6f);
    model.Add<SortingGroup>();
    // The list sets the order of the children, and ColorSelect relies on it: it repaints children
    // 0 to 4, here Body to Mouth, and leaves child 5, the eyes. The drawing order is separate and
    // comes from the enum value passed to AddSprite.
    for (const SlimePart part :
         {SlimePart::Body, SlimePart::Foot, SlimePart::Head, SlimePart::Acc, SlimePart::Mouth, SlimePart::Eye}) {
        AddSprite(model, EnumName(part), SlimeLook::PartSprite(part, kParts), {}, int(part));
    }
    Motion::Squish(model);
}

GameObject& BuildEyedropper(GameObject& models) {
    GameObject& panel = GameObject::Create("ColorChange_Popup");
    ColorSelect& select = panel.Add<ColorSelect>();
    select.gameobj = models;
    const SpriteRenderer& palette =
        AddSprite(panel, "Color_Image", "UI/Tools/Palette", {0, 2.6f}, 0, SortingLayer::Overlay);
    // ColorSelect compares the object under the pointer with this one, so the collider must sit on
    // the palette itself. Its size is the sprite's in world units: at 100 pixels a unit, 400
    // pixels would give 4 units.
    select.Color_Image = palette.Host();
    select.Color_Image->Add<Collider>(Vec3::From(palette.sprite.Size() / kPixelsPerUnit, 0.1f));
    ui::Canvas(panel.AddChild("Canvas"), 1,
               {ui::Panel({
                              ui::Label("Pick a colour of the palette"),
                              ui::Inset({ui::Image(select.selectColor_Image, "UI/Kit/Round").Size(240, 120)}),
                              ui::Body(select.selectColor_Text).Name("selectColor_Text").FontSize(28).Height(120),
                              ui::Button("Paint").Name("ClosePopup").OnClick(&select, &ColorSelect::ClosePopup),
                          })
                    .Width(kPanelWidth)
                    .At(Anchor::Right, {-40, 0})});
    // Canvas and palette are both children of the panel, so this one switch hides or shows them
    // together.
    panel.SetActive(false);
    return panel;
}

// Makes one button for each step of a count. The name "CreateObject" with the sign "+" gives "+1",
// "+10" and "+100", named CreateObject1, CreateObject10 and CreateObject100.
ui::Node CountButtons(Manager& manager, const char* name, const char* sign, Tone tone, void (Manager::*change)(int)) {
    ui::Nodes buttons;
    for (const int count : {1, 10, 100}) {
        // The click comes long after the loop has ended, so the method pointer and the count are
        // captured by value. The manager is captured by reference and must outlive the buttons.
        buttons.push_back(ui::Button(Format("{0}{1}", sign, count))
                              .Name(Format("{0}{1}", name, count))
                              .Tone(tone)
                              .Small()
                              .OnClick(&manager, [&manager, change, count] { (manager.*change)(count); }));
    }
    return ui::Row(buttons).Gap(10);
}

}  // namespace

void BuildModelTestScene() {
    Camera::CreateMain().Host().Add<CamaraScape>();
    GameObject::Create("Backdrop")
        .Add<SpriteRenderer>("UI/Title/Backdrop", 0, SortingLayer::Background)
        .Host()
        .localPosition.y = 1.6f;

    Manager& manager = GameObject::Create("ObjectText_Manager").Add<Manager>();
    manager.gameobj = GameObject::Create("Models");
    manager.Pf_ModelOnlyTest = {"Pf_ModelOnlyTest", BuildModel};
    // These copies get no place here, as the manager's OnStart scatters the children it finds. The
    // parent and the prefab must be set before this line.
    for (int i = 0; i < kFirstModels; ++i) manager.Pf_ModelOnlyTest.CopyAt(*manager.gameobj, manager.gameobj.Get());
    manager.ColorChange_Popup = BuildEyedropper(*manager.gameobj);

    Ref<Toggle> move;
    // The two labels are built into the manager's own references. OnStart writes the count, so
    // they must be filled before it runs.
    ui::Canvas(GameObject::Create("Canvas"), 0,
               {ui::Panel({
                              ui::Ribbon(ui::Outlined("Model test")),
                              ui::Label(manager.ObjectCount_Text).Name("ObjectCount_Text"),
                              CountButtons(manager, "CreateObject", "+", Tone::Green, &Manager::CreateObject),
                              CountButtons(manager, "DestroyObject", "-", Tone::Red, &Manager::DestroyObject),
                              ui::Checkbox(move, "Move about").Name("MoveOn").OnChange(&manager, &Manager::MoveOn),
                              ui::Divider(),
                              ui::Button("Frame rate")
                                  .Name("FPSButton")
                                  .Tone(Tone::Blue)
                                  .FillX()
                                  .OnClick(&manager, &Manager::FPSButton),
                              ui::Label(manager.FPS_Text).Name("FPS_Text"),
                              ui::Button("Colour")
                                  .Name("ColorPopupOn")
                                  .Tone(Tone::Purple)
                                  .FillX()
                                  .OnClick(&manager, &Manager::ColorPopupOn),
                          })
                    .Width(kPanelWidth)
                    .At(Anchor::Left, {40, 0})});
}
