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
};

// For the names of failing cases.
void PrintTo(const DeadEndRow& row, std::ostream* out);

enum class CallFailure { Code, Transport, Garbage };
void PrintTo(CallFailure failure, std::ostream* out);

// Each row's call fails once by a server code, once on the way and once with an answer that cannot be read. Once the
// failure has been answered and its notices closed, the loading popup and the touch blocks go within a few seconds and
// game time runs at its speed from before; then the row's last lines must play.
class DeadEndTest : public GameTest, public testing::WithParamInterface<std::tuple<DeadEndRow, CallFailure>> {};

// "Shop_BuyItemCurrency_Transport".
std::string DeadEndName(const testing::TestParamInfo<DeadEndTest::ParamType>& info);

// Every row with every failure, named after both.
#define DEAD_END_ROWS(suite, rows)                                                                          \
    INSTANTIATE_TEST_SUITE_P(                                                                               \
        suite, DeadEndTest,                                                                                 \
        testing::Combine(testing::ValuesIn(rows),                                                           \
                         testing::Values(CallFailure::Code, CallFailure::Transport, CallFailure::Garbage)), \
        DeadEndName)
