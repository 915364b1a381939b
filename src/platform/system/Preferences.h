#pragma once

#include <string>
#include <string_view>

// Small values that survive a restart. Changes reach the disk at the end of the frame.
namespace Preferences {

bool Has(std::string_view key);
// A key that is absent or holds another kind of value reads as the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void Delete(std::string_view key);

// For the engine. A damaged file is set aside and the defaults are used.
void Open(std::string path);
void Flush();

}  // namespace Preferences
