/*
 * Builds a tutorial of stacked pages, with an arrow on each side and a row of dots below. Page
 * records each page in arenaBuffInfos, and the dots are then added to the same entries. Turn moves
 * the index, and SetValue shows the page and the dot that match it.
 */
#include "arena/buffs/PopupBoxArenaBuffTuto.h"

#include "economy/slime/SlimeLook.h"
#include "platform/base/Format.h"
#include "strings/ArenaParty.h"

namespace {

// Makes the picture of a page: a row of equally large icons in the order given.
ui::Node Icons(std::initializer_list<Sprite> icons) {
    const ui::Node row = ui::Row({}).Gap(18);
    for (const Sprite& icon : icons) row.Add(ui::Icon(icon, 120));
    return row;
}

// The chevron points down as drawn.
ui::ButtonNode Arrow(float rotation) {
    // A rotation of -90 therefore gives the left arrow and 90 the right one.
    return ui::Tappable({ui::Icon("UI/Kit/Knob", 110), ui::Icon("UI/Kit/Chevron", 60).Rotate(rotation)});
}

}  // namespace

void PopupBoxArenaBuffTuto::Build() {
    // The page numbers have to run from 0 to kPages - 1, since SetValue compares them with the
    // index and Turn limits it to that range.
    const ui::Node pages = ui::Stack({
        Page(0, Icons({"UI/Icon/Hp", "UI/Icon/Attack", "UI/Icon/AttackSpeed", "UI/Icon/Critical", "UI/Icon/Defence"}),
             Str::ArenaBuffTutoPage1),
        Page(1, Icons({"UI/Icon/Plus", "UI/SA", "UI/OR"}), Str::ArenaBuffTutoPage2),
        Page(2, Icons({"UI/Icon/Lock", "UI/Icon/Dice", "UI/Icon/Unlock"}), Str::ArenaBuffTutoPage3),
        Page(3, Icons({SlimeLook::ClassBadge(1), SlimeLook::ClassBadge(2), "UI/Icon/Chart", SlimeLook::ClassBadge(0)}),
             Str::ArenaBuffTutoPage4),
    });
    const ui::Node dots = ui::Row({}).Gap(14);
    // Runs after the pages are made, as it needs their entries. Each dot is a faint base with a
    // full one above it, and just the upper one is bound, so a page that is not shown keeps its
    // faint mark.
    for (ArenaBuffTuto& page : arenaBuffInfos) {
        dots.Add(ui::Stack({ui::Image("UI/Kit/Dot").Size(26).Color(Palette::Ink.WithAlpha(0.25f)),
                            ui::Image("UI/Kit/Dot").Size(26).Bind(page.objPageOnImg)}));
    }
    ui::Dialog(*this, Str::ArenaBuffTutoTitle,
               {
                   ui::Row({
                               Arrow(-90).Bind(btLeft).OnClick(this, [this] { Turn(-1); }),
                               pages.Fill(),
                               Arrow(90).Bind(btRight).OnClick(this, [this] { Turn(1); }),
                           })
                       .Gap(20)
                       .Fill(),
                   dots,
                   ui::Button(btDone, Str::ArenaBuffTutoDone).OnClick(this, &PopupBoxArenaBuffTuto::OnClickClose),
               })
        .Size(1300, 760)
        .OnClose(this, &PopupBoxArenaBuffTuto::OnClickClose);
}

ui::Node PopupBoxArenaBuffTuto::Page(int page, const ui::Node& picture, StringId text) {
    // The entry is bound before this call returns, because adding the next page may move it in the
    // vector.
    ArenaBuffTuto& entry = arenaBuffInfos.emplace_back(ArenaBuffTuto{.index = page});
    return ui::Column({ui::Inset({picture}).Padding(30, 24).FillX(), ui::Body(text).FontSize(36).FillX()})
        .Gap(30)
        .Fill()
        .Name(Format("Page{0}", page))
        .Bind(entry.objPageInfo);
}

void PopupBoxArenaBuffTuto::Turn(int by) {
    // The clamp keeps the index on a page: from page 3 a step of 1 gives 4, which becomes 3 again.
    _index = std::clamp(_index + by, 0, kPages - 1);
    SetValue();
}

void PopupBoxArenaBuffTuto::SetValue() {
    for (const ArenaBuffTuto& page : arenaBuffInfos) {
        page.objPageInfo->SetActive(page.index == _index);
        page.objPageOnImg->SetActive(page.index == _index);
    }
    // The whole object of the arrow is hidden: the left one on page 0, the right one on page 3.
    btLeft->Host().SetActive(_index != 0);
    btRight->Host().SetActive(_index != kPages - 1);
}
