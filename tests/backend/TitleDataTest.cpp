/*
 * Feeds title tables to the client as JSON text and checks which of them its title data then
 * holds. Load plays a full load, which replaces the whole set, while Answer alone serves the
 * requests for a single table. A table that cannot be read never fails the load as a whole.
 */
#include "backend/ClientTest.h"

namespace {

class TitleDataTest : public ClientTest {
protected:
    void Answer(const std::map<std::string, std::string>& tables) { backend.Succeed(op::NamedValues{tables}); }
    void Load(const std::map<std::string, std::string>& tables) {
        client.ClientGetTitleData();
        Answer(tables);
    }
};

TEST_F(TitleDataTest, BadTablesAreSkippedAndTheOthersLoad) {
    Hear(client.OnClientGetTitleData);
    // One table for each way to go wrong: broken JSON, an empty list, an empty date and a number
    // in place of a row. Only ShopInfo is sound.
    Load({{"ConstValue", "{oops"},
          {"ItemDropList", "[]"},
          {"ManageData", R"({"GameBanTimeEnd":""})"},
          {"MD5Hash", "[1]"},
          {"ShopInfo", R"([{"ShopID":4}])"}});
    EXPECT_THAT(heard, ElementsAre("true"));
    EXPECT_EQ(TitleRow<ShopInfo>().ShopID, 4);
    // A skipped table has no first row to return, so asking for it throws.
    EXPECT_THROW(TitleRow<ConstValue>(), std::out_of_range);
    for (const char* line : {"ConstValue is unreadable", "ManageData is unreadable", "MD5Hash is unreadable",
                             "ItemDropList Json continue"}) {
        EXPECT_TRUE(WasLogged(line)) << line;
    }
}

TEST_F(TitleDataTest, AFullLoadDropsTablesThatAreNoLongerSent) {
    Load({{"ShopInfo", R"([{"ShopID":4}])"}});
    const int version = client.mTitleDatas.Version();
    Load({});
    EXPECT_THAT(client.GetTitleJson<ShopInfo>(), IsEmpty());
    // The version moves although nothing was sent, since dropping a table is a change too.
    EXPECT_NE(client.mTitleDatas.Version(), version);
}

TEST_F(TitleDataTest, AReloadOnlyRefreshesALoadedTableAndKeepsItOnAFailure) {
    const auto reload = [&](const std::string& text) {
        client.GetTitleData("NotifiData");
        Answer({{"NotifiData", text}});
    };
    // A reload before any full load is refused and logged, even though its text is readable.
    reload("[{}]");
    EXPECT_THAT(TitleTable<NotifiData>(), IsEmpty());
    EXPECT_TRUE(WasLogged("GetManageData Error!! (Title: NotifiData)"));

    Load({{"NotifiData", "[]"}});
    reload("[{},{}]");
    // The bad second row rejects the whole text, so the two rows of the reload before it stay.
    reload("[{},7]");
    client.GetTitleData("NotifiData");
    backend.Fail();
    EXPECT_EQ(TitleTable<NotifiData>().size(), 2u);
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(TitleDataTest, TheExchangeTableMayBeAdded) {
    Hear(client.OnGetExchangeTitleData);
    client.GetExchangeTitleData();
    // An answer without the table publishes nothing; the single "true" belongs to the second
    // request.
    backend.Succeed(op::NamedValues{});
    client.GetExchangeTitleData();
    EXPECT_EQ(backend.Body()["Keys"].Dump(), R"(["TokenInfo"])");
    Answer({{"TokenInfo", R"([{"Tax":5}])"}});
    EXPECT_THAT(heard, ElementsAre("true"));
    EXPECT_EQ(TitleRow<TokenInfo>().Tax, 5);
}

TEST_F(TitleDataTest, TheRunTokensComeFromTheRowOfThisVersion) {
    // The row is chosen by version, not by position: the matching one stands second.
    SetTable<MD5Hash>({{"0.0.1", "old start", "old end"}, {Application::Version(), "start", "end"}});
    user.md5HashSet();
    EXPECT_THAT((std::array{user.md5GameStart, user.md5GameEnd, user.md5Version}),
                ElementsAre("start", "end", Application::Version()));
}

}  // namespace
