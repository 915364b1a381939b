/*
 * Runs the checks that go on in the background after login. `ServerCour` starts them all: the
 * backend's schedule data, kicks and scheduled notices, play-time events, notice dots and the
 * change of day. Their timers call back into this object and share its state, such as
 * `isUserKick`, `notifiDones` and `backendDay_`. Schedules are judged by `nowTime`, not by the
 * device clock.
 */
#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/scenes/LoadManager.h"
#include "core/strings/JsonManager.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/system/Application.h"
#include "strings/Common.h"

namespace {

constexpr double kScheduleCheckSeconds = 20;
constexpr double kDotCheckSeconds = 1;
constexpr double kPlayTimeCheckSeconds = 30;
constexpr double kDayCheckSeconds = 1;
constexpr double kQuitSeconds = 10;
constexpr int kNoticeSeconds = 15;

bool IsSameMinute(DateTime a, DateTime b) {
    return a.Date() == b.Date() && a.Hour() == b.Hour() && a.Minute() == b.Minute();
}

// Unlike a plain toast, these two take the taps that are meant for the screen behind them.
void ShowKickToast() {
    const auto toast = MakeParam<PopupBoxNotifiObjectsParam>(PopupCanvasType::Popup_Top);
    toast->NotifiText = Tr(Str::ServerMaintenance);
    PopupBox::Ins().Show(PopupBoxType::PopupBoxNotifiObjects, toast);
}

void ShowScheduledNotice(const std::string& text) {
    const auto toast = MakeParam<PopupBoxNotifiObjectsParam>(PopupCanvasType::Popup_Top, true);
    toast->isNoTouch = false;
    toast->NotifiText = text;
    toast->waitTime = kNoticeSeconds;
    PopupBox::Ins().Show(PopupBoxType::PopupBoxNotifiObjects, toast);
}

}  // namespace

void UserManager::ServerCour() {
    const auto checkSchedule = [this] {
        CheckKick();
        CheckNotices();
        Log::Info("ServerManageDataCheck");
    };
    const auto checkDots = [this] {
        if (mailCheck) NoticeDotMailListCheck();
        NoticeDotStakingCheck();
    };
    const auto checkDay = [this] {
        const DateTime today = nowTime().Date();
        if (today == backendDay_) return;
        // Stored first, so that the next check, a second later, doesn't take the same day for a
        // new one.
        backendDay_ = today;
        ReadDayStateAgain();
        OnNewDay.Publish();
    };
    // The earlier checks must stop before the list is replaced, or a second login would leave two
    // sets running.
    for (const Task& check : periodicChecks_) check.Stop();
    // The day of login is the starting point, as it must not count as a new day.
    backendDay_ = nowTime().Date();
    periodicChecks_ = {Run(PlayFabManager::Ins().GetManageDataCour()), EveryReal(kScheduleCheckSeconds, checkSchedule),
                       Run(PlayTimeCour()), Every(kDotCheckSeconds, checkDots), EveryReal(kDayCheckSeconds, checkDay)};
}

void UserManager::CheckKick() {
    if (isUserKick || !IsKickTime(TitleTable<ManageData>(), nowTime())) return;

    // Set before the popup call, since `OnUserKickPopup` returns at once without it. It also keeps
    // later checks from announcing the kick again.
    isUserKick = true;
    OnUserKick.Publish(true);
    // During a game the player gets just a toast, with no dialog and no quit timer.
    if (LoadManager::nextScene == SceneType::Game) {
        ShowKickToast();
    } else {
        OnUserKickPopup();
    }
}

void UserManager::OnUserKickPopup() {
    if (!isUserKick) return;
    // Closing the notice quits the app, and the timer below quits it if the player does nothing.
    Dialogs::Notice(Str::ServerMaintenance, {.closeOutside = false})->subjectYes.Subscribe(this, Application::Quit);
    // Real time, since the dialog may open over a paused run.
    AfterReal(kQuitSeconds, Application::Quit);
}

// Shows at most one notice per check. The check runs every 20 seconds, so it meets the same minute
// about three times; `notifiDones` keeps the notice from showing again.
void UserManager::CheckNotices() {
    const DateTime now = nowTime().AddHours(kScheduleOffsetHours);
    const NotifiData* due = FindIf(TitleTable<NotifiData>(), [&](const NotifiData& row) {
        return IsSameMinute(row.notifiTime(), now) && !Has(notifiDones, row.notifiTime());
    });
    if (!due) return;
    ShowScheduledNotice(due->Text(eSystemLanguge()));
    notifiDones.push_back(due->notifiTime());
}

Routine UserManager::PlayTimeCour() {
    // Each mark is sent once per run of this routine.
    std::vector<int> unsentMinutes{1, 3, 5, 10, 30, 60};
    while (true) {
        const double played = (nowTime() - firstLoginTime).TotalMinutes();
        // A mark matches for half a minute, as long as the pause between checks: 5.2 minutes
        // played matches 5, while 7 matches nothing. After a new login at 40 minutes the missed
        // marks are therefore not sent late, and only 60 can still follow.
        const auto mark = std::ranges::find_if(unsentMinutes, [&](int m) { return played >= m && played < m + 0.5; });
        if (mark != unsentMinutes.end()) {
            // Sent before the erase, which makes `mark` invalid.
            AppsFlyerEventLog(EAppFlyerLog::playtime, std::to_string(*mark));
            unsentMinutes.erase(mark);
        }
        co_await RealSeconds(kPlayTimeCheckSeconds);
    }
}
