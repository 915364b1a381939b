/*
 * Installs the game on the test engine's own user folder, then loads the strings. Tap presses and
 * releases at one point, with frames run before and after.
 */
#include "support/CoreTest.h"

#include "app/Game.h"
#include "core/strings/JsonManager.h"
#include "driver/Finder.h"
#include "platform/input/Input.h"

CoreTest::CoreTest() {
    InstallGame({.engine = {.userFolder = folder.Path()}});
    JsonManager::Ins().LoadJson();
}

void CoreTest::Tap(const std::string& path) {
    engine->RunFor(0.3);
    const Vec2 point = Finder::TouchPoint(path).value();
    Input::Post({InputEvent::Kind::PointerDown, point});
    Input::Post({InputEvent::Kind::PointerUp, point});
    engine->RunFor(0.05);
}
