#pragma once

#include "platform/ui/Kit.h"

// The newest log lines, folded away behind a small button in the corner of every scene.
class DebugConsole : public Component {
public:
    void Build();
    void OnFrame() override;

private:
    WIDGET(Button, btConsole);
    WIDGET(GameObject, consolePanel);
    WIDGET(ScrollArea, consoleScroll);
    WIDGET(Label, txConsole);
    int shownLineCount_ = -1;
};
