/*
 * Looks string ids up through one shared source; while none is set, a text holds its id's number.
 */
#include "platform/ui/Text.h"

namespace ui {
namespace {

std::function<std::string(StringId)> stringSource;

}  // namespace

void SetStringSource(std::function<std::string(StringId)> source) {
    stringSource = std::move(source);
}

Text::Text(StringId id) : value(stringSource ? stringSource(id) : std::to_string(int(id))) {}

}  // namespace ui
