/*
 * Walks a new guest from authentication to the session check against the local backend instead of
 * the scripted one. Each step subscribes to its subject, sends its request, lets the engine run
 * and must hear true without a message before the next step starts.
 */
#include "backend/ClientTest.h"
#include "local/backend/LocalBackend.h"
#include "platform/system/Services.h"

namespace {

// The client over the local backend: both ends must agree on every record of the login chain.
using LocalLoginTest = ClientTest;

TEST_F(LocalLoginTest, ANewGuestGetsThroughTheLoginChain) {
    // Takes the place of the fake that the constructor registered, so the scripted `backend` plays
    // no part from here on.
    Services::Provide<Backend>(std::make_shared<local::LocalBackend>(folder.Path(), ""));
    user.SetPatchType(EPatchType::Internal);
    client.SetAuthType(EAuthType::GuestAuth);
    client.SetAuthKey("0b9f7c1e-5d42-4a38-9c67-2f1e8a3b4d50");

    const std::pair<std::function<void()>, Subject<bool>*> chain[] = {
        {[&] { client.PlayFabAuthenticate(); }, &client.OnLoginResult},
        {[&] { client.ClientGetTitleData(); }, &client.OnClientGetTitleData},
        {[&] { client.GetCatalogItems(); }, &client.OnGetCatalogItems},
        {[&] { client.GetUserInventory(); }, &client.OnGetInventoryInfo},
        {[&] { client.GetUserTitleData(); }, &client.OnGetUserTitleData},
        {[&] { client.SetLogData({}); }, &client.OnSetLogData},
        {[&] { client.LoginCheckReq(); }, &client.OnLoginCheckAck},
        {[&] { client.SessionSaveReq(); }, &client.OnSessionSaveReq},
        {[&] { client.NickNameCreateReq("Bloop"); }, &client.OnNickNameCreateAck},
        {[&] { client.SessionCheck(); }, &client.OnSessionCheck}};
    for (const auto& [request, subject] : chain) {
        Hear(*subject);
        request();
        // Gives the local backend time to answer; no test code does it by hand here.
        engine->RunFor(0.1);
        ASSERT_THAT(Messages(), IsEmpty());
        // Taking the values out of `heard` leaves it empty, so a true from an earlier step cannot
        // pass for this one.
        ASSERT_THAT(std::exchange(heard, {}), testing::Contains("true"));
    }
    EXPECT_FALSE(WasLogged("unreadable"));
    EXPECT_FALSE(WasLogged(client.AuthKey()));
    EXPECT_EQ(user.userNickName(), "Bloop");
    EXPECT_GT(user.TicketCount(), 0);
    EXPECT_FALSE(user.userPlayerID.empty() || user.IsWalletLinked());
}

}  // namespace
