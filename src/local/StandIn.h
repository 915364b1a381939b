#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Kit.h"

namespace local {

// Stand-ins lie over the game and all its popups, as another app would.
inline constexpr int kStandInOrder = 900;

// Takes the back key from the game while its object shows, as another app would, and reports it.
class StandInBackKey : public Component {
public:
    void OnEnable() override { Input::TakeBackKeyOutside(true); }
    void OnDisable() override { Input::TakeBackKeyOutside(false); }
    void OnFrame() override;

    Subject<> onBack;
};

// The plate on which a stand-in says that it is one.
ui::Node StandInNote(StringId text);

// Makes the owner's object a dialog that keeps the pointer from the game and outlives scene changes.
ui::DialogNode StandInWindow(Component& owner, ui::Text title, const ui::Nodes& children);

}  // namespace local
