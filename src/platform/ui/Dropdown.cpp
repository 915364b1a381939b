/*
 * Keeps the options with a chosen index, and on a tap builds a temporary canvas of rows below or
 * above the box. A tap on a row folds that canvas and hands its index to SetValue, which updates
 * the caption and publishes a real change. A tap outside the list just folds it.
 */
#include "platform/ui/Dropdown.h"

#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/Kit.h"

namespace {

constexpr int kListOrder = 800;
constexpr float kOptionHeight = 64;
constexpr int kMostOptionsInView = 8;

}  // namespace

void Dropdown::SetOptions(const std::vector<ui::Text>& options) {
    options_ = options;
    // An index that still fits is kept, else the first is taken; an empty list leaves value and
    // caption as they were.
    SetValue(IsIndexOf(options_, value_) ? value_ : 0, false);
}

void Dropdown::SetValue(int index, bool notify) {
    if (!IsIndexOf(options_, index)) return;
    caption->SetText(options_[index]);
    if (std::exchange(value_, index) != index && notify) onValueChanged.Publish(index);
}

// The list is not created under this object, so it has to be folded here.
void Dropdown::OnDisable() {
    Pressable::OnDisable();
    Fold();
}

void Dropdown::OnTap() {
    ui::Nodes rows;
    for (int i = 0; i < Count(options_); ++i) {
        auto row = ui::Tappable({ui::Label(options_[i]).FontSize(30)})
                       .Name(Format("Option{0}", i))
                       .FillX()
                       .Height(kOptionHeight)
                       .Padding(16, 0);
        if (i == value_) row.Background("UI/Kit/Inset");
        rows.push_back(row.OnClick(this, [this, i] {
            Fold();
            SetValue(i);
        }));
    }
    const Box& box = Box::Of(Host());
    const Vec2 center = box.ScreenRect().Center() / Screen::Scale();
    const Vec2 size{box.Size().x, kOptionHeight * float(std::min(Count(options_), kMostOptionsInView)) + 28};
    // With the centre at 900, a box 80 high, three options (3 * 64 + 28 = 220) and a screen 1080
    // high, 1160 does not fit, so the list opens above, at 640.
    const bool fitsBelow = center.y + box.Size().y / 2 + size.y <= Screen::Size().y / Screen::Scale();
    const float top = fitsBelow ? center.y + box.Size().y / 2 : std::max(0.f, center.y - box.Size().y / 2 - size.y);
    list_ = GameObject::Create("DropdownList");
    ui::Canvas(*list_, kListOrder,
               {
                   ui::Tappable({}).Name("Outside").Fill().Still().OnClick(this, &Dropdown::Fold),
                   ui::Stack({ui::Scroll(ui::Column(rows).Gap(0))})
                       .Background("UI/Kit/Field")
                       .Padding(14)
                       .Size(size.x, size.y)
                       .At(Anchor::TopLeft, {center.x - size.x / 2, top}),
               });
}

void Dropdown::Fold() {
    if (list_) list_->Destroy();
}
