#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/DateTime.h"
#include "platform/base/Math.h"

struct EngineOptions {
    std::string userFolder;
    Vec2 screenSize{1280, 720};
    bool fullscreen = false;
    // No window and no sound; nothing is drawn until a picture is asked for.
    bool headless = false;
    // Makes the date follow the frames, starting here.
    std::optional<DateTime> virtualDate;
};

// Starts every part of the engine and stops it again. One exists at a time. Throws when it cannot start.
class Engine {
public:
    static constexpr float kFrameSeconds = 1.f / 60;

    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    ~Engine();

    // Runs frames in step with the wall clock until the application quits.
    void Run();
    // One frame that took this much real time.
    void RunFrame(float seconds = kFrameSeconds);
    void RunFor(double realSeconds);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
