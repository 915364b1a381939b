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

JsonManager::JsonManager() = default;
JsonManager::~JsonManager() = default;

void JsonManager::LoadJson() {
    try {
        strings_ = FromJsonText<std::vector<String>>(Resources::LoadText("Json/String").value_or(""));
        indexedVersion_ = -1;
    } catch (const JsonError& error) {
        Log::Error("LoadJson Error : {0}", error.what());
    }
    Log::Info("Local Json Load Complete");
}

std::string JsonManager::GetString(StringId id) {
    const std::vector<String>& rows = Rows();
    if (rows.empty()) {
        Log::Error("String Json is null.! (ID : {0} )", int(id));
        return "null";
    }
    if (const int version = TitleData::Current().Version(); std::exchange(indexedVersion_, version) != version) {
        index_.clear();
        for (size_t i = 0; i < rows.size(); ++i) index_.try_emplace(rows[i].Index, i);
    }
    const auto found = index_.find(int(id));
    if (found == index_.end()) return kMissingText;
    const ESystemLanguge language = UserManager::eSystemLanguge();
    Fonts::SetLanguageFont(FontOf(language), language == ESystemLanguge::CHT);
    return ReplaceAll(rows[found->second].Text(language), "\\n", "\n");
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
