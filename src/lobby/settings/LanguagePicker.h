#pragma once

#include <vector>

#include "platform/ui/Node.h"
#include "platform/ui/Toggle.h"
#include "records/Account.h"

struct UILangugeToggle {
    ESystemLanguge languge = ESystemLanguge::EN;
    Ref<Toggle> togButton;
    Ref<Label> txLang;
};

// One toggle for each language over the button that applies the choice, which reloads the lobby.
class LanguagePicker : public Component {
public:
    void Build();
    void OnClickSelectDone();

    // The new language is stored, and the lobby is about to be left.
    Subject<> onChanged;

private:
    void TogleTextSet() const;
    ESystemLanguge Selected() const;

    std::vector<UILangugeToggle> uiLangugeToggles;
};
