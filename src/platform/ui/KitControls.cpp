/*
 * Builds buttons, toggles, sliders, dropdowns, input fields and pills out of plain nodes. A node
 * is only a pointer to its object, so a part can still be changed or bound after it has gone into
 * a parent. The value controls keep one order: lay out the parts, let `MakeControl` add the
 * component and bind the slot, bind the parts into the component through `slot.ref`, then set the
 * first value or options. Before `MakeControl`, `slot.ref` does not refer to the new component.
 */
#include "platform/ui/Kit.h"

namespace ui {
namespace {

constexpr float kFieldHeight = 84;

// Adds the control to the node's object and binds it.
template <class T>
ValueNode<T> MakeControl(const Node& node, Slot<T> slot) {
    node.object->Add<T>();
    // A slot made from a `Bound` member also renames the object, so a name such as "Toggle" or
    // "Bar" stays only with a plain `Ref`.
    return ValueNode<T>{node}.Bind(slot);
}

ButtonNode Skinned(const Node& node, Tone tone) {
    node.Background(Skin("Button", tone))
        .object->Add<::Button>()
        .SetSkin(Skin("Button", tone), "UI/Kit/ButtonDisabled");
    return {node};
}

}  // namespace

ButtonNode ButtonNode::Tone(::Tone tone) const {
    ::Button& button = Get();
    button.SetSkin(Skin("Button", tone));
    if (button.caption && tone == ::Tone::Cream) {
        button.caption->EditStyle().outlined = false;
        button.caption->SetColor(Palette::Ink);
    }
    return *this;
}

ButtonNode ButtonNode::Small() const {
    // `FontSize` goes through the button's caption, which `Button` binds; `IconButton` and
    // `Tappable` bind none.
    return FontSize(30).Height(78).MinSize(150).Padding(24, 4, 24, 14);
}

ButtonNode ButtonNode::Icon(Sprite sprite, float size) const {
    ui::Icon(sprite, size).Into(*object).object->SetSiblingIndex(0);
    return *this;
}

ButtonNode ButtonNode::Caption(Slot<::Label> slot) const {
    LabelNode{&Get().caption->Host()}.Bind(slot);
    return *this;
}

ButtonNode Button(Text text) {
    const LabelNode caption = Outlined(std::move(text)).Name("Caption");
    const ButtonNode button = Skinned(Row({caption}).Name("Button"), Tone::Green);
    caption.Bind(button.Get().caption);
    // More padding below than above lifts the caption: of the 106 units 82 are left, with their
    // middle at 47, six above the button's own.
    return button.Height(106).MinSize(270).Padding(34, 6, 34, 18).Gap(10);
}

ButtonNode Button(Slot<::Button> slot, Text text) {
    return Button(std::move(text)).Bind(slot);
}

ButtonNode IconButton(Sprite icon, float size) {
    return Skinned(Stack({Icon(icon, size * 0.62f)}).Name("IconButton"), Tone::Cream).Size(size).Padding(0, 0, 0, 10);
}

ButtonNode CloseButton() {
    return Tappable({Icon("UI/Kit/Close", 88)}).Name("btClose").Size(96).Sound("BackClick");
}

ButtonNode Tappable(const Nodes& children) {
    const Node node = Stack(children).Name("Tappable");
    node.object->Add<::Button>();
    return {node};
}

ValueNode<::Toggle> Toggle(Slot<::Toggle> slot, const Node& onView, const Node& offView, const Nodes& children) {
    const auto toggle = MakeControl(Stack({offView, onView}).Name("Toggle"), slot);
    for (const Node& child : children) toggle.Add(child);
    onView.Bind(slot.ref->onView);
    offView.Bind(slot.ref->offView);
    slot.ref->SetOn(false);
    return toggle;
}

ValueNode<::Toggle> Checkbox(Slot<::Toggle> slot, Text text) {
    const auto toggle =
        Toggle(slot, Icon("UI/Kit/CheckOn", 64), Icon("UI/Kit/CheckOff", 64)).Align(Anchor::Left).Gap(16);
    // `Toggle` made a stack, which would lay the text over the picture; a row puts it beside.
    toggle.Style().flow = Flow::Row;
    return text.value.empty() ? toggle : toggle.Add(Label(std::move(text)).Left().Wrap());
}

ValueNode<::Toggle> Switch(Slot<::Toggle> slot) {
    return Toggle(slot, Image("UI/Kit/SwitchOn"), Image("UI/Kit/SwitchOff")).Size(128, 68);
}

ValueNode<::Toggle> Tab(Slot<::Toggle> slot, Text text) {
    const auto face = [](const LabelNode& caption, Sprite ground) {
        return Stack({caption.FontSize(32)}).Background(ground).Padding(26, 4, 26, 14).Fill();
    };
    const Node on = face(Outlined(text), Skin("Button", Tone::Gold));
    return Toggle(slot, on, face(Label(text).Color(Palette::Muted), "UI/Kit/TabOff")).Height(84).Grow();
}

Node OneOf(const Node& container) {
    container.object->Add<ToggleGroup>();
    return container;
}

Node Tabs(const Nodes& tabs) {
    const Node row = OneOf(Row(tabs).Name("Tabs").Gap(12).FillX());
    // `Toggle` leaves its widgets off, so the first is turned on here, once the group exists. `at`
    // throws on an empty list.
    tabs.at(0).object->Require<::Toggle>().SetOn(true, false);
    return row;
}

ValueNode<::Slider> ProgressBar(Slot<::Slider> slot, Tone tone) {
    const ImageNode fill = Image(Skin("Bar", tone)).Name("Fill").Overlay().Margin(9);
    const auto bar = MakeControl(Stack({fill}).Name("Bar").Background("UI/Kit/Pill"), slot);
    fill.Bind(slot.ref->fill);
    // `Slider::SetValue` writes through `fill` without a test, so the fill is bound first. The
    // value is 0 already, so nothing is published, but the fill amount becomes 0.
    slot.ref->SetValue(0);
    return bar.Height(48).FillX().BlockInput(false);
}

ValueNode<::Slider> Slider(Slot<::Slider> slot) {
    const auto slider = ProgressBar(slot).Height(40).Margin(24, 12, 24, 12).BlockInput();
    // The knob is centred on its anchor, so at either end half of its 64 units passes the track:
    // 32 less the fill's margin of 9 is 23, within the slider's margin of 24.
    const ImageNode knob = Icon("UI/Kit/Knob", 64).Name("Handle").At(Anchor::Left).Pivot(Anchor::Center).BlockInput();
    // Binding the handle is what makes the slider take drags.
    knob.Bind(slot.ref->handle).Into(slot.ref->fill->Host());
    return slider;
}

ValueNode<::Dropdown> Dropdown(Slot<::Dropdown> slot, const std::vector<Text>& options) {
    const LabelNode caption = Label("").Name("Caption").FontSize(30).Left().Grow();
    const auto dropdown = MakeControl(Row({caption, Icon("UI/Kit/Chevron", 36)}).Background("UI/Kit/Field"), slot);
    caption.Bind(slot.ref->caption);
    slot.ref->SetOptions(options);
    return dropdown.Size(360, 76).Padding(26, 0).Gap(8);
}

ValueNode<::InputField> InputField(Slot<::InputField> slot, Text placeholder) {
    const LabelNode hint = Label(std::move(placeholder)).Name("Placeholder").Color(Color::Hex(0xA79FC2)).Left().Fill();
    const LabelNode text = Label("").Name("Text").Left().At(Anchor::Left);
    const ImageNode caret = Solid(Palette::Accent).Name("Caret").Size(4, 46).At(Anchor::Left);
    // The inner stack clips, so long text is cut at the padding while the field's background stays
    // whole.
    const auto field = MakeControl(Stack({Stack({hint, text, caret}).Fill().Clip()}).Background("UI/Kit/Field"), slot);
    hint.Bind(slot.ref->placeholder);
    text.Bind(slot.ref->label);
    caret.Bind(slot.ref->caret);
    return field.Height(kFieldHeight).FillX().Padding(28, 6);
}

Node Pill(Sprite icon, Slot<::Label> amount) {
    // The icon is out of the flow with its centre 14 from the left edge, so it spans -25 to 53:
    // the margin of 26 holds what sticks out, and the padding of 60 keeps the amount clear.
    return Row({Icon(icon, 78).At(Anchor::Left, {14, 0}).Pivot(Anchor::Center),
                Label(amount).Color(Palette::White).Right().Grow()})
        .Name("Pill")
        .Background("UI/Kit/Pill")
        .Size(250, 64)
        .Padding(60, 0, 26, 0)
        .Margin(26, 0, 0, 0)
        .Gap(8);
}

}  // namespace ui
