#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/Singleton.h"

enum class FILTER_TYPE { NICKNAME };

// A node of a trie of words.
class StringNode {
public:
    StringNode& AddChild(char32_t letter) { return children_[letter]; }
    // Null when no word goes on with that letter.
    const StringNode* FindChild(char32_t letter) const;
    // Whether a word ends here.
    bool IsLeafNode() const { return leafNode; }
    void SetLeafNode(bool isLeaf) { leafNode = isLeaf; }
    // Drops everything below this node.
    void DeleteLastNode() { children_.clear(); }

private:
    std::map<char32_t, StringNode> children_;
    bool leafNode = false;
};

// Finds banned words, in any letter case, in what players type.
class StringFilter : public Singleton<StringFilter> {
public:
    void Init() { LoadString(); }
    void AddFilter(std::string_view word, FILTER_TYPE type);

    // Punctuation alone makes a nickname invalid.
    bool IsValid(FILTER_TYPE type, std::string_view text) const;
    // The text with stars in place of the banned words.
    std::string Filter(FILTER_TYPE type, std::string_view text) const;
    // The length of the longest banned word at the start of a lower-case text, or 0. A word matches across
    // punctuation, and takes in the punctuation that follows it.
    int Match(FILTER_TYPE type, std::u32string_view text) const;
    static bool IsPunctuation(char32_t letter);

private:
    void LoadString();

    std::map<FILTER_TYPE, StringNode> filterData;
};
