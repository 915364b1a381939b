#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "platform/input/Input.h"
#include "platform/system/TemporaryFolder.h"

// The words of a script line after the command's name.
struct Arguments {
    std::vector<std::string> words;

    // These throw when the word is missing or malformed.
    const std::string& Word(size_t index) const;
    double Number(size_t index) const;
    double NumberOr(size_t index, double fallback) const { return index < words.size() ? Number(index) : fallback; }
    // The rest of the line, with "\n" as a line break.
    std::string TextFrom(size_t index) const;
};

// Runs the real game without a window, on a virtual clock, through pointer and key events. Whatever fails throws.
class Driver {
public:
    static constexpr double kPatience = 30;
    static Options DefaultOptions();

    explicit Driver(Options options = DefaultOptions());

    // Also fails when the line leaves a fault in the log.
    void RunLine(std::string_view line);
    void RunScript(const std::string& path);
    // A path that a script gives, relative to that script.
    std::string Resolve(const std::string& path) const;
    // Stops the game and starts it again on the same user folder.
    void Restart(const std::vector<std::string>& arguments);

    const Options& GetOptions() const { return options_; }
    bool IsRunning() const { return engine_.has_value(); }
    Engine& GetEngine() { return *engine_; }
    // Runs frames until the condition holds; `what` completes "gave up waiting for".
    void Await(const std::string& what, const std::function<bool()>& condition, double seconds = kPatience);
    // The screen point of the object, once it is in view, uncovered and at rest.
    Vec2 Reach(const std::string& path);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void PressKey(Key key);
    // The scene, the open popups and the last errors, for a failure.
    static std::string Situation();

private:
    TemporaryFolder temporaryFolder_;
    Options options_;
    std::optional<Engine> engine_;
    std::string scriptFolder_ = ".";
};

// Defining one at namespace scope adds a command. A name may have two words, as "until scene" has.
struct Command {
    using Action = void (*)(Driver&, const Arguments&);
    Command(const char* name, Action action);
};
