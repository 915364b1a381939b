/*
 * Feeds hand-made rows to the NFT loader and records what comes out of its two subjects as text,
 * one entry per publication. The loader and PlayFabManager are singletons, so the subscriptions
 * must stand before the first load, and the record is emptied before the second part.
 */
#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "economy/slime/NFTLoadManager.h"
#include "platform/base/Format.h"
#include "support/CoreTest.h"

namespace {

using testing::ElementsAre;

NFTMetaData Row(int uid, int grade) {
    return {.properties = {.grade = grade, .uid = uid}};
}

using NFTLoader = CoreTest;

// The loader hands its items over ordered by serial and priced by grade, on the subject of the kind of list.
TEST_F(NFTLoader, PublishesTheItemsOfTheRowsBySerialOnTheSubjectOfTheirList) {
    UserManager::Ins().nftGradeCosts = {{1, 50}, {2, 120}};
    NFTLoadManager& loader = NFTLoadManager::Ins();
    std::vector<std::string> heard;
    const auto hear = [&heard](std::string subject) {
        return [&heard, subject](const std::vector<NFTData>& list) {
            std::string text = subject;
            for (const NFTData& item : list) text += Format(" {0}:{1}", item.nftID, item.price);
            heard.push_back(text);
        };
    };
    Component& owner = GameObject::Create("Owner").Add<Component>();
    PlayFabManager::Ins().UpdateSlimeList.Subscribe(&owner, hear("sale"));
    PlayFabManager::Ins().UpdateLegendarySlimeList.Subscribe(&owner, hear("limited"));

    // The cost table has no grade 3, so uid 9 is priced 0, yet it keeps its place between 7 and
    // 40.
    owner.Run(NFTLoadManager::NFTDataAddToList({Row(40, 2), Row(7, 1), Row(9, 3)}, ENFTList::NFTSellList));
    engine->RunFrame();
    EXPECT_THAT(heard, ElementsAre("sale 7:50 9:0 40:120"));
    EXPECT_EQ(loader.demandcount, 3);
    EXPECT_TRUE(loader.LoadOver);
    EXPECT_TRUE(std::ranges::all_of(loader.NFTList, &NFTData::isLoadDone));

    heard.clear();
    owner.Run(NFTLoadManager::NFTDataAddToList({Row(3, 1)}, ENFTList::NFTLegendaryList));
    // The account list shares the subject of the sale list, and an empty load still publishes,
    // which leaves the bare word "sale". The count and the list then show this last load alone.
    owner.Run(NFTLoadManager::NFTDataAddToList({}, ENFTList::NFTAccountList));
    engine->RunFrame();
    EXPECT_THAT(heard, ElementsAre("limited 3:50", "sale"));
    EXPECT_EQ(loader.demandcount, 0);
    EXPECT_THAT(loader.NFTList, testing::IsEmpty());
}

}  // namespace
