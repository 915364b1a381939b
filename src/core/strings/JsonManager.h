#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "platform/base/Format.h"
#include "platform/base/StringId.h"

class Label;
struct String;
enum class ESystemLanguge : int;

// The numbered texts in the player's language: from title data once that has rows, before that from the local copy.
// It also chooses the language's font, for all labels at once.
class JsonManager : public Singleton<JsonManager> {
public:
    static constexpr const char* kMissingText = "string error (None id)";

    JsonManager();
    ~JsonManager() override;

    void LoadJson();
    const std::vector<String>& StringJson() const { return strings_; }

    std::string GetString(StringId id);
    // Also writes the text into the label, unless there is no table at all.
    std::string GetString(StringId id, Label& label);

private:
    const std::vector<String>& Rows() const;
    void RefreshIndex();

    std::vector<String> strings_;
    // The first row of each id in the player's language, as views into one block so that a large table stays compact.
    std::string texts_;
    std::unordered_map<int, std::string_view> index_;
    int indexedVersion_ = -1;
    ESystemLanguge indexedLanguage_{};
};

// The text of an id; with arguments it is a `Format` pattern.
template <class... Args>
std::string Tr(StringId id, const Args&... args) {
    const std::string text = JsonManager::Ins().GetString(id);
    return sizeof...(args) > 0 ? Format(text, args...) : text;
}
