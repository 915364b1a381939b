#pragma once

#include <vector>

#include "platform/animation/Animator.h"
#include "platform/ui/Node.h"

enum class EMainLobbyMenu { Main, Token, Event };

struct MainLobbyMenu {
    EMainLobbyMenu menu = EMainLobbyMenu::Main;
    Ref<Button> btOpenMenu;
    Ref<Animator> aniOpenMenuButton;
    Ref<GameObject> objMenu;
    Ref<Animator> aniMenu;
    // The main page has none.
    Ref<Button> backToMainMenu;
};

// The lobby's three menu pages above their tabs. A page that is left is taken away by its animator.
class MainLobbyControl : public Component {
public:
    MainLobbyControl(ui::Nodes main, ui::Nodes token, ui::Nodes event)
        : entries_{std::move(main), std::move(token), std::move(event)} {}

    void Build();
    void OnStart() override;

    void OnClickMenuTab(EMainLobbyMenu menu);
    void OnClickMainMenu() { OnClickMenuTab(EMainLobbyMenu::Main); }

    EMainLobbyMenu nowMenu = EMainLobbyMenu::Main;

private:
    // What stands on each page, in the order of the menus; only `Build` reads it.
    std::vector<ui::Nodes> entries_;
    std::vector<MainLobbyMenu> mainLobbyMenu;
};
