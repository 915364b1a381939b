#pragma once

#include "platform/scene/Component.h"

// The boot scene: the mascot drops in, the logo springs up, and the login scene follows.
class LogoManager : public Component {
public:
    static constexpr const char* kSceneName = "Logo";

    void Build();

    // The events of the logo animation.
    void LogoAnimEnd() { Run(CallLoginScene()); }
    void GotoLoginScene() { Run(CallLoginScene()); }

private:
    static Routine CallLoginScene();
};
