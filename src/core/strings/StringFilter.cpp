/*
 * Finds banned words with one trie for each filter type, filled from a JSON list. Words and
 * searched texts are both put in lower case and decoded, so that one trie step is one code point.
 * IsValid and Filter try Match from one position after another, the first to reject a text and the
 * second to mask it.
 */
#include "core/strings/StringFilter.h"

#include "platform/base/Json.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/system/Resources.h"

const StringNode* StringNode::FindChild(char32_t letter) const {
    const auto found = children_.find(letter);
    return found == children_.end() ? nullptr : &found->second;
}

void StringFilter::LoadString() {
    try {
        const Json rows = Json::Parse(Resources::LoadText("Json/BannedWords").value_or(""));
        for (const Json& row : rows.AsArray()) AddFilter(row["BannedWord"].AsString(), FILTER_TYPE::NICKNAME);
    } catch (const JsonError& error) {
        Log::Error("LoadString(NickName) Error : {0}", error.what());
    }
}

void StringFilter::AddFilter(std::string_view word, FILTER_TYPE type) {
    // The first word of a type creates its root; until then Match returns 0 and IsValid accepts
    // any text.
    StringNode* node = &filterData[type];
    for (const char32_t letter : DecodeUtf8(ToLower(word))) node = &node->AddChild(letter);
    node->SetLeafNode(true);
}

bool StringFilter::IsPunctuation(char32_t letter) {
    // The space is in the list too, so a name with a space is not valid.
    constexpr std::u32string_view s_Punctuations = U" `~!@#$%^&*()=+\\|[{]};:'\",<.>/?";
    return Has(s_Punctuations, letter);
}

int StringFilter::Match(FILTER_TYPE type, std::u32string_view text) const {
    if (!filterData.contains(type)) return 0;
    const StringNode* node = &filterData.at(type);
    int length = 0;
    for (int at = 0; at < Count(text); ++at) {
        if (const StringNode* child = node->FindChild(text[at])) {
            // A letter that the trie knows is followed first; other punctuation leaves the node
            // where it is. With "bad" banned, "b.ad!x" matches 5 letters, up to the "x".
            node = child;
        } else if (!IsPunctuation(text[at])) {
            break;
        }
        // The search goes on after a hit, so a longer word replaces a shorter one, and a longer
        // word left unfinished falls back to the last hit.
        if (node->IsLeafNode()) length = at + 1;
    }
    return length;
}

bool StringFilter::IsValid(FILTER_TYPE type, std::string_view text) const {
    if (!filterData.contains(type)) return true;
    const std::u32string lower = DecodeUtf8(ToLower(text));
    for (std::u32string_view rest = lower; !rest.empty(); rest.remove_prefix(1)) {
        if (IsPunctuation(rest.front()) || Match(type, rest) > 0) return false;
    }
    return true;
}

std::string StringFilter::Filter(FILTER_TYPE type, std::string_view text) const {
    const std::u32string given = DecodeUtf8(text);
    // Matches are sought in the lower-case copy but letters are taken from the given text at the
    // same index, so both must have equally many code points.
    const std::u32string lower = DecodeUtf8(ToLower(text));
    std::u32string masked;
    for (size_t at = 0, matchEnd = 0; at < given.size(); ++at) {
        // Inside a match no new one is sought until its end is reached.
        if (at >= matchEnd) matchEnd = at + Match(type, std::u32string_view(lower).substr(at));
        if (at >= matchEnd) {
            masked += given[at];
        } else if (given[at] != ' ') {
            // A space inside a match is dropped without a star: with "bad" banned, "b ad" becomes
            // "***".
            masked += '*';
        }
    }
    return EncodeUtf8(masked);
}
