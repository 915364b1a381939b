/*
 * Deletes an account that has a nickname and a wallet, then checks from another player's session
 * that nothing of it is left and that the other player kept everything. The query on the schema
 * covers tables added later: it lists those with a `player` column that lacks a cascading foreign
 * key.
 */
#include "support/LocalBackendTest.h"

namespace {

using DeleteAccount = LocalBackendTest;

TEST_F(DeleteAccount, LeavesNoRowThatNamesThePlayerAndSparesTheOthers) {
    TestClient& other = SignIn("other");
    TestClient& client = SignIn();
    ASSERT_EQ(client.Call(EServerFunction::NickNameCreate, {{"NickName", "Bloop"}}).code, 0);
    client.LinkWallet();
    ASSERT_EQ(client.Call(EServerFunction::DeleteAccount).code, 0);

    other.Edit([&](local::Context& context, local::Player&) {
        // A table that keeps a player's id without tying it to the account would outlive the deletion.
        EXPECT_THAT(context.db.All<std::string>(
                        "SELECT t.name FROM sqlite_master t, pragma_table_info(t.name) c WHERE t.type = 'table' AND "
                        "c.name = 'player' AND NOT EXISTS (SELECT 1 FROM pragma_foreign_key_list(t.name) k "
                        "WHERE k.\"from\" = 'player' AND k.on_delete = 'CASCADE')"),
                    testing::IsEmpty());
        EXPECT_THAT(local::Player(context, client.playerId).Items(), testing::IsEmpty());
    });
    EXPECT_TRUE(client.Send(op::GetUserInventory{}).Error.has_value());
    // The same sign-in now makes a new account, and the nickname is free for another player to
    // take.
    EXPECT_NE(SignIn().playerId, client.playerId);
    EXPECT_EQ(other.Call(EServerFunction::NickNameCreate, {{"NickName", "Bloop"}}).code, 0);
    EXPECT_EQ(other.Uses(TicketItemId()), 5);
}

}  // namespace
