/*
 * Keeps the values in a map in memory and the file in step with it. `Open` loads the map, the
 * setters go through `Store`, which marks real changes, and `Flush` writes the whole map when its
 * text differs from what was last written. `Open` has to come first, because it sets the path and
 * throws away what the map held.
 */
#include "platform/system/Preferences.h"

#include <map>

#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/base/Record.h"
#include "platform/system/Files.h"

namespace Preferences {
namespace {

using Values = std::map<std::string, Json, std::less<>>;

std::string filePath;
Values values;
bool changed = false;
// The text on disk, so that values that changed and changed back cost no write and no wait for the disk.
std::string written;

// An absent key yields a shared null value, so callers just test the kind. A stored null therefore
// counts as absent too. The reference lasts until the entry is erased or the map is replaced.
const Json& Find(std::string_view key) {
    static const Json kAbsent;
    const auto found = values.find(key);
    return found == values.end() ? kAbsent : found->second;
}

void Store(std::string_view key, Json value) {
    // Setting the same value again, even every frame, leaves `changed` alone and spares `Flush`
    // the work of building the text.
    if (Find(key) == value) return;
    values[std::string(key)] = std::move(value);
    changed = true;
}

}  // namespace

bool Has(std::string_view key) {
    return !Find(key).IsNull();
}

int GetInt(std::string_view key, int fallback) {
    const Json& value = Find(key);
    return value.IsNumber() ? SaturateToInt(value.AsDouble()) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json& value = Find(key);
    return value.IsNumber() ? float(value.AsDouble()) : fallback;
}

std::string GetString(std::string_view key, std::string fallback) {
    const Json& value = Find(key);
    if (value.IsString()) return value.AsString();
    return fallback;
}

void SetInt(std::string_view key, int value) {
    Store(key, value);
}

void SetFloat(std::string_view key, float value) {
    Store(key, value);
}

void SetString(std::string_view key, std::string value) {
    Store(key, std::move(value));
}

void Delete(std::string_view key) {
    // The `|=` keeps an earlier unsaved change when this key was not there.
    changed |= values.erase(std::string(key)) > 0;
}

void Open(std::string path) {
    filePath = std::move(path);
    values.clear();
    changed = false;
    written.clear();
    if (!Files::Exists(filePath)) return;
    try {
        values = FromJsonText<Values>(Files::Read(filePath).value_or(""));
        // Written out anew instead of keeping the text as read, so that `Flush` compares two
        // outputs of the same serialiser and spacing in the file causes no write.
        written = ToJsonText(values);
    } catch (const JsonError& error) {
        Log::Error("The preferences are damaged ({0}) and were set aside as {1}", error.what(),
                   Files::SetAside(filePath));
    }
}

void Flush() {
    // The flag is cleared before the attempt. If the write fails, `written` keeps the old text, so
    // the next change is still compared with the last text that was saved.
    if (!std::exchange(changed, false)) return;
    std::string text = ToJsonText(values);
    if (text == written) return;
    try {
        Files::WritePrivate(filePath, text);
        written = std::move(text);
    } catch (const std::exception& error) {
        Log::Error("The preferences were not saved: {0}", error.what());
    }
}

}  // namespace Preferences
