#pragma once

#include "platform/animation/Motion.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Node.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

// The themed widgets that screens are declared with. Each function makes its objects at once and returns the node,
// whose modifiers are in Node.h. A first `Slot` argument binds the widget to a member.
namespace ui {

// Roots: each fills the object it is given.

// A scene's own UI; popups lie on canvases of order 100 and above.
Node Canvas(GameObject& object, int sortingOrder, const Nodes& children);
// A popup that covers the whole screen, or any view that fills its parent.
Node FullScreen(Component& owner, const Nodes& children);
// Makes the owner's object a stack around one node, which is the usual body of a view's `Build`.
Node Content(Component& owner, const Node& content);
// The cream window with its title ribbon; it pops in, and its children form a column.
DialogNode Dialog(Component& owner, Text title, const Nodes& children);
DialogNode Dialog(Component& owner, Slot<::Label> title, const Nodes& children);

// Containers. They fit their content unless they are given a size or told to fill or grow.

Node Stack(const Nodes& children);
Node Row(const Nodes& children);
Node Column(const Nodes& children);
// With 0 columns, as many as fit.
Node Grid(int columns, Vec2 cellSize, const Nodes& children);
// Takes the room that is left along a row or column.
Node Spacer();
// A stack that makes its content the first time it shows: for the pages of a screen that most visits never open.
// Declared, as every node is, while its screen is made, a page that starts hidden is made only when it shows.
Node Later(std::function<Node()> build);
// Columns on a ground: the cream window, a sunken well within it, a white tile, and the dark plate of a HUD.
Node Panel(const Nodes& children);
Node Inset(const Nodes& children);
Node Tile(const Nodes& children);
Node DarkPanel(const Nodes& children);
// A coloured frame with a sky window for the picture and a footer beneath.
Node Card(Tone tone, const Nodes& picture, const Nodes& footer);
// Fills its parent. The content is a column, row or grid.
Node Scroll(const Node& content);
Node HorizontalScroll(const Node& content);

// Texts: dark, dark and wrapping, and white with an outline.

LabelNode Label(Text text);
LabelNode Label(Slot<::Label> slot, Text text = {});
LabelNode Body(Text text);
LabelNode Body(Slot<::Label> slot, Text text = {});
LabelNode Outlined(Text text);
LabelNode Outlined(Slot<::Label> slot, Text text = {});
// A title plate, as on a dialog.
Node Ribbon(const LabelNode& title, Tone tone = Tone::Purple);

// Pictures.

ImageNode Image(Sprite sprite);
ImageNode Image(Slot<::Image> slot, Sprite sprite = {});
ImageNode Icon(Sprite sprite, float size = 64);
// Covers its parent.
ImageNode Backdrop(Sprite sprite);
ImageNode Solid(Color color);
ImageNode Divider();
// A dark veil with round corners that covers its parent, as over a card or picture that is locked.
ImageNode Veil(float alpha = 0.55f);
// The red dot that says there is something new; it pins itself to its parent's top right corner.
Node Dot();
// Turning dots that say something is under way.
Node Spinner(float size = 120);
// A point on which `build` sets up world objects, such as a slime model or particles.
Node Stage(const Template& build);

// Controls.

ButtonNode Button(Text text);
ButtonNode Button(Slot<::Button> slot, Text text = {});
// A square button with an icon.
ButtonNode IconButton(Sprite icon, float size = 96);
ButtonNode CloseButton();
// Any content as a button; the children form a stack.
ButtonNode Tappable(const Nodes& children);
ValueNode<::Toggle> Checkbox(Slot<::Toggle> slot, Text text = {});
ValueNode<::Toggle> Switch(Slot<::Toggle> slot);
ValueNode<::Toggle> Tab(Slot<::Toggle> slot, Text text);
// A toggle with looks of its own; the children lie over both.
ValueNode<::Toggle> Toggle(Slot<::Toggle> slot, const Node& onView, const Node& offView, const Nodes& children = {});
// Lets only one of the toggles within the container be on.
Node OneOf(const Node& container);
// A row of tabs, one of them on.
Node Tabs(const Nodes& tabs);
ValueNode<::Slider> Slider(Slot<::Slider> slot);
// A slider that only shows its value; `Add` a label for a text on it.
ValueNode<::Slider> ProgressBar(Slot<::Slider> slot, Tone tone = Tone::Green);
ValueNode<::Dropdown> Dropdown(Slot<::Dropdown> slot, const std::vector<Text>& options);
ValueNode<::InputField> InputField(Slot<::InputField> slot, Text placeholder = {});
// A dark capsule with an icon and an amount.
Node Pill(Sprite icon, Slot<::Label> amount);

// The kit picture of that kind and tone: `Skin("Button", Tone::Gold)`. Kinds are Button, Card and Bar.
Sprite Skin(std::string_view kind, Tone tone);

// A reusable piece of UI: a component whose `Build` declares its layout.
template <class T, class... Args>
Node View(Args&&... args) {
    const CreationScope scope;
    const Node node = Stack({}).Name("View");
    node.object->Add<T>(std::forward<Args>(args)...).Build();
    return node;
}

// A root object of the scene that carries such a component, as a scene's manager does.
template <class T, class... Args>
T& Root(std::string name, Args&&... args) {
    const CreationScope scope;
    T& component = GameObject::Create(std::move(name)).Add<T>(std::forward<Args>(args)...);
    component.Build();
    return component;
}

}  // namespace ui
