/*
 * Runs each row of a dead-end table against the local backend and checks that the player is never
 * left stuck. A case plays the lines that reach the screen, notes the time scale, arms a failure
 * or presses the back key, and sends the call. ExpectNoCover then closes the notices and waits for
 * the covers to go. Failure cases finish by playing the row's last lines, which throw if the
 * player cannot go on.
 */
#include "support/DeadEndTest.h"

#include "driver/Finder.h"
#include "local/backend/LocalBackend.h"
#include "platform/base/Time.h"
#include "platform/system/Application.h"
#include "platform/system/Services.h"

namespace {

// The full-screen panels that screens raise while they wait.
constexpr std::array kTouchBlocks{"dontTouchPanel", "objDontTouchPanel"};
// Some screens keep their touch block a moment longer, for their lists to settle or a wallet app to answer.
constexpr double kSettleSeconds = 6;

std::string NameOf(CallFailure failure) {
    switch (failure) {
        case CallFailure::Code: return "Code";
        case CallFailure::Transport: return "Transport";
        case CallFailure::Garbage: return "Garbage";
    }
    return {};
}

// The line arms the failure, so it must play before the lines that send the call.
std::string FailLine(const std::string& call, CallFailure failure) {
    switch (failure) {
        case CallFailure::Code: return "fail " + call + " code 7";
        case CallFailure::Transport: return "fail " + call + " transport";
        case CallFailure::Garbage: return "fail " + call + " garbage";
    }
    return {};
}

local::LocalBackend& LocalBackend() {
    // The cast is to a reference, so it throws if another kind of backend is installed.
    return dynamic_cast<local::LocalBackend&>(Services::Get<Backend>());
}

bool IsBlocked() {
    return PopupBox::Ins().IsOpen(PopupBoxType::PopupBoxLoading) ||
           std::ranges::any_of(kTouchBlocks, [](const char* block) { return !Finder::Find(block).empty(); });
}

std::string NameOf(BackStep step) {
    switch (step) {
        case BackStep::Open: return "BackWhileOpen";
        case BackStep::Pending: return "BackWhilePending";
        case BackStep::Shown: return "BackWhenShown";
    }
    return {};
}

}  // namespace

void CoverCheck::ExpectNoCover(float scale, bool afterBack) {
    // Closing one notice may uncover another, so this looks again up to four times and stops at
    // the first look that finds none.
    for (int notices = 0; notices < 4; ++notices) {
        if (PopupBox::Ins().IsOpen(PopupBoxType::PopupBoxYes)) {
            Play({"tap PopupBoxYes/btYes", "wait 0.5"});
        } else if (afterBack && !Finder::Find("btOk").empty()) {
            Play({"tap btOk", "wait 0.5"});
        } else {
            break;
        }
    }
    // A call that went through may end the game, as a linked account does.
    if (afterBack && Application::IsQuitting()) return;
    // A call that went through may also start what slows time for a moment, as a boss's entrance does.
    const auto isSettled = [&] { return !IsBlocked() && (!afterBack || Time::Scale() == scale); };
    // A timeout becomes a test failure with the driver's situation rather than an exception, so
    // the scale is still checked and the caller's remaining lines still play.
    try {
        driver.Await("the loading popup and the touch blocks to go", isSettled, kSettleSeconds);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what() << "\n" << Driver::Situation();
    }
    EXPECT_EQ(Time::Scale(), scale);
}

std::vector<std::string> operator+(std::vector<std::string> lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

TEST_P(DeadEndTest, LeavesAWayOn) {
    const auto& [row, failure] = GetParam();
    Play(row.reach);
    // Read once the screen is reached and before the call, since a screen may run at a speed of
    // its own.
    const float scale = Time::Scale();
    Play({FailLine(row.call, failure)});
    Play(row.send);
    // Without this wait, a row whose lines never send the call would pass as if the failure had
    // been handled.
    driver.Await(row.call + " to be sent", [&] { return !LocalBackend().IsFailing(row.call); });
    // The answer, and whatever the screen makes of it, comes in the next frames.
    Play({"wait 1"});
    ExpectNoCover(scale);
    // Only a server code uses afterRefusal, and only if the row fills it in; the other failures
    // play the usual lines.
    Play(failure == CallFailure::Code && !row.afterRefusal.empty() ? row.afterRefusal : row.after);
}

TEST_P(BackKeyTest, LeavesNoCover) {
    const auto& [row, step] = GetParam();
    Play(row.reach);
    const float scale = Time::Scale();
    switch (step) {
        case BackStep::Open: Play({"back"}); break;
        case BackStep::Pending:
            // The late answer is held until "deliver", so the back key surely lands between the
            // request and its answer.
            Play({"fail " + row.call + " late"});
            Play(row.send);
            driver.Await(row.call + " to be sent", [&] { return !LocalBackend().IsFailing(row.call); });
            Play({"back", "wait 0.5", "deliver"});
            break;
        case BackStep::Shown:
            Play(row.send);
            Play(row.shown.empty() ? std::vector<std::string>{"wait 1"} : row.shown);
            Play({"back"});
            break;
    }
    Play({"wait 1"});
    ExpectNoCover(scale, true);
}

void PrintTo(const DeadEndRow& row, std::ostream* out) {
    *out << row.call << " from " << row.screen;
}

void PrintTo(CallFailure failure, std::ostream* out) {
    *out << NameOf(failure);
}

// GoogleTest wants unique names of letters, digits and underscores, so a row's screen and call
// must hold to that, and no pair may appear twice in a suite.
std::string DeadEndName(const testing::TestParamInfo<DeadEndTest::ParamType>& info) {
    const auto& [row, failure] = info.param;
    return row.screen + "_" + row.call + "_" + NameOf(failure);
}

void PrintTo(BackStep step, std::ostream* out) {
    *out << NameOf(step);
}

std::string BackKeyName(const testing::TestParamInfo<BackKeyTest::ParamType>& info) {
    const auto& [row, step] = info.param;
    return row.screen + "_" + row.call + "_" + NameOf(step);
}
