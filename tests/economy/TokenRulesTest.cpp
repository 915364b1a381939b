/*
 * Checks the rules behind the token exchange, the staking and the wallet screens on literal
 * values, without engine or backend; a rule that depends on the time gets it as an argument. An
 * exchange is described by one Limits value, which Max, Allows, CanStepTo and Clamp each read in
 * their own way, so every row of the case table goes through all four.
 */
#include <gmock/gmock.h>

#include "economy/exchange/ExchangeRules.h"
#include "economy/staking/StakingRules.h"
#include "economy/wallet/PopupBoxWallet.h"
#include "economy/wallet/WalletKeyForm.h"
#include "economy/wallet/WalletLinkScrollView.h"

namespace {

using enum ETokenExchangeType;
using ExchangeRules::Limits;

// The result of the parse is dereferenced unchecked, so the text must be a valid time.
DateTime At(const char* iso) {
    return *DateTime::Parse(iso);
}

TEST(ExchangeRules, ClosedNoticeCountsToTheFullHour) {
    EXPECT_EQ(ExchangeRules::TimeUntilOpen(At("2026-01-05T23:45:00Z")), std::pair(14, 0));
    // The pair is minutes, then seconds: from 11:55:30 to 12:00 it is 4 and 30.
    EXPECT_EQ(ExchangeRules::TimeUntilOpen(At("2026-01-05T11:55:30Z")), std::pair(4, 30));
    EXPECT_EQ(ExchangeRules::TimeUntilOpen(At("2026-01-05T11:59:59Z")), std::pair(0, 1));
}

TEST(ExchangeRules, TheBestKnownGradeChoosesTheAllowance) {
    std::vector<NFTMetaData> metadata(3);
    for (int i = 0; i < 3; ++i) metadata[i].properties = {.grade = std::array{2, 4, 1}[i], .uid = 10 + i};
    const std::vector<ExchangeTokenCount> table{{0, 40}, {1, 55}, {2, 70}, {3, 85}, {4, 100}};

    // The grades held are 2, 4 and 1, so the row of grade 4 with its 100 is chosen, wherever it
    // stands among the ids. Id 99 has no metadata and adds nothing; held alone, it falls back to
    // the row of grade 0 and counts as holding no NFT.
    const auto held = ExchangeRules::AllowanceFor({10, 11, 12, 99}, metadata, table);
    EXPECT_EQ(held.row.Count, 100);
    EXPECT_TRUE(held.holdsNft);
    const auto unknown = ExchangeRules::AllowanceFor({99}, metadata, table);
    EXPECT_EQ(unknown.row.Grade, 0);
    EXPECT_FALSE(unknown.holdsNft);
}

TEST(ExchangeRules, CountsStayWithinBalancesAllowanceAndCaps) {
    // The balance pays for 1050 / 105 = 10, which is below the allowance of 40 and so decides; an
    // eleventh would need 1155.
    const Limits buy{.type = OriToToken, .cost = 105, .darazadezu = 1050, .allowanceLeft = 40, .capLeft = 1000};
    EXPECT_EQ(buy.Max(), 10);
    EXPECT_TRUE(buy.Allows(10));
    EXPECT_FALSE(buy.Allows(11));
    EXPECT_EQ(Limits{buy}.Max(), 10);

    // `marker` is whether the cannot-exchange marker stays hidden at the most that Max gives, and `beyond` whether it
    // stays hidden one past it. The plus button steps up to that most and no further. The marker asks of either day's
    // cap only that some of it is left; the cap of slime stones bounds the count that Max and plus give.
    struct Case {
        Limits limits;
        int64_t max;
        bool marker;
        bool beyond = false;
    };
    // In the third row the balance would pay for 95, so the allowance of 40 decides, and a cap
    // left of 5 does not lower it. With 150 slime stones and a cap left of 30, Max stops at 30
    // while Allows still accepts 31, because the stones cover it and some of the cap is left.
    const Case cases[] = {
        {{.type = OriToToken, .cost = 105, .darazadezu = 1050, .allowanceLeft = 3, .capLeft = 1000}, 3, true},
        {{.type = OriToToken, .cost = 105, .darazadezu = 104, .allowanceLeft = 40, .capLeft = 1000}, 0, false},
        {{.type = OriToToken, .cost = 105, .darazadezu = 10'000, .allowanceLeft = 40, .capLeft = 5}, 40, true},
        {{.type = OriToToken, .cost = 105, .darazadezu = 10'000, .allowanceLeft = 40, .capLeft = 0}, 40, false},
        {{.type = OriToToken, .cost = 105, .darazadezu = 10'000, .allowanceLeft = 40, .capLeft = -20}, 40, false},
        {{.type = SlimeStoneToToken, .slimeStones = 150, .capLeft = 30}, 30, true, true},
        {{.type = SlimeStoneToToken, .slimeStones = 20, .capLeft = 30}, 20, true},
        {{.type = SlimeStoneToToken, .slimeStones = 150, .capLeft = 0}, 0, false},
        {{.type = TokenToOri, .cost = 100, .tokens = 12}, 12, true},
        {{.type = TokenToSlimeStone, .tokens = 0}, 0, false},
        {{.type = None, .tokens = 50}, 0, false},
    };
    for (const Case& test : cases) {
        const std::string name =
            std::string(EnumName(test.limits.type)) + " with a cap left of " + std::to_string(test.limits.capLeft);
        EXPECT_EQ(test.limits.Max(), test.max) << name;
        EXPECT_EQ(test.limits.Allows(test.max), test.marker) << name;
        EXPECT_EQ(test.limits.Allows(test.max + 1), test.beyond) << name;
        // Stepping looks at the maximum and not at the marker: with a darazadezu cap left of 0 the
        // plus button still reaches 40, although Allows refuses that count.
        EXPECT_EQ(test.limits.CanStepTo(test.max), test.max > 0) << name;
        EXPECT_FALSE(test.limits.CanStepTo(test.max + 1)) << name;
        // Clamp has a floor of 1 even where the maximum is 0, so a clamped count can be more than
        // the balance covers.
        EXPECT_EQ(test.limits.Clamp(test.max + 5), std::max<int64_t>(test.max, 1)) << name;
    }
}

TEST(ExchangeRules, TypedCountsAreClampedAndNeverOverflow) {
    const Limits sell{.type = TokenToOri, .cost = 100, .tokens = 12};
    for (const auto& [text, count] : std::vector<std::pair<std::string, int64_t>>{
             {"0", 1}, {"-5", 1}, {"abc", 1}, {"", 1}, {"500", 12}, {"99999999999999999999999", 12}, {"7", 7}}) {
        // Text that is no number ends at 1 like a count that is too low. The long run of nines
        // does not fit in 64 bits and must end at the 12 tokens held, as 500 does.
        EXPECT_EQ(sell.Clamp(ExchangeRules::ParseCount(text)), count) << text;
    }
    const Limits huge{.type = OriToToken, .cost = 2'000'000'000, .darazadezu = 5, .allowanceLeft = 1, .capLeft = 1};
    EXPECT_EQ(huge.Darazadezu(2'000'000'000), 4'000'000'000'000'000'000);
    // The first product, 4 * 10^18, still fits in 64 bits; this one does not and stays at the
    // largest value. If it wrapped round to a negative cost, any balance would seem to cover it.
    EXPECT_EQ(huge.Darazadezu(std::numeric_limits<int64_t>::max()), std::numeric_limits<int64_t>::max());
    EXPECT_FALSE(huge.Allows(std::numeric_limits<int>::max()));
}

TEST(StakingRules, OptionsBonusAndTheEndOfAStaking) {
    const std::vector<StakingToken> table{{1, 1, 300, 60, 50}, {1, 2, 7, 20, 30}, {2, 7, 14, 50, 20}};
    const StakingToken* count = StakingRules::OptionAt(table, EStakingOptionType::Count, 1);
    const StakingToken* period = StakingRules::OptionOf(table, EStakingOptionType::Period, 7);
    ASSERT_TRUE(count && period);
    // The expected figures are tenths of the table's: 60 + 20 and 50 + 30 both come to 8, and the
    // 60 of the count row alone to 6.
    const StakingRules::Bonus bonus = StakingRules::BonusOf(*count, *period);
    EXPECT_FLOAT_EQ(bonus.arena, 8);
    EXPECT_FLOAT_EQ(bonus.infinite, 8);
    EXPECT_FLOAT_EQ(bonus.infiniteCount, 6);
    // A row of an unknown type matches no option.
    EXPECT_EQ(StakingRules::OptionAt(table, EStakingOptionType::Error, 2), nullptr);
    // The value 14 stands only in the row of the unknown type, so a search by period must not find
    // it.
    EXPECT_EQ(StakingRules::OptionOf(table, EStakingOptionType::Period, 14), nullptr);

    const PStakingData staking{300, 7, At("2026-01-05T09:00:00Z"), "t"};
    using enum StakingRules::State;
    EXPECT_EQ(StakingRules::StateOf({}, At("2026-01-05T09:00:00Z")), None);
    // Seven days from the start is 09:00:00 on the 12th, and that second still belongs to the
    // staking; the next one ends it.
    EXPECT_EQ(StakingRules::StateOf(staking, At("2026-01-12T09:00:00Z")), Running);
    EXPECT_EQ(StakingRules::StateOf(staking, At("2026-01-12T09:00:01Z")), Ended);
}

TEST(WalletScreens, KeysIdsAndLinksAreCheckedBeforeUse) {
    // Exactly one of the two fields may be filled. Secret relies on this, as it hands back
    // whichever one holds the text.
    EXPECT_TRUE(WalletKeyForm::IsAcceptable("", "key"));
    EXPECT_TRUE(WalletKeyForm::IsAcceptable("  ", ""));
    EXPECT_FALSE(WalletKeyForm::IsAcceptable("", ""));
    EXPECT_FALSE(WalletKeyForm::IsAcceptable("words", "key"));
    EXPECT_EQ(WalletKeyForm::Secret("apple berry cherry", ""), "apple berry cherry");
    EXPECT_EQ(WalletKeyForm::Secret("", "key"), "key");

    // An empty answer means that no problem was found; the id needs three parts divided by two
    // dots.
    EXPECT_EQ(PopupBoxWallet::FormatProblem("a.b.c"), "");
    EXPECT_EQ(PopupBoxWallet::FormatProblem(".."), "");
    EXPECT_EQ(PopupBoxWallet::FormatProblem("a b.c.d"), "Please remove the blank.");
    EXPECT_THAT(PopupBoxWallet::FormatProblem("a.b"), testing::EndsWith("get accoutid : a.b"));
    EXPECT_THAT(PopupBoxWallet::FormatProblem("a.b.c.d"), testing::StartsWith("Invalid AccountID format."));
    // Braces in the typed id must come back as typed and not be taken for a placeholder of the
    // message.
    EXPECT_THAT(PopupBoxWallet::FormatProblem("{x}"), testing::EndsWith(": {x}"));

    for (const char* url : {"https://www.example.org/guide", "HTTP://example.org"}) {
        EXPECT_TRUE(UIWalletLink::IsWebAddress(url)) << url;
    }
    // These fail for different reasons: another scheme, no host, no scheme, a blank inside, or no
    // text at all.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://", "example.org", "ftp://x.org",
                            "https://a.org/ -rf", ""}) {
        EXPECT_FALSE(UIWalletLink::IsWebAddress(url)) << url;
    }
}

}  // namespace
