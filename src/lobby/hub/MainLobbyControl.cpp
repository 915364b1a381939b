/*
 * Builds the lobby's menu pages with their tabs and switches between them. Build makes one
 * MainLobbyMenu record per row of kMenus, and OnStart then wires the buttons stored in those
 * records and opens the main page. Every switch goes through OnClickMenuTab, which only sets
 * animator flags; the clips of the two graphs do the visible work.
 */
#include "lobby/hub/MainLobbyControl.h"

#include <array>

#include "lobby/hub/NoticeDotObject.h"
#include "platform/ui/Kit.h"
#include "strings/Lobby.h"

namespace {

struct MenuLook {
    EMainLobbyMenu menu;
    const char* buttonName;
    const char* icon;
    StringId caption;
};

// The order here sets the order of the tabs, while the entries of a page are looked up by the
// value of its menu.
constexpr std::array<MenuLook, 3> kMenus{{
    {EMainLobbyMenu::Main, "btMainMenu", "UI/Icon/Sword", Str::HubMainMenu},
    {EMainLobbyMenu::Token, "btTokenMenu", "UI/Vemo", Str::HubTokenMenu},
    {EMainLobbyMenu::Event, "btEventMenu", "UI/Icon/Gift", Str::HubEventMenu},
}};

const AnimatorGraph& PageGraph() {
    // Built on the first call and reused for each page. Leave can start only from Enter, so a page
    // that is already away does not play it when On is set to false again.
    static const AnimatorGraph graph(
        {
            Clip("Away", 1).Track("Entries", Property::Active, {{0, 0}}),
            Clip("Enter", 0.3f)
                .Track("Entries", Property::Y, {{0, 90}, {1, 0}}, Ease::OutBack)
                .Track("Entries", Property::Alpha, {{0, 0}, {0.6f, 1}}),
            Clip("Leave", 0.12f)
                .Track("Entries", Property::Y, {{0, 0}, {1, 60}}, Ease::In)
                .Track("Entries", Property::Alpha, {{0, 1}, {1, 0}})
                .Then("Away"),
        },
        {Transition::When("On", true, "Enter"), Transition::When("On", false, "Leave").From({"Enter"})});
    return graph;
}

const AnimatorGraph& TabGraph() {
    static const AnimatorGraph graph(
        {
            Clip("Off", 1).Track("Lit", Property::Alpha, {{0, 0}}),
            Clip("On", 0.3f)
                .Track("Lit", Property::Alpha, {{0, 0}, {0.4f, 1}})
                .Track("Icon", Property::Scale, {{0, 1}, {0.5f, 1.45f}, {1, 1.2f}}),
        },
        {Transition::When("On", true, "On"), Transition::When("Off", true, "Off")});
    return graph;
}

Animator& Animate(const ui::Node& node, const AnimatorGraph& graph) {
    Animator& animator = node.object->Add<Animator>(graph);
    animator.realTime = true;
    return animator;
}

ui::Node MakePage(MainLobbyMenu& page, const ui::Nodes& entries) {
    const ui::Node row = ui::Row(entries).Name("Entries").Align(Anchor::Bottom).Gap(16);
    if (page.menu != EMainLobbyMenu::Main) {
        const ui::Node back = ui::IconButton("UI/Icon/Back", 84).Sound("BackClick").Name("backToMainMenu");
        // Index 0 puts the back button ahead of the page's own entries.
        back.Bind(page.backToMainMenu).Into(*row.object).object->SetSiblingIndex(0);
    }
    const ui::Node holder = ui::Stack({row}).Name("Page").AlignSelf(Anchor::BottomRight).Bind(page.objMenu);
    page.aniMenu = Animate(holder, PageGraph());
    return holder;
}

ui::Node MakeTab(MainLobbyMenu& page, const MenuLook& look) {
    const ui::Node tab = ui::Button(page.btOpenMenu, look.caption).Tone(Tone::Purple).Icon(look.icon, 64);
    ui::Image(ui::Skin("Button", Tone::Gold)).Name("Lit").Overlay().Into(*tab.object).object->SetSiblingIndex(0);
    if (page.menu == EMainLobbyMenu::Token) tab.Add(NoticeDotObject::Make(NoticeDot::Notice_Staking));
    page.aniOpenMenuButton = Animate(tab, TabGraph());
    return tab.Name(look.buttonName).Size(280, 96).Gap(18);
}

}  // namespace

void MainLobbyControl::Build() {
    ui::Nodes pages;
    ui::Nodes tabs;
    for (const MenuLook& look : kMenus) {
        // The next emplace_back may move the records, so this reference must not be kept beyond
        // the current turn.
        MainLobbyMenu& page = mainLobbyMenu.emplace_back(MainLobbyMenu{.menu = look.menu});
        pages.push_back(MakePage(page, entries_.at(size_t(look.menu))));
        tabs.push_back(MakeTab(page, look));
    }
    // The entries are spent once the pages hold them. A second Build would find the list empty and
    // throw from at().
    entries_.clear();
    const ui::Node tabBar = ui::DarkPanel({ui::Row(tabs).Gap(8)}).Padding(16, 16, 16, 14);
    ui::Content(*this, ui::Column({ui::Stack(pages), tabBar}).Align(Anchor::BottomRight).Gap(16));
}

void MainLobbyControl::OnStart() {
    for (const MainLobbyMenu& page : mainLobbyMenu) {
        // The menu is copied into the handler, which outlives the loop variable.
        page.btOpenMenu->onClick.Subscribe(this, [this, menu = page.menu] { OnClickMenuTab(menu); });
        if (page.backToMainMenu) page.backToMainMenu->onClick.Subscribe(this, &MainLobbyControl::OnClickMainMenu);
    }
    OnClickMainMenu();
}

void MainLobbyControl::OnClickMenuTab(EMainLobbyMenu menu) {
    nowMenu = menu;
    for (const MainLobbyMenu& page : mainLobbyMenu) {
        const bool shown = page.menu == menu;
        // The page being left is not switched off here, or its Leave clip would be cut short.
        // Going from Main to Token, Main plays Leave and then Away, Token plays Enter, and Event
        // stays as it was.
        if (shown) page.objMenu->SetActive(true);
        page.aniMenu->SetBool("On", shown);
        page.aniOpenMenuButton->SetBool("On", shown);
        page.aniOpenMenuButton->SetBool("Off", !shown);
    }
}
