#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "support/LocalBackendTest.h"

using namespace local;

namespace {

constexpr int kPrice = 2;

// Real processes on one file. A connection must not cross a fork, so the test itself looks at the file last.
class BackendProcesses : public LocalBackendTest {
protected:
    // Buys serials from 1 up, calling back after each try, and exits with the number of tries that found no storage.
    pid_t StartBuyer(const std::string& wallet, int lastSerial, const std::function<void()>& afterTry) {
        if (const pid_t child = fork()) return child;
        LocalBackend& backend = NewClient().backend;
        int failures = 0;
        for (int serial = 1; serial <= lastSerial; ++serial) {
            failures += !backend.Administer([&](Context& title) {
                Ledger ledger(title);
                ledger.OpenWallet(wallet, "key", "words");
                if (ledger.GrantNft(wallet, serial)) ledger.Debit(wallet, Tokens::Whole(kPrice));
            });
            afterTry();
        }
        _exit(failures);
    }

    // Checks that the file is sound and that the wallet paid for just what it holds.
    int CountBought(const std::string& wallet) {
        int bought = 0;
        NewClient().Edit([&](Context& title, Player&) {
            EXPECT_EQ(title.db.First<std::string>("PRAGMA integrity_check"), "ok");
            bought = int(Ledger(title).SerialsOf(wallet).size());
            EXPECT_EQ(Ledger(title).Balance(wallet), Tokens::Whole(1000 - bought * kPrice));
        });
        return bought;
    }
};

TEST_F(BackendProcesses, BuyersWhoStartTogetherOnANewFileShareTheNftsOut) {
    const std::string wallets[] = {"0.0.1", "0.0.2", "0.0.3"};
    std::vector<pid_t> buyers;
    for (const std::string& wallet : wallets) buyers.push_back(StartBuyer(wallet, 10, [] {}));
    for (const pid_t buyer : buyers) {
        int status = -1;
        waitpid(buyer, &status, 0);
        EXPECT_EQ(status, 0);
    }
    EXPECT_EQ(CountBought(wallets[0]) + CountBought(wallets[1]) + CountBought(wallets[2]), 10);
}

TEST_F(BackendProcesses, AKilledProcessLosesNothingThatWasAnswered) {
    constexpr int kAnswersBeforeKill = 20;
    int answers[2];
    ASSERT_EQ(pipe(answers), 0);
    const pid_t buyer = StartBuyer("0.0.1", 500, [&] { std::ignore = write(answers[1], "!", 1); });
    close(answers[1]);
    int answered = 0;
    for (char mark; read(answers[0], &mark, 1) == 1;) {
        if (++answered == kAnswersBeforeKill) kill(buyer, SIGKILL);
    }
    close(answers[0]);
    waitpid(buyer, nullptr, 0);
    EXPECT_GE(answered, kAnswersBeforeKill);
    EXPECT_THAT(CountBought("0.0.1"), testing::AnyOf(answered, answered + 1));
}

}  // namespace
