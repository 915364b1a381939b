/*
 * Changes scenes in two steps: LoadScene notes the target and opens the loading scene, where Load
 * then brings in the target. RunBar moves the bar meanwhile, and `loadingCheck` tells it when to
 * stop. The new scene is held back until the bar has stood at 100% for a moment.
 */
#include "core/scenes/LoadManager.h"

#include "core/popup/PopupBox.h"
#include "core/scenes/TitleArt.h"
#include "platform/base/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/text/TextImage.h"

namespace {

constexpr float kFirstBarValue = 0.25f;
constexpr float kLastBarValue = 0.98f;
// Added once a frame: from 0.25 it takes 49 steps to pass 0.98, so the bar rests at about 0.985 if
// the load takes longer.
constexpr float kBarStep = 0.015f;
constexpr float kReadyProgress = 0.9f;

}  // namespace

bool IsActiveScene(SceneType scene) {
    return Scenes::ActiveName() == EnumName(scene);
}

void LoadManager::LoadScene(SceneType next, SceneType before) {
    // Static fields, so they outlive the present scene and reach the LoadManager of the loading
    // scene.
    nextScene = next;
    beforeScene = before;
    Scenes::Load(EnumName(SceneType::Loading));
}

void LoadManager::Build() {
    ui::Canvas(
        Host(), 0,
        {
            TitleArt::Landscape(),
            ui::Column(
                {
                    TitleArt::Logo().Width(820),
                    ui::Spacer(),
                    TitleArt::Parade(),
                    ui::ProgressBar(LoadingBar_Slider).Size(1100, 68).Add(ui::Outlined(Loading_Text).FontSize(34)),
                })
                .Height(860),
        });
}

void LoadManager::OnStart() {
    Log::Info("Unloading unused assets");
    loadingCheck = false;
    Run(Load());
}

// The waits are real time, so that a scene left while the game stood still cannot hold the loading up.
Routine LoadManager::Load() {
    // Relies on the order of SceneType: None, Login and Loading lie outside the range, and a
    // member added between StartInGame and Arena falls inside it.
    if (beforeScene >= SceneType::StartInGame && beforeScene <= SceneType::Arena) PopupBox::Ins().AllClose();
    // Set before RunBar starts, whose loop would otherwise end at once.
    loadingCheck = true;
    ShowProgress(0);
    const Task bar = Run(RunBar());
    Log::Info("Scene {0} -> {1}", beforeScene, nextScene);
    Sprite::UnloadUnused();
    TextImage::DropUnused();
    Log::Info("씬 로딩 시작.!");
    co_await RealSeconds(0.05);

    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(EnumName(nextScene));
    if (!load) {
        Log::Error("Failed to load scene (sceneName:{0})", nextScene);
        co_return;
    }
    // Without this the new scene could take over before the full bar is shown.
    load->allowActivation = false;
    while (load->progress < kReadyProgress) co_await NextFrame();
    co_await RealSeconds(0.1);
    loadingCheck = false;
    // Stopped before the bar is set to 1, so that no late step writes over it.
    bar.Stop();
    co_await RealSeconds(0.05);
    ShowProgress(1);
    co_await RealSeconds(0.4);
    load->allowActivation = true;
}

// The bar climbs by frames, whatever the real progress.
Routine LoadManager::RunBar() {
    ShowProgress(kFirstBarValue);
    while (loadingCheck && LoadingBar_Slider->Value() < kLastBarValue) {
        co_await NextFrame();
        ShowProgress(LoadingBar_Slider->Value() + kBarStep);
    }
}

void LoadManager::ShowProgress(float value) {
    LoadingBar_Slider->SetValue(value);
    Loading_Text->SetText(Format("{0:f0}%", LoadingBar_Slider->Value() * 100));
}
