/*
 * Looks texts up by id in an index for the present language. GetString refreshes that index first,
 * and it is rebuilt only when the title data's version or the language has changed. LoadJson fills
 * the local copy, which serves while title data has no rows.
 */
#include "core/strings/JsonManager.h"

#include "backend/TitleData.h"
#include "core/player/UserManager.h"
#include "platform/base/Log.h"
#include "platform/system/Resources.h"
#include "platform/ui/Label.h"

namespace {

std::string_view FontOf(ESystemLanguge language) {
    if (language == ESystemLanguge::EN || language == ESystemLanguge::ID) return "";
    return language == ESystemLanguge::TH ? "Font/NotoSansThai" : "Font/GyeonggiCheonnyeon_Light";
}

}  // namespace

// Defined here because the header only declares String, and a vector needs the whole type to
// destroy its elements.
JsonManager::JsonManager() = default;
JsonManager::~JsonManager() = default;

void JsonManager::LoadJson() {
    try {
        strings_ = FromJsonText<std::vector<String>>(Resources::LoadText("Json/String").value_or(""));
        // Makes the next lookup rebuild the index. A parse error skips this line and leaves the
        // earlier rows in place.
        indexedVersion_ = -1;
    } catch (const JsonError& error) {
        Log::Error("LoadJson Error : {0}", error.what());
    }
    Log::Info("Local Json Load Complete");
}

std::string JsonManager::GetString(StringId id) {
    if (Rows().empty()) {
        Log::Error("String Json is null.! (ID : {0} )", int(id));
        return "null";
    }
    RefreshIndex();
    const auto found = index_.find(int(id));
    // The table writes a line break as a backslash and an n, which become one real line break
    // here.
    return found == index_.end() ? kMissingText : ReplaceAll(found->second, "\\n", "\n");
}

std::string JsonManager::GetString(StringId id, Label& label) {
    std::string text = GetString(id);
    if (!Rows().empty()) label.SetText(text);
    return text;
}

const std::vector<String>& JsonManager::Rows() const {
    const std::vector<String>& fromTitle = TitleTable<String>();
    return fromTitle.empty() ? strings_ : fromTitle;
}

void JsonManager::RefreshIndex() {
    const int version = TitleData::Current().VersionOf<String>();
    const ESystemLanguge language = UserManager::eSystemLanguge();
    if (version == indexedVersion_ && language == indexedLanguage_) return;
    indexedVersion_ = version;
    indexedLanguage_ = language;
    Fonts::SetLanguageFont(FontOf(language), language == ESystemLanguge::CHT);

    texts_.clear();
    index_.clear();
    // All texts are joined before a view is taken, since a growing string may move its buffer and
    // leave earlier views dangling.
    for (const String& row : Rows()) texts_ += row.Text(language);
    std::string_view rest = texts_;
    for (const String& row : Rows()) {
        const size_t length = row.Text(language).size();
        // The first row of a repeated id wins, but the length of every row is still cut off below
        // to keep the views in step: "Yes" and "No" lie as "YesNo" and are read as 3 letters, then
        // 2.
        index_.try_emplace(row.Index, rest.substr(0, length));
        rest.remove_prefix(length);
    }
}
