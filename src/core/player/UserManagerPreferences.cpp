/*
 * Reads and writes the player's settings in the platform's preference store. Flags are kept as the
 * integers 0 and 1, dates as text and the language as its enum number. Nothing is cached in
 * `UserManager`, so a value written by a setter is what the next getter reads. Key strings are
 * repeated in getter and setter and must stay the same in both, or the setting is lost.
 */
#include "core/player/UserManager.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/system/Preferences.h"

namespace {

// `fallback` applies when the key has no value. A stored number other than 1 reads as false.
bool ReadFlag(std::string_view key, bool fallback = false) {
    return Preferences::GetInt(key, fallback) == 1;
}

// A text that does not parse reads as yesterday.
DateTime ReadDate(std::string_view key, DateTime now) {
    const std::string text = Preferences::GetString(key);
    if (const std::optional<DateTime> date = DateTime::Parse(text)) return *date;
    Log::Error("{0} Format error. : {1}", key, text);
    return now.AddDays(-1);
}

// The zeros in the pattern stand for themselves, so 2030-05-03 18:20 is stored as "2030-05-03
// 00:00".
void WriteDate(std::string_view key, DateTime date) {
    Preferences::SetString(key, date.ToString("yyyy-MM-dd 00:00"));
}

}  // namespace

float UserManager::BGMVolume() {
    return Preferences::GetFloat("BGM", 0.7f);
}

void UserManager::SetBGMVolume(float volume) {
    Preferences::SetFloat("BGM", volume);
}

float UserManager::SFXVolume() {
    return Preferences::GetFloat("SFX", 1);
}

void UserManager::SetSFXVolume(float volume) {
    Preferences::SetFloat("SFX", volume);
}

bool UserManager::isToSAgree() {
    return ReadFlag("TOS");
}

void UserManager::SetToSAgree(bool agreed) {
    Preferences::SetInt("TOS", agreed);
}

// Unlike the other flags here, this one is on until the player turns it off.
bool UserManager::isPushAlert() {
    return ReadFlag("PushAlert", true);
}

void UserManager::SetPushAlert(bool on) {
    Preferences::SetInt("PushAlert", on);
}

bool UserManager::isPushNightAlert() {
    return ReadFlag("PushNightAlert");
}

void UserManager::SetPushNightAlert(bool on) {
    Preferences::SetInt("PushNightAlert", on);
}

bool UserManager::isReviewPopup() {
    return ReadFlag("ReviewPopup");
}

void UserManager::SetReviewPopup(bool done) {
    Preferences::SetInt("ReviewPopup", done);
}

bool UserManager::OnCameraShake() {
    // Stores the default on the first read, so the key exists from then on.
    if (!Preferences::Has("CameraShake")) SetCameraShake(false);
    return ReadFlag("CameraShake");
}

void UserManager::SetCameraShake(bool on) {
    Preferences::SetInt("CameraShake", on);
}

// With nothing stored the number 1 is used. A number that is no member of the enum gives EN.
ESystemLanguge UserManager::eSystemLanguge() {
    return EnumFromInt<ESystemLanguge>(Preferences::GetInt("ESystemLanguge", 1)).value_or(ESystemLanguge::EN);
}

void UserManager::SetSystemLanguge(ESystemLanguge language) {
    Preferences::SetInt("ESystemLanguge", int(language));
}

DateTime UserManager::noticeTodayBan() const {
    // The first read stores the current local date and time, so there is a date to parse.
    // `SetNoticeTodayBan` later replaces it with a bare date.
    if (!Preferences::Has("noticeTodayBan")) Preferences::SetString("noticeTodayBan", Time::LocalNow().ToString());
    return ReadDate("noticeTodayBan", nowTime());
}

void UserManager::SetNoticeTodayBan(DateTime date) {
    WriteDate("noticeTodayBan", date);
}

// Writes nothing itself. Text that isn't a date gives the day before the backend's current time.
DateTime UserManager::noticeTodayCheck() const {
    return ReadDate("noticeTodayCheck", nowTime());
}

void UserManager::SetNoticeTodayCheck(DateTime date) {
    WriteDate("noticeTodayCheck", date);
}

bool UserManager::GetNoticeDot(NoticeDot dot) {
    return ReadFlag(EnumName(dot));
}

void UserManager::SetNoticeDot(NoticeDot dot, bool on) {
    // Stored before it is published, so a subscriber that calls `GetNoticeDot` in answer gets the
    // new value. The news goes out even if the value didn't change.
    Preferences::SetInt(EnumName(dot), on);
    OnNoticeDot.Publish(dot);
}
