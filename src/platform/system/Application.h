#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Subject.h"

// The process and the device it runs on.
namespace Application {

struct DeviceInfo {
    std::string model;
    std::string operatingSystem;
    // Stable for one user folder, and tells nothing about the machine.
    std::string identifier;
};

std::string Version();
// The folder of the player's own files, without a closing slash.
const std::string& UserFolder();
DeviceInfo Device();

// The backend is in this process, so the network counts as reachable unless a test says otherwise.
bool IsNetworkReachable();
void SetNetworkReachable(bool reachable);
void KeepScreenAwake();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
// True when the window loses the focus, false when it gets it back.
Subject<bool>& OnPause();

// Ends the program after this frame.
void Quit();
bool IsQuitting();

std::string Clipboard();
void SetClipboard(const std::string& text);

// Hands an http, https or mailto address to the desktop, without a shell. Without a window it is only recorded.
void OpenUrl(const std::string& url);
// Lets a stand-in for another app take addresses first; it returns whether it took this one.
void AddUrlHandler(std::function<bool(const std::string&)> handler);
const std::vector<std::string>& OpenedUrls();

// For the engine.
void Reset(std::string userFolder, bool hasDesktop);

}  // namespace Application
