/*
 * Builds UI trees from nested calls: a builder sets up an object and returns a node that points at
 * it. Containers receive finished children and take them in through Adopt, so a tree grows from
 * the leaves up. Chained calls change the same object, so a caller can override the defaults given
 * here. Canvas, FullScreen, Content and the dialogs turn an existing object into the container
 * instead of creating one for that.
 */
#include "platform/ui/Kit.h"

#include "platform/base/Format.h"

namespace ui {
namespace {

constexpr float kGap = 20;

Node Adopt(GameObject& object, const Nodes& children) {
    Box::Of(object);
    for (const Node& child : children) child.Into(object);
    return NodeBase{&object};
}

Node Container(const char* name, Flow flow, const Nodes& children) {
    const Node node = Adopt(GameObject::Create(name), children).Gap(kGap);
    node.Style().flow = flow;
    return node;
}

// The viewport and the content stay separate objects: the content may overflow along the scrolled
// axis, 0 for horizontal and 1 for vertical, and ScrollArea is given references to the content and
// the thumb.
Node ScrollAlong(bool horizontal, const Node& content) {
    const Node viewport = Stack({content}).Name("Scroll").Fill();
    ScrollArea& area = viewport.object->Add<ScrollArea>(horizontal);
    content.At(Anchor::TopLeft).Fill().Bind(area.content);
    BoxStyle& style = content.Style();
    style.overflows[horizontal ? 0 : 1] = true;
    // Centred content moves to the start of the scrolled axis; another alignment chosen by the
    // caller stays.
    if (style.align == Anchor::Center) style.align = horizontal ? Anchor::Left : Anchor::Top;
    const Vec2 corner = horizontal ? Anchor::BottomLeft : Anchor::TopRight;
    return viewport.Add(Image("UI/Kit/Thumb").Name("Thumb").Size(10).At(corner).Bind(area.thumb).Hidden());
}

DialogNode Window(Component& owner, const LabelNode& title, const Nodes& children) {
    const Node window = Panel(children).Name("Window").Padding(56, 92, 56, 56).Gap(28).MinSize(760).MaxWidth(1120);
    // Added after the children, the ribbon is drawn over them, with its centre on the anchor
    // point.
    window.Offset({0, 20}).Add(Ribbon(title).At(Anchor::Top, {0, 4}).Pivot(Anchor::Center));
    Motion::PopIn(*window.object);
    FullScreen(owner, {window}).Padding(40, 60);
    // The window is returned, not the full-screen object, since Tone searches it for the ribbon
    // and AddCloseButton hangs the button on it.
    return {window};
}

}  // namespace

// A second call swaps the sprite of the image already there and leaves its fit alone. The leading
// :: picks the component, as ui::Image is a builder.
void NodeBase::SetBackground(Sprite sprite) const {
    ::Image* image = object->Get<::Image>();
    (image ? *image : object->Add<::Image>(Sprite(), ::Image::Fit::Stretch)).SetSprite(sprite);
}

DialogNode DialogNode::Tone(::Tone tone) const {
    object->FindChild("Ribbon")->Require<::Image>().SetSprite(Skin("Button", tone));
    return *this;
}

ButtonNode DialogNode::AddCloseButton() const {
    return CloseButton().At(Anchor::TopRight, {-20, 20}).Pivot(Anchor::Center).Into(*object);
}

Sprite Skin(std::string_view kind, Tone tone) {
    return Format("UI/Kit/{0}{1}", kind, tone);
}

Node Canvas(GameObject& object, int sortingOrder, const Nodes& children) {
    object.Add<::Canvas>(sortingOrder);
    return Adopt(object, children);
}

Node FullScreen(Component& owner, const Nodes& children) {
    return Adopt(owner.Host(), children).Fill();
}

Node Content(Component& owner, const Node& content) {
    const BoxStyle& style = content.Style();
    const Node root = Adopt(owner.Host(), {content}).Size(style.size.x, style.size.y);
    // The view takes over the content's wishes, so that whoever places it can still change them.
    root.Style().fills = style.fills;
    // Comes last, because `style` refers to the content's own style, which Fill changes. Content
    // of 400 by 300 gives a root of that size, which the content then fills.
    content.Fill();
    return root;
}

DialogNode Dialog(Component& owner, Text title, const Nodes& children) {
    return Window(owner, Outlined(std::move(title)).Name("title"), children);
}

DialogNode Dialog(Component& owner, Slot<::Label> title, const Nodes& children) {
    return Window(owner, Outlined(title), children);
}

Node Stack(const Nodes& children) {
    return Container("Stack", Flow::Stack, children);
}

namespace {

// Holds a builder until its object is enabled, then puts the result in as a child that fills it.
class BuiltWhenShown : public Component {
public:
    explicit BuiltWhenShown(std::function<Node()> build) : build_(std::move(build)) {}

protected:
    void OnEnable() override {
        // The builder is taken out before it runs, so being enabled again builds nothing more.
        if (build_) std::exchange(build_, {})().Fill().Into(Host());
    }

private:
    std::function<Node()> build_;
};

}  // namespace

// Whatever the builder captures has to outlive the wait, which can last long after this call
// returns.
Node Later(std::function<Node()> build) {
    const Node node = Stack({}).Name("Later");
    node.object->Add<BuiltWhenShown>(std::move(build));
    return node;
}

Node Row(const Nodes& children) {
    return Container("Row", Flow::Row, children);
}

Node Column(const Nodes& children) {
    return Container("Column", Flow::Column, children);
}

Node Grid(int columns, Vec2 cellSize, const Nodes& children) {
    const Node grid = Container("Grid", Flow::Grid, children);
    grid.Style().columns = columns;
    grid.Style().cellSize = cellSize;
    return grid;
}

Node Spacer() {
    return Stack({}).Name("Spacer").Grow();
}

// Blocks input so that a tap between its children does not reach what lies behind; Inset and Tile
// do not.
Node Panel(const Nodes& children) {
    return Column(children).Name("Panel").Background("UI/Kit/Panel").Padding(36, 32, 36, 44).BlockInput();
}

Node Inset(const Nodes& children) {
    return Column(children).Name("Inset").Background("UI/Kit/Inset").Padding(20);
}

Node Tile(const Nodes& children) {
    return Column(children).Name("Tile").Background("UI/Kit/Tile").Padding(22, 16, 22, 22).Gap(8);
}

Node DarkPanel(const Nodes& children) {
    return Column(children).Name("DarkPanel").Background("UI/Kit/DarkPanel").Padding(30, 16).Gap(8).BlockInput();
}

Node Card(Tone tone, const Nodes& picture, const Nodes& footer) {
    return Column({Stack(picture).Name("Picture").Background("UI/Kit/CardWindow").Padding(8).Fill(),
                   Column(footer).Name("Footer").Gap(2).FillX()})
        .Name("Card")
        .Background(Skin("Card", tone))
        .Padding(16)
        .Gap(8);
}

Node Scroll(const Node& content) {
    return ScrollAlong(false, content);
}

Node HorizontalScroll(const Node& content) {
    return ScrollAlong(true, content);
}

// Ink and 34 are starting values, which Body and Outlined partly override by calling the setters
// again.
LabelNode Label(Text text) {
    GameObject& object = GameObject::Create("Label");
    object.Add<::Label>().SetText(std::move(text));
    return LabelNode{&object}.Color(Palette::Ink).FontSize(34);
}

LabelNode Label(Slot<::Label> slot, Text text) {
    return Label(std::move(text)).Bind(slot);
}

LabelNode Body(Text text) {
    return Label(std::move(text)).Wrap().FontSize(38);
}

LabelNode Body(Slot<::Label> slot, Text text) {
    return Body(std::move(text)).Bind(slot);
}

LabelNode Outlined(Text text) {
    const LabelNode label = Label(std::move(text)).Color(Palette::White).FontSize(38);
    label.Get().EditStyle().outlined = true;
    return label;
}

LabelNode Outlined(Slot<::Label> slot, Text text) {
    return Outlined(std::move(text)).Bind(slot);
}

// DialogNode::Tone finds this object by the name "Ribbon" and swaps its image, so the two have to
// change together. The title's own font size is replaced.
Node Ribbon(const LabelNode& title, Tone tone) {
    return Stack({title.FontSize(44)})
        .Name("Ribbon")
        .Background(Skin("Button", tone))
        .Padding(56, 6, 56, 18)
        .Height(102)
        .MinSize(360)
        .MaxWidth(640)
        .BlockInput();
}

ImageNode Image(Sprite sprite) {
    GameObject& object = GameObject::Create("Image");
    object.Add<::Image>(sprite);
    return {&object};
}

ImageNode Image(Slot<::Image> slot, Sprite sprite) {
    return Image(sprite).Bind(slot);
}

ImageNode Icon(Sprite sprite, float size) {
    return Image(sprite).Name("Icon").Size(size);
}

// Cover does not shrink the sprite: 400 by 200 in a box of 300 by 100 keeps its size and
// overhangs.
ImageNode Backdrop(Sprite sprite) {
    const ImageNode image = Image(sprite).Name("Backdrop").Overlay();
    image.Get().fit = ::Image::Fit::Cover;
    return image;
}

// Without Fit::Solid nothing would show, since Image::Draw stops at an empty sprite.
ImageNode Solid(Color color) {
    const ImageNode image = Image(Sprite()).Color(color);
    image.Get().fit = ::Image::Fit::Solid;
    return image;
}

ImageNode Divider() {
    return Solid(Palette::Ink.WithAlpha(0.14f)).Name("Divider").FillX().Height(3);
}

// As a picture and not a Solid, it gets 0 from Image::Darkening and is drawn like other graphics.
ImageNode Veil(float alpha) {
    return Image("UI/Kit/Round").Name("Veil").Stretch().Color(Palette::Ink.WithAlpha(alpha)).Overlay();
}

Node Dot() {
    const Node dot = Icon("UI/Kit/Dot", 38).Name("Dot").At(Anchor::TopRight, {-10, 10}).Pivot(Anchor::Center);
    Motion::Pulse(*dot.object, 0.15f);
    return dot;
}

Node Spinner(float size) {
    const Node spinner = Icon("UI/Kit/Spinner", size).Name("Spinner");
    Motion::Spin(*spinner.object, 1.1f);
    return spinner;
}

// The stage brings the box that layout places; a model without a box of its own follows the
// stage's centre.
Node Stage(const Template& build) {
    const Node stage = Stack({}).Name("Stage");
    GameObject::Create("Model", build, stage.object);
    return stage;
}

}  // namespace ui
