#include "platform/Engine.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/PointerRouter.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"
#include "platform/system/Application.h"
#include "platform/system/Preferences.h"
#include "platform/system/Resources.h"
#include "platform/system/Services.h"
#include "platform/system/Settings.h"
#include "platform/ui/Canvas.h"

namespace {

// A longer stall is not caught up.
constexpr float kLongestFrame = 0.1f;

}  // namespace

struct Engine::Parts {
    bool headless = false;
    World world;
    PointerRouter pointer;
    double unstepped = 0;
};

Engine::Engine(const EngineOptions& options) {
    std::filesystem::create_directories(options.userFolder);
    Log::Reset();
    Time::Reset(options.virtualDate);
    Input::Reset();
    Settings::Load(options.userFolder + "/settings.json");
    Preferences::Open(options.userFolder + "/preferences.json");
    Application::Reset(options.userFolder, !options.headless);
    Screen::Open(options.screenSize, options.fullscreen, options.headless);
    if (!options.headless) AudioSource::OpenDevice();
    parts_ = std::make_unique<Parts>();
    parts_->headless = options.headless;
}

Engine::~Engine() {
    Preferences::Flush();
    parts_.reset();
    Services::Clear();
    Scenes::Reset();
    Resources::ClearTemplates();
    AudioSource::CloseDevice();
    Screen::Close();
}

void Engine::Run() {
    using Clock = std::chrono::steady_clock;
    for (Clock::time_point last = Clock::now(); !Application::IsQuitting();) {
        Screen::PumpEvents();
        const Clock::time_point now = Clock::now();
        RunFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        // A little short, so that a display of the same rate sets the pace and no refresh is missed.
        std::this_thread::sleep_until(now + std::chrono::microseconds(980'000 / Application::TargetFrameRate()));
    }
}

void Engine::RunFrame(float seconds) {
    World& world = parts_->world;
    Time::Advance(std::min(seconds, kLongestFrame));
    Input::BeginFrame();
    for (parts_->unstepped += Time::Delta(); parts_->unstepped >= Time::kFixedStep;
         parts_->unstepped -= Time::kFixedStep) {
        world.RunFixedStep();
        Physics::ReportContacts();
    }
    parts_->pointer.RunFrame();
    world.RunStarts();
    world.RunFrame();
    Scheduler::RunFrame();
    // What this frame has made starts now, so that it is never drawn unfilled.
    world.RunStarts();
    world.RunLateFrame();
    Guarded(parts_->headless ? Canvas::LayOutAll : Screen::Draw);
    if (!parts_->headless) Screen::Present();
    Scheduler::RunEndOfFrame();
    world.DestroyDoomed();
    Scenes::RunFrame();
    Preferences::Flush();
}

void Engine::RunFor(double realSeconds) {
    for (int frames = RoundToInt(realSeconds / kFrameSeconds); frames > 0; --frames) RunFrame();
}
