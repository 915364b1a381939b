#include "platform/Engine.h"

#include <filesystem>

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"
#include "platform/system/Application.h"
#include "platform/system/Preferences.h"
#include "platform/system/Resources.h"
#include "platform/system/Services.h"
#include "platform/system/Settings.h"

struct Engine::Parts {
    World world;
};

Engine::Engine(const EngineOptions& options) {
    std::filesystem::create_directories(options.userFolder);
    Log::Reset();
    Time::Reset(options.virtualDate);
    Settings::Load(options.userFolder + "/settings.json");
    Preferences::Open(options.userFolder + "/preferences.json");
    Application::Reset(options.userFolder, !options.headless);
    parts_ = std::make_unique<Parts>();
}

Engine::~Engine() {
    Preferences::Flush();
    parts_.reset();
    Services::Clear();
    Scenes::Reset();
    Resources::ClearTemplates();
}

void Engine::RunFrame(float seconds) {
    Time::Advance(seconds);
    parts_->world.RunStarts();
    parts_->world.RunFrame();
    Scheduler::RunFrame();
    Scheduler::RunEndOfFrame();
    parts_->world.DestroyDoomed();
    Scenes::RunFrame();
    Preferences::Flush();
}

void Engine::RunFor(double realSeconds) {
    for (int frames = RoundToInt(realSeconds / kFrameSeconds); frames > 0; --frames) RunFrame();
}
