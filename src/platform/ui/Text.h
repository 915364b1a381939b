#pragma once

#include <functional>
#include <string>

#include "platform/base/StringId.h"

namespace ui {

// Tells the UI where string ids are looked up.
void SetStringSource(std::function<std::string(StringId)> source);

// A text given as it stands or by its id in the player's language.
struct Text {
    Text() = default;
    Text(std::string text) : value(std::move(text)) {}
    Text(const char* text) : value(text) {}
    Text(StringId id);

    std::string value;
};

}  // namespace ui
