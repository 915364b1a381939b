/*
 * Checks the plain data layer without an engine: number and date patterns, calendar arithmetic,
 * records and JSON, and text helpers. Most tests are tables of an input and the exact result, with
 * the edge cases among them, so a new rule usually needs only a new row. The enum and the two
 * records below exist to give the record tests nested lists, maps, optional values and defaults to
 * convert.
 */
#include <chrono>

#include <gmock/gmock.h>

#include "platform/base/Format.h"
#include "platform/base/Record.h"

namespace {

// Lime follows Mint and so counts as 11, which is the number that the record test expects to be
// written.
NAMED_ENUM(Flavour, Plain, Mint = 10, Lime, Odd = -3);

struct Scoop {
    Flavour flavour = Flavour::Plain;
    int grams = 50;
    RECORD(Scoop, flavour, grams)
};

struct Order {
    std::vector<Scoop> scoops;
    std::map<int, std::string> notes;
    std::optional<DateTime> due;
    float price = 0;
    RECORD(Order, scoops, notes, due, price)
};

TEST(Format, ReadsTheGamesPatterns) {
    // Halves round away from zero, and a result of zero loses its minus sign. A float is rounded
    // by its short decimal form: 2.675f is stored slightly below 2.675 but gives 2.68. The lowest
    // 64-bit number is there because it has no positive counterpart to format. Braces that are no
    // valid place stay as they are.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{0:#,##0}", 1234567), "1,234,567"},
        {Format("{0:#,##0}", INT64_MIN), "-9,223,372,036,854,775,808"},
        {Format("{0:#,###}|{0:#,##0}", 0), "|0"},
        {Format("{0:#,##0.##}", 999.995), "1,000"},
        {Format("{0:#,###.##}", 0.5), ".5"},
        {Format("{0}:{1:00}", 1, 5), "1:05"},
        {Format("{0:0.0#} {1:0.0#}", 2.f, 2.675f), "2.0 2.68"},
        {Format("{0:N0} {1:f0} {2:0.}", 2500.5, -0.5, -0.4), "2,501 -1 0"},
        {Format("{0:x2} {1} {2} {3}", 10, true, Flavour::Lime, 0.1f), "0a True Lime 0.1"},
        {Format("{0:MMM dd, yyyy hh:mm:ss}", DateTime(2024, 3, 5, 0, 7, 9)), "Mar 05, 2024 12:07:09"},
        {Format("{{{0}}} {1} {x} {", "a"), "{a} {1} {x} {"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(DateTime, SpansYearsOneTo9999AndStopsThere) {
    EXPECT_EQ(DateTime().AddDays(-1).ToIso(), "0001-01-01T00:00:00Z");
    // Steps beyond either end stop at the first or last second that can be told, even for a count
    // of days far beyond any integer.
    EXPECT_EQ(DateTime(9999, 12, 31).AddDays(1e30).ToString(), "9999-12-31 23:59:59");
    // The 29th of February has no match in 2025, so the date falls back to the 28th.
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(1970, 1, 2).UnixMilliseconds(), 86'400'000);
    // The leap day makes it two days and one hour, of which Days gives the whole days.
    EXPECT_EQ((DateTime(2024, 3, 1, 1) - DateTime(2024, 2, 28)).Days(), 2);
}

TEST(DateTime, ParsesOnlyRealDates) {
    // The offset is taken off: 18:00 at +09:00 is 09:00 in UTC.
    EXPECT_EQ(DateTime::Parse("2026-01-05T18:00:00.25+09:00")->ToIso(), "2026-01-05T09:00:00.250Z");
    EXPECT_EQ(DateTime::Parse("2026/1/5 09:30"), DateTime(2026, 1, 5, 9, 30));
    // Month 257 would pass for January if it were cut to one byte, and the last year does not fit
    // into 32 bits. A valid date with a letter after it is refused as well.
    for (const char* bad :
         {"", "none", "2025-02-29", "2026-257-01", "2026-01-05 24:00", "2026-01-05x", "99999999999-1-1"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(Record, ToleratesMissingExtraAndNullMembers) {
    // An enum is read by name or by number and written as a number. A null or missing member keeps
    // its default, here 50 grams, and an unknown one is dropped. The price is written as 1.1,
    // without the digits that widening a float would add.
    const auto order = FromJsonText<Order>(
        R"({"scoops":[{"flavour":"Lime","grams":null},{"flavour":-3}],"notes":{"2":"cone"},"price":1.1,"extra":1})");
    EXPECT_EQ(ToJsonText(order), R"({"scoops":[{"flavour":11,"grams":50},{"flavour":-3,"grams":50}],)"
                                 R"("notes":{"2":"cone"},"due":null,"price":1.1})");
}

TEST(Record, RefusesWhatDoesNotFit) {
    // 4294967296 is one more than 32 bits hold and would wrap to 0. The \xff is not valid UTF-8,
    // and the 100,000 open brackets would exhaust the stack of a parser that recurses without a
    // limit.
    const std::string cases[] = {"{",
                                 "[]",
                                 R"({"scoops":{}})",
                                 R"({"scoops":[{"grams":4294967296}]})",
                                 R"({"due":"soon"})",
                                 "{\"notes\":{\"1\":\"\xff\"}}",
                                 std::string(100'000, '[')};
    for (const std::string& text : cases) EXPECT_THROW(FromJsonText<Order>(text), JsonError) << text.substr(0, 40);
}

// Of members with the same name the last counts, in the place of the first; whole numbers beyond 64 bits become reals;
// texts are written back escaped; and a text that is not JSON tells where it goes wrong without quoting it.
TEST(Json, ReadsAndWritesBackWhatItRead) {
    // The first number, 2^64 - 1, does not fit a signed 64-bit integer, while the second is the
    // lowest one that does. Reals keep a decimal point and the sign of zero, so that they read
    // back as reals.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"a":1,"b":[true,false,null],"a":{"c":2}})", R"({"a":{"c":2},"b":[true,false,null]})"},
        {R"( [18446744073709551615, -9223372036854775808, 1.0, 0.1, -0.0, 1E2] )",
         R"([1.8446744073709552e+19,-9223372036854775808,1.0,0.1,-0.0,100.0])"},
        {R"({"s":"q\"\\\n\u0001\u00e9😀","":{},"x":[[]]})", R"({"s":"q\"\\\n\u0001é😀","":{},"x":[[]]})"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(Json::Parse(text).Dump(), written);
    // Bytes are counted from one: the bracket that should have been a value is the fourth. A
    // number too large for a double is refused without a place.
    for (const auto& [text, message] :
         {std::pair("[1,]", "not valid JSON at byte 4"), std::pair("[1] secret", "not valid JSON at byte 5"),
          std::pair("[1e400]", "not valid JSON")}) {
        try {
            Json::Parse(text);
            // Reached only if Parse accepts the text, which would otherwise go unnoticed.
            ADD_FAILURE() << text;
        } catch (const JsonError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

// Each member used to be looked up among those before it, which took minutes for an object this size.
TEST(Json, ReadsAnObjectInTimeLinearInItsSize) {
    constexpr int kMembers = 100'000;
    std::string text = "{";
    for (int member = 0; member < kMembers; ++member) text += Format("\"k{0}\":{0},", member);
    // The last member repeats an early name, so the count stays at 100,000 and the new value is
    // found at index 7.
    text += R"("k7":"again"})";
    const auto start = std::chrono::steady_clock::now();
    const Json json = Json::Parse(text);
    // Comparing each name with all before it would take about five billion comparisons, so the
    // generous limit still tells the two apart.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    ASSERT_EQ(json.AsObject().size(), size_t(kMembers));
    EXPECT_EQ(json.AsObject()[7].second, Json("again"));
    EXPECT_EQ(json["k99999"], Json(99'999));
}

TEST(Strings, SurviveInvalidUtf8AndBrokenEscapes) {
    EXPECT_EQ(DecodeUtf8("a\xff"), U"a\uFFFD");
    EXPECT_EQ(Json("a\xff").Dump(), "\"a\uFFFD\"");
    // The letter takes one UTF-16 unit and the emoji two.
    EXPECT_EQ(Utf16Length("a😀"), 3);
    // Escapes that are not two hex digits are left in the text instead of being dropped.
    EXPECT_EQ(UrlUnescape(UrlEscape("a=1&b=é") + "%zz%4"), "a=1&b=é%zz%4");
}

// Blanks of any script go from both ends, but not from within, and a broken byte stays.
TEST(Strings, TrimTakesBlanksOfEveryScript) {
    const std::pair<const char*, const char*> cases[] = {
        {" \t a b \r\n", "a b"},  {"\u00a0https://example.org\u00a0", "https://example.org"},
        {"\u3000x\u2003", "x"},   {"\u00a0\u3000 ", ""},
        {"a\u00a0b", "a\u00a0b"}, {"\xff ", "\xff"},
    };
    for (const auto& [text, trimmed] : cases) EXPECT_EQ(Trim(text), trimmed) << text;
}

// A web address is one that a browser opens: http or https, a host, at most a port, and no blank or control
// character anywhere.
TEST(Strings, AWebAddressHasAHostAndNoBlanks) {
    // Names in other scripts, underscores, a user part, a final dot and a bracketed IPv6 address
    // all count as hosts.
    for (const char* url : {"https://example.org", "HTTP://example.org/b", "https://example.org:8080/a?b=c#d",
                            "http://user@example.org", "https://example.org.", "https://[2001:db8::1]:443/",
                            "https://例え.jp/パス", "http://a?x=1", "https://my_host-1.example.org/#top"}) {
        EXPECT_TRUE(IsWebAddress(url)) << url;
    }
    // Among these are empty labels inside a host, ports that are empty, not a number or above
    // 65535, brackets without an IPv6 address, and blanks of other scripts, which are easy to miss
    // by eye.
    for (const char* url : {"https://",
                            "http://",
                            "http:///path",
                            "https://?q",
                            "https://#x",
                            "http://:80",
                            "http://a b",
                            "https://example.org/a b",
                            "https://exa\tmple.org",
                            "https://a.org\u00a0",
                            "https://a.org/\u3000x",
                            "https://a.org/\x01",
                            "https://a\xff.org",
                            "https:x",
                            "https:/example.org",
                            "http://a..b",
                            "http://.a",
                            "http://a:port",
                            "http://a:99999",
                            "http://a:",
                            "http://[]/",
                            "http://[x]/",
                            "http://a%20b",
                            "ftp://a.org",
                            "example.org",
                            "javascript:alert(1)",
                            ""}) {
        EXPECT_FALSE(IsWebAddress(url)) << url;
    }
}

}  // namespace
