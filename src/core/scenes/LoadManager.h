#pragma once

#include "platform/base/Enum.h"
#include "platform/scene/Component.h"
#include "platform/ui/Node.h"
#include "platform/ui/Slider.h"

// A member's name is the scene's name.
NAMED_ENUM(SceneType, None, Login, Loading, StartInGame, Lobby, Game, Tuto, Overload, Arena, End);

bool IsActiveScene(SceneType scene);

// The loading scene, which shows a bar while the next scene loads.
class LoadManager : public Component {
public:
    // Changes the scene by way of the loading scene. Leaving any scene but the login closes every popup.
    static void LoadScene(SceneType next, SceneType before);

    // The scene being loaded or last loaded, which the rest of the game reads as the current one.
    static inline SceneType nextScene = SceneType::None;
    static inline SceneType beforeScene = SceneType::None;
    static inline bool loadingCheck = false;

    void Build();
    void OnStart() override;

private:
    Routine Load();
    Routine RunBar();
    void ShowProgress(float value);

    WIDGET(Slider, LoadingBar_Slider);
    WIDGET(Label, Loading_Text);
};
