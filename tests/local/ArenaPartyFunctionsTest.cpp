/*
 * Checks the arena functions of the local backend through a signed-in test client: renting,
 * extending and returning slimes, choosing the party, and opening, locking and redrawing buffs. A
 * request goes in by server function name with JSON arguments, and a test then compares the
 * reply's code and values with what the backend reports afterwards, so a refusal must also leave
 * party and balance as they were. Within a test the steps build on each other, since rentals,
 * party, wallet and clock carry over from one call to the next.
 */
#include "local/backend/ServerCode.h"
#include "platform/base/Lists.h"
#include "platform/base/Time.h"
#include "records/ArenaRules.h"
#include "support/LocalBackendTest.h"

namespace {

using namespace local;
using testing::ElementsAre;

constexpr int kRentalLimit = 500, kRentalExpired = 501, kNoBuffToDraw = 511, kBuffFeeChanged = 512;

// A player whose wallet holds the first two NFTs, with the rental fee of 10 and the extension fee of 5 slime stones.
class ArenaPartyFunctions : public LocalBackendTest {
protected:
    // The client member is initialised before this body runs, so it is already signed in here. The
    // balance of 100 is the base of the sums in the tests.
    ArenaPartyFunctions() {
        client.LinkWallet("0.0.1001", {1, 2});
        client.SetBalance(ECurrency::SS, 100);
    }

    std::vector<ArenaSlimeInfo> Slimes() {
        return client.Call(EServerFunction::GetSlimeInfos).Get<std::vector<ArenaSlimeInfo>>("SlimeInfos");
    }
    // Takes the last slime of the list as the one just rented, so it relies on rentals being
    // listed after the older entries. The check is an EXPECT because an ASSERT cannot stand in a
    // function that returns a value.
    int RentedId() {
        EXPECT_EQ(client.Call(EServerFunction::RentSlime).code, 0);
        return Slimes().back().Id;
    }
    Reply SetParty(const std::vector<int>& ids) {
        return client.Call(EServerFunction::SetArenaParty, {{"Ids", ToJsonText(ids)}});
    }
    std::vector<int> PartyIds() {
        std::vector<int> ids;
        const auto party = client.Call(EServerFunction::GetArenaInfo).Get<ArenaPartyInfo>("PartyInfo");
        for (const ArenaSlimeInfo& slime : party.ArenaSlimeInfos) ids.push_back(slime.Id);
        return ids;
    }

    TestClient& client = SignIn();
};

TEST_F(ArenaPartyFunctions, APartyHoldsOneToFiveOwnOrValidlyRentedSlimesOnce) {
    const std::vector<ArenaSlimeInfo> owned = Slimes();
    ASSERT_EQ(owned.size(), 2U);
    const int a = owned[0].Id, b = owned[1].Id, rented = RentedId();
    // Six ids are refused for their count although three of them belong to no slime of the player,
    // so the count is judged before ownership.
    const std::pair<std::vector<int>, int> refused[] = {
        {{}, kBadCount.number},
        {{a, b, rented, a + 100, a + 101, a + 102}, kBadCount.number},
        {{a, b, a}, kBadRequest.number},
        {{a, 99999}, kNotOwned.number},
    };
    for (const auto& [ids, code] : refused) EXPECT_EQ(SetParty(ids).code, code);
    EXPECT_TRUE(PartyIds().empty());

    EXPECT_EQ(SetParty({rented, a}).code, 0);
    EXPECT_THAT(PartyIds(), ElementsAre(rented, a));

    // A rental that has run out cannot join again, and drops out of the party it is in.
    Time::SkipDate(TimeSpan::FromDays(ArenaSlimeInfo::kRentalDays));
    EXPECT_EQ(SetParty({b, rented}).code, kRentalExpired);
    EXPECT_THAT(PartyIds(), ElementsAre(a));
}

TEST_F(ArenaPartyFunctions, RentingTakesTheTablesFeeUpToFiveSlimes) {
    for (int i = 0; i < kMaxRentedSlimes; ++i) {
        // The fee sent with the request is ignored: with LoanFee 0 the balance still falls to 90,
        // 80, 70, 60 and 50.
        const Reply reply = client.Call(EServerFunction::RentSlime, {{"LoanFee", 0}});
        ASSERT_EQ(reply.code, 0) << i;
        EXPECT_EQ(reply.Get<int>("Balance"), 100 - 10 * (i + 1));
    }
    EXPECT_EQ(client.Call(EServerFunction::RentSlime).code, kRentalLimit);
    EXPECT_EQ(client.Balance(ECurrency::SS), 50);
    EXPECT_EQ(std::ranges::count(Slimes(), true, &ArenaSlimeInfo::Rental), kMaxRentedSlimes);

    // Returning a slime costs nothing and frees a place, so the next rental fails for want of
    // money and not at the limit.
    client.SetBalance(ECurrency::SS, 0);
    const int rented = Slimes().back().Id;
    EXPECT_EQ(client.Call(EServerFunction::DischargeSlime, {{"Id", rented}}).code, 0);
    EXPECT_EQ(client.Call(EServerFunction::RentSlime).code, kNotEnoughSlimeStones.number);
}

TEST_F(ArenaPartyFunctions, OnlyAnExpiredRentalIsExtendedAndOnlyARentalIsReturned) {
    const int owned = Slimes().front().Id, rented = RentedId();
    ASSERT_EQ(SetParty({owned, rented}).code, 0);
    const auto extend = [&](int id) { return client.Call(EServerFunction::ExtendSlime, {{"SlimeInfo", id}}); };
    EXPECT_EQ(extend(rented).code, kTooEarly.number);
    EXPECT_EQ(extend(owned).code, kBadRequest.number);

    Time::SkipDate(TimeSpan::FromDays(8));
    const Reply extended = extend(rented);
    ASSERT_EQ(extended.code, 0);
    // 100 less 10 for the rental and 5 for the extension.
    EXPECT_EQ(extended.Get<int>("Balance"), 85);
    EXPECT_GT(extended.Get<ArenaSlimeInfo>("SlimeInfo").RentalDate, Time::UtcNow().AddSeconds(-1));
    // Extending does not put the slime back; the party has to be set again.
    EXPECT_THAT(PartyIds(), ElementsAre(owned)) << "the expired rental left the party";

    ASSERT_EQ(SetParty({owned, rented}).code, 0);
    EXPECT_EQ(client.Call(EServerFunction::DischargeSlime, {{"Id", owned}}).code, kNotOwned.number);
    EXPECT_THAT(PartyIds(), ElementsAre(owned, rented));
    const Reply returned = client.Call(EServerFunction::DischargeSlime, {{"Id", rented}});
    ASSERT_EQ(returned.code, 0);
    EXPECT_THAT(returned.Get<ArenaPartyInfo>("PartyInfo").ArenaSlimeInfos, testing::SizeIs(1));
    EXPECT_THAT(PartyIds(), ElementsAre(owned));
}

TEST_F(ArenaPartyFunctions, BuffsCostTheTablesFeeAndOnlyWhenTheRequestNamesIt) {
    client.SetBalance(ECurrency::OR, 800);
    const auto open = [&](const char* currency, int fee) {
        return client.Call(EServerFunction::OpenArenaBuff, {{"currencyType", currency}, {"openFee", fee}}).code;
    };
    const auto restore = [&](int fee) {
        return client.Call(EServerFunction::RestoreArenaBuff, {{"currencyType", "OR"}, {"restoreFee", fee}}).code;
    };
    const auto lock = [&](int slot) { return client.Call(EServerFunction::LockBuff, {{"Slot", slot}}); };
    // The fee must match its currency: 300 is right for OR and refused for SA.
    EXPECT_EQ(open("OR", 1), kBuffFeeChanged);
    EXPECT_EQ(open("SA", 300), kBuffFeeChanged);
    ASSERT_EQ(open("OR", 300), 0);
    EXPECT_EQ(client.Balance(ECurrency::OR), 500);
    // The second buff costs 600, so the named fee is accepted and the 500 left falls short.
    EXPECT_EQ(open("OR", 600), kNotEnoughDarazadezu.number);
    EXPECT_EQ(client.Balance(ECurrency::OR), 500);

    EXPECT_TRUE(lock(1).Get<ArenaBuffInfo>("BuffInfo").Lock);
    // Locking toggles. While the one open buff is locked there is nothing to redraw; once it is
    // unlocked, the fee is 200 and 350 is refused.
    EXPECT_EQ(restore(350), kNoBuffToDraw);
    EXPECT_FALSE(lock(1).Get<ArenaBuffInfo>("BuffInfo").Lock);
    EXPECT_EQ(restore(350), kBuffFeeChanged);
    EXPECT_EQ(restore(200), 0);
    EXPECT_EQ(client.Balance(ECurrency::OR), 300);
    EXPECT_EQ(lock(9).code, kBadRequest.number);
}

}  // namespace
