/*
 * Checks how one banned word makes a nickname invalid, how much of a text it matches and how it is
 * masked.
 */
#include "core/strings/StringFilter.h"
#include "platform/base/Strings.h"
#include "support/EngineTest.h"

namespace {

class StringFilterTest : public EngineTest {
protected:
    StringFilterTest() { filter.AddFilter("aB", FILTER_TYPE::NICKNAME); }

    StringFilter& filter = StringFilter::Ins();
};

TEST_F(StringFilterTest, ABannedWordCountsInAnyCaseAndAcrossPunctuation) {
    // "x.y" holds no banned word and is refused all the same, while the hyphen and underscore are
    // allowed and keep a and b apart.
    const std::pair<const char*, bool> nicknames[] = {
        {"AB", false}, {"xaby", false}, {"a!b", false}, {"a b", false},  {"!ab", false},
        {"ba", true},  {"a-b_c", true}, {"", true},     {"Slimy", true}, {"x.y", false},
    };
    for (const auto& [text, valid] : nicknames) EXPECT_EQ(filter.IsValid(FILTER_TYPE::NICKNAME, text), valid) << text;
}

TEST_F(StringFilterTest, AMatchTakesInThePunctuationAfterTheWordAndIsMaskedWithoutItsBlanks) {
    // Match looks only at the start of the text, so "xab" gives 0 although Filter masks it. "a b"
    // matches 3 characters but gets two stars, as the blank is dropped.
    const std::tuple<const char*, int, const char*> texts[] = {
        {"ab!x", 3, "***x"}, {"a b", 3, "**"}, {"abab", 2, "****"}, {"xab", 0, "x**"}, {"a", 0, "a"},
    };
    for (const auto& [text, match, masked] : texts) {
        EXPECT_EQ(filter.Match(FILTER_TYPE::NICKNAME, DecodeUtf8(text)), match) << text;
        EXPECT_EQ(filter.Filter(FILTER_TYPE::NICKNAME, text), masked) << text;
    }
}

}  // namespace
