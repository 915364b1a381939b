#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// All texts are UTF-8. Bytes that are not valid UTF-8 read as U+FFFD.

bool Contains(std::string_view text, std::string_view part);
std::string_view Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Lower-cases letter by letter in any script, so the number of characters stays the same.
std::string ToLower(std::string_view text);

// The whole text, blanks around it aside, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
// A character outside the basic plane counts as two.
int Utf16Length(std::string_view text);

// Percent-escapes everything but letters, digits and "-_.~".
std::string UrlEscape(std::string_view text);
std::string UrlUnescape(std::string_view text);
bool IsWebAddress(std::string_view url);
