#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A scene that loads over the next frames. While activation is forbidden it holds at a progress of 0.9.
struct SceneLoad {
    std::string name;
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

namespace Scenes {

// `build` creates the scene's objects. The `art` is read and drawn ahead while the scene loads asynchronously.
void Register(std::string name, std::function<void()> build, std::vector<std::string> art = {});
std::vector<std::string> Names();

// Replaces the current scene at the end of this frame.
void Load(const std::string& name);
// Null when there is no such scene.
std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
const std::string& ActiveName();

// For the engine.
void RunFrame();
void Reset();

}  // namespace Scenes
