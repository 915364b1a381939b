/*
 * Holds the process-wide state in one object behind free functions. `Reset` fills it with the user
 * folder and the desktop flag, and that flag decides whether the clipboard, the screen saver and
 * addresses reach SDL or stay in memory. The device identifier is the exception: it lives in
 * `Preferences`.
 */
#include "platform/system/Application.h"

#include <random>

#include <SDL.h>
#include <sys/utsname.h>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/system/Preferences.h"

namespace Application {
namespace {

struct State {
    std::string userFolder;
    bool hasDesktop = false;
    bool networkReachable = true;
    bool quitting = false;
    int targetFrameRate = 60;
    std::string clipboard;
    std::vector<std::string> openedUrls;
    std::vector<std::function<bool(const std::string&)>> urlHandlers;
    Subject<bool> onPause;
} state;

}  // namespace

std::string Version() {
    return BLOOPLAND_VERSION;
}

const std::string& UserFolder() {
    return state.userFolder;
}

DeviceInfo Device() {
    constexpr std::string_view kKey = "deviceIdentifier";
    // Made on the first call and read back afterwards. `Preferences::Open` clears the values, so
    // it has to run before this, or the new identifier is lost.
    if (!Preferences::Has(kKey)) {
        std::random_device random;
        Preferences::SetString(kKey, Format("{0:x8}{1:x8}", random(), random()));
    }
    utsname system{};
    uname(&system);
    return {Format("Desktop {0}", system.machine), Format("{0} {1}", system.sysname, system.release),
            Preferences::GetString(kKey)};
}

bool IsNetworkReachable() {
    return state.networkReachable;
}

void SetNetworkReachable(bool reachable) {
    state.networkReachable = reachable;
}

void KeepScreenAwake() {
    if (state.hasDesktop) SDL_DisableScreenSaver();
}

int TargetFrameRate() {
    return state.targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates become 1, so the rate can be used as a divisor.
    state.targetFrameRate = std::max(framesPerSecond, 1);
}

Subject<bool>& OnPause() {
    return state.onPause;
}

void Quit() {
    state.quitting = true;
}

bool IsQuitting() {
    return state.quitting;
}

std::string Clipboard() {
    if (!state.hasDesktop) return state.clipboard;
    // SDL hands over memory that the caller must release with `SDL_free`, and the pointer does so
    // once the text has been copied into the result.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
    if (state.hasDesktop) {
        SDL_SetClipboardText(text.c_str());
    } else {
        state.clipboard = text;
    }
}

void OpenUrl(const std::string& url) {
    // Recorded before anything else, so `OpenedUrls` also lists addresses that a handler takes or
    // that are refused below.
    state.openedUrls.push_back(url);
    // Handlers are asked in the order they were added, and the first that returns true ends the
    // call.
    for (const auto& handler : state.urlHandlers) {
        if (handler(url)) return;
    }
    if (!IsWebAddress(url) && !url.starts_with("mailto:")) {
        // For "market:item" the message names "market".
        Log::Error("OpenUrl: nothing here opens {0} addresses", Split(url, ':')[0]);
    } else if (state.hasDesktop && SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("OpenUrl: {0}", SDL_GetError());
    }
}

void AddUrlHandler(std::function<bool(const std::string&)> handler) {
    state.urlHandlers.push_back(std::move(handler));
}

const std::vector<std::string>& OpenedUrls() {
    return state.openedUrls;
}

void Reset(std::string userFolder, bool hasDesktop) {
    // Naming two members sets the others back to their defaults: handlers and recorded addresses
    // go, the frame rate is 60 again and `quitting` is false.
    state = {std::move(userFolder), hasDesktop};
}

}  // namespace Application
