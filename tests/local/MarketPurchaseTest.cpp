/*
 * Sets two forked buyer processes on the same twelve NFTs and checks afterwards that none was sold
 * twice or paid for wrongly. The fixture fills the sale tables, StartBuyer forks a child that
 * tries each serial in turn and gives its verdict as an exit status, and the test waits for both
 * children before it reads the ledger through a client of its own.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "records/Nft.h"
#include "support/LocalBackendTest.h"

using namespace local;

namespace {

constexpr int kSerials = 12;
constexpr int kPrice = 30;
constexpr int kAlreadySold = 302;

// Buyers in processes of their own, each through "BuyNFT" with its own account and wallet, all after the same NFTs.
class MarketPurchase : public LocalBackendTest {
protected:
    MarketPurchase() {
        std::vector<NFTMetaData> nfts;
        for (int serial = 1; serial <= kSerials; ++serial) nfts.push_back({.properties = {.grade = 1, .uid = serial}});
        SetTable(nfts);
        SetTable<ConstValue>({{.NFTSalesStartNum = 1, .NFTSalesEndNum = kSerials + 1}});
        SetTable<NFTGradeCost>({{1, kPrice}});
    }

    // Exits with 0 when every try was either a purchase or the refusal of an NFT that was sold already.
    pid_t StartBuyer(const std::string& wallet) {
        // The parent leaves here with the child's id. What follows runs only in the child, which
        // signs in after the fork and so has a connection of its own.
        if (const pid_t child = fork()) return child;
        TestClient& client = SignIn("buyer with " + wallet);
        client.LinkWallet(wallet);
        int unexpected = 0;
        for (int serial = 1; serial <= kSerials; ++serial) {
            const int code = client
                                 .Call(EServerFunction::BuyNFT, {{"accountId", wallet},
                                                                 {"privateKey", client.WalletKey()},
                                                                 {"serialNum", std::to_string(serial)}})
                                 .code;
            unexpected += code != 0 && code != kAlreadySold;
        }
        // _exit keeps the child from running the test framework's teardown inherited from the
        // parent. The count is at most 12, so it fits an exit status.
        _exit(unexpected);
    }
};

TEST_F(MarketPurchase, TwoBuyersAtOnceNeverOwnTheSameNftAndPayForWhatTheyGot) {
    const std::string wallets[] = {"0.0.11", "0.0.12"};
    std::vector<pid_t> buyers;
    for (const std::string& wallet : wallets) buyers.push_back(StartBuyer(wallet));
    for (const pid_t buyer : buyers) {
        // -1 does not read as a normal exit, so a failed waitpid fails the check below.
        int status = -1;
        waitpid(buyer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    NewClient().Edit([&](Context& title, Player&) {
        const Ledger ledger(title);
        size_t owned = 0;
        for (const std::string& wallet : wallets) {
            const std::vector<int> serials = ledger.SerialsOf(wallet);
            owned += serials.size();
            EXPECT_EQ(ledger.Balance(wallet), Tokens::Whole(1000 - kPrice * int(serials.size()))) << wallet;
        }
        EXPECT_EQ(owned, size_t(kSerials));
        EXPECT_TRUE(ledger.UnownedSerials().empty());
    });
}

}  // namespace
