#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "support/GameTest.h"

// Lines that run one after the other.
std::vector<std::string> operator+(std::vector<std::string> lines, const std::vector<std::string>& more);

// A backend call that a screen sends: how a player reaches the screen, the lines whose last one sends the call, and the
// lines that show afterwards that the player can go on (the action tried again succeeds) or leave.
struct DeadEndRow {
    std::string screen;
    std::string call;
    std::vector<std::string> reach;
    std::vector<std::string> send;
    std::vector<std::string> after;
    // In place of `after` for a server code, where a refusal leaves the screen otherwise than a lost answer.
    std::vector<std::string> afterRefusal = {};
    // After a successful answer, the lines that wait for what it shows; a second is waited out without them.
    std::vector<std::string> shown = {};
};

// For the names of failing cases.
void PrintTo(const DeadEndRow& row, std::ostream* out);

enum class CallFailure { Code, Transport, Garbage };
void PrintTo(CallFailure failure, std::ostream* out);

class CoverCheck : public GameTest {
protected:
    // Reads and closes each notice, and after the back key each result that waits for its OK. Then the loading popup
    // and the touch blocks must go within a few seconds, and game time must run at `scale`.
    void ExpectNoCover(float scale, bool afterBack = false);
};

// Each row's call fails once by a server code, once on the way and once with an answer that cannot be read. Once the
// failure has been answered and its notices closed, the loading popup and the touch blocks go within a few seconds and
// game time runs at its speed from before; then the row's last lines must play.
class DeadEndTest : public CoverCheck, public testing::WithParamInterface<std::tuple<DeadEndRow, CallFailure>> {};

// "Shop_BuyItemCurrency_Transport".
std::string DeadEndName(const testing::TestParamInfo<DeadEndTest::ParamType>& info);

// When the back key is pressed: on the screen that sends the call, while its answer is on its way (it comes after the
// key), and once the answer's outcome shows.
enum class BackStep { Open, Pending, Shown };
void PrintTo(BackStep step, std::ostream* out);

// The back key at each step of a row, with the call answered as it comes. Once the notices that follow are closed, the
// loading popup and the touch blocks go within a few seconds and game time runs at its speed from before.
class BackKeyTest : public CoverCheck, public testing::WithParamInterface<std::tuple<DeadEndRow, BackStep>> {};

// "Shop_BuyItemCurrency_BackWhilePending".
std::string BackKeyName(const testing::TestParamInfo<BackKeyTest::ParamType>& info);

// Every row with every failure and with the back key at every step, named after both.
#define DEAD_END_ROWS(suite, rows)                                                                                  \
    INSTANTIATE_TEST_SUITE_P(                                                                                       \
        suite, DeadEndTest,                                                                                         \
        testing::Combine(testing::ValuesIn(rows),                                                                   \
                         testing::Values(CallFailure::Code, CallFailure::Transport, CallFailure::Garbage)),         \
        DeadEndName);                                                                                               \
    INSTANTIATE_TEST_SUITE_P(suite, BackKeyTest,                                                                    \
                             testing::Combine(testing::ValuesIn(rows),                                              \
                                              testing::Values(BackStep::Open, BackStep::Pending, BackStep::Shown)), \
                             BackKeyName)
