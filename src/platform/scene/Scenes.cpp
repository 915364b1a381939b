/*
 * Keeps a table of scenes by name and switches between them through one pending load. Load and
 * LoadAsync only record a request. RunFrame carries it out, preloading one piece of art per call
 * and then, once activation is allowed, destroying the old scene and building the new one.
 */
#include "platform/scene/Scenes.h"

#include <map>

#include <malloc.h>

#include "platform/base/Log.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/World.h"

namespace Scenes {
namespace {

constexpr float kReadyProgress = 0.9f;

struct Definition {
    std::function<void()> build;
    std::vector<std::string> art;
};

struct State {
    std::map<std::string, Definition> definitions;
    std::string activeName;
    std::shared_ptr<SceneLoad> load;
    std::vector<std::string> artToLoad;
} state;

}  // namespace

void Register(std::string name, std::function<void()> build, std::vector<std::string> art) {
    state.definitions[std::move(name)] = {std::move(build), std::move(art)};
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, definition] : state.definitions) names.push_back(name);
    return names;
}

void Load(const std::string& name) {
    if (!LoadAsync(name)) Log::Fault("No scene is named {0}", name);
    state.artToLoad.clear();
}

std::shared_ptr<SceneLoad> LoadAsync(const std::string& name) {
    const auto found = state.definitions.find(name);
    if (found == state.definitions.end()) return nullptr;
    state.artToLoad = found->second.art;
    // A new request replaces a pending one, whose handle then never becomes done.
    return state.load = std::make_shared<SceneLoad>(SceneLoad{name});
}

const std::string& ActiveName() {
    return state.activeName;
}

void RunFrame() {
    if (!state.load) return;
    const Definition& definition = state.definitions.at(state.load->name);
    if (!state.artToLoad.empty()) {
        // With three pieces of art, successive calls report 0, 0.3 and 0.6; the fourth finds none
        // left and reports 0.9.
        state.load->progress = kReadyProgress * (1 - float(state.artToLoad.size()) / float(definition.art.size()));
        Screen::Preload(state.artToLoad.back());
        state.artToLoad.pop_back();
        return;
    }
    state.load->progress = kReadyProgress;
    if (!state.load->allowActivation) return;

    // The pending load is cleared first, so that a load requested by the old scene's hooks or the
    // new scene's build is kept.
    const std::shared_ptr<SceneLoad> load = std::exchange(state.load, nullptr);
    World::Get().DestroyScene();
    // What the old scene held goes back to the system, or it would seem to stay in use until the heap is reused.
    malloc_trim(0);
    state.activeName = load->name;
    load->progress = 1;
    load->isDone = true;
    // Opened before the build, so that creation hooks wait until the whole scene stands.
    const CreationScope scope;
    Guarded(definition.build);
}

void Reset() {
    state = {};
}

}  // namespace Scenes
