#include <csignal>
#include <cstdlib>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Time.h"
#include "platform/system/Files.h"
#include "records/Config.h"
#include "records/InfiniteMode.h"
#include "records/RunReward.h"
#include "records/Shop.h"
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

// A player who in turn buys a revive, changes a token into a slime stone and reports a run, and is killed at a random
// moment. Every answered operation must be in the file, and the one under way wholly or not at all.
class KilledPlayer : public BackendProcesses {
protected:
    static constexpr int kSapphires = 1'000'000;
    static constexpr int kRevivePrice = 30;
    static constexpr const char* kPlayer = "killed player";
    static constexpr const char* kWallet = "0.0.1001";

    // What the marks that the children wrote tell: an upper-case letter for a success, lower-case for a refusal. The
    // step that a child died in may have reached the file or not.
    struct Marks {
        int bought = 0;
        int exchanged = 0;
        int lastRound = 0;
        int diedInStep = 0;
    };

    // Rounds grow with the step, so the best round tells which runs reached the file.
    static int RoundOf(int step) { return step + 1; }

    // Each life goes on from the step that the last one died in. A revive is bought for a run that has been lost, and
    // a run is reported an hour after its start.
    void PlayUntilKilled(TestClient& client, int firstStep, int writeEnd) {
        const auto tokens =
            FromJsonText<std::vector<MD5Hash>>(Files::Read("assets/titledata/MD5Hash.json").value()).at(0);
        const auto start = [&] {
            const Reply started = client.Call(EServerFunction::GameStart, {{"AdsShow", false},
                                                                           {"OriBoost", false},
                                                                           {"HeroBoost", false},
                                                                           {"MineBoost", false},
                                                                           {"MapID", int(PInfinityMap::Normal)},
                                                                           {"GameStart", tokens.GameStart},
                                                                           {"Version", tokens.Version},
                                                                           {"KickStart", false}});
            Time::SkipDate(TimeSpan::FromHours(1));
            return started;
        };
        for (int step = firstStep;; ++step) {
            char mark = 0;
            switch (step % 3) {
                case 0:
                    start();
                    mark = client.Call(EServerFunction::BuyItemCurrency, {{"ShopUID", kReviveShopId}}).code ? 'b' : 'B';
                    break;
                case 1: {
                    const Json::Object exchange{{"TokenExchangeType", "TokenToSlimeStone"},
                                                {"ExchangeCount", "1"},
                                                {"privateKey", client.WalletKey()}};
                    mark = client.Call(EServerFunction::TokenExchange, exchange).code ? 'x' : 'X';
                    break;
                }
                default: {
                    const Reply started = start();
                    const auto reported = [&] {
                        const auto granted = started.Get<InGameBonusReward>("InGameBonusReward");
                        return client.Call(EServerFunction::GameEnd, {{"round", std::to_string(RoundOf(step))},
                                                                      {"playTime", "60"},
                                                                      {"inGameBonusReward", ToJsonText(granted)},
                                                                      {"mineOriCount", "0"},
                                                                      {"monsterOriCount", "0"},
                                                                      {"GameEnd", tokens.GameEnd},
                                                                      {"Version", tokens.Version},
                                                                      {"KickStart", false}});
                    };
                    mark = started.code == 0 && reported().code == 0 ? 'R' : 'r';
                }
            }
            if (write(writeEnd, &mark, 1) != 1) _exit(1);
        }
    }

    static Marks Count(const std::string& marks) {
        Marks counted{.diedInStep = int(marks.size())};
        for (int step = 0; step < int(marks.size()); ++step) {
            counted.bought += marks[step] == 'B';
            counted.exchanged += marks[step] == 'X';
            if (marks[step] == 'R') counted.lastRound = RoundOf(step);
        }
        return counted;
    }

    // How many more of that kind of step the file may hold than were answered.
    static std::vector<int> Unanswered(const Marks& counted, int kind) {
        return counted.diedInStep % 3 == kind ? std::vector{0, 1} : std::vector{0};
    }
};

TEST_F(KilledPlayer, KeepsEveryAnsweredOperationAndNothingHalfDone) {
    const char* rounds = std::getenv("BLOOPLAND_KILLS");
    const int lives = rounds ? std::atoi(rounds) : 3;
    std::mt19937 random(std::random_device{}());
    TestClient& setUp = SignIn(kPlayer);
    setUp.LinkWallet(kWallet);
    setUp.SetBalance(ECurrency::SA, kSapphires);
    setUp.SetBalance(ECurrency::SS, 0);
    setUp.SetBalance(ECurrency::OR, 0);
    const double startTokens = setUp.TokenBalance();
    const auto rewards =
        FromJsonText<std::vector<InfiniteModeReward>>(Files::Read("assets/titledata/InfiniteModeReward.json").value());
    const auto paidFor = [&](int round) { return ComputeRunReward(rewards, round, 0, false, false); };

    std::string marks;
    for (int life = 0; life < lives; ++life) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const int killAfter = std::uniform_int_distribution(1, 12)(random);
        if (const pid_t child = fork(); child == 0) {
            close(pipeEnds[0]);
            TestClient& client = NewClient();
            if (client.SignIn(kPlayer)) _exit(1);
            client.wallet = kWallet;
            PlayUntilKilled(client, int(marks.size()), pipeEnds[1]);
        } else {
            close(pipeEnds[1]);
            int answered = 0;
            for (char mark; read(pipeEnds[0], &mark, 1) == 1;) {
                marks += mark;
                if (++answered == killAfter) kill(child, SIGKILL);
            }
            close(pipeEnds[0]);
            waitpid(child, nullptr, 0);
        }

        const Marks counted = Count(marks);
        bool diedAfterItsStep = false;
        SignIn(kPlayer).Edit([&](Context& title, Player& player) {
            ASSERT_EQ(title.db.First<std::string>("PRAGMA integrity_check"), "ok");
            const int bought = (kSapphires - player.Balance(ECurrency::SA)) / kRevivePrice;
            EXPECT_EQ(player.Balance(ECurrency::SA), kSapphires - bought * kRevivePrice);
            EXPECT_THAT(Unanswered(counted, 0), testing::Contains(bought - counted.bought)) << marks;

            const double exchanged = startTokens - Ledger(title).Balance(kWallet).ToDouble();
            EXPECT_EQ(player.Balance(ECurrency::SS), exchanged) << marks;
            EXPECT_THAT(Unanswered(counted, 1), testing::Contains(int(exchanged) - counted.exchanged)) << marks;

            const int best = player.UserInfo().bestRound;
            const bool reportedUnanswered = best == RoundOf(counted.diedInStep);
            EXPECT_THAT(Unanswered(counted, 2), testing::Contains(int(reportedUnanswered))) << marks;
            if (!reportedUnanswered) EXPECT_EQ(best, counted.lastRound) << marks;
            int paid = reportedUnanswered ? paidFor(best).base : 0;
            for (int step = 0; step < int(marks.size()); ++step) {
                if (marks[step] == 'R') paid += paidFor(RoundOf(step)).base;
            }
            EXPECT_EQ(player.Balance(ECurrency::OR), paid) << marks;
            diedAfterItsStep = bought > counted.bought || exchanged > counted.exchanged || reportedUnanswered;
        });
        // A step that reached the file counts as done, as it would for a player who starts again.
        if (diedAfterItsStep) marks += "BXR"[counted.diedInStep % 3];
    }
}

}  // namespace
