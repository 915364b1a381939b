/*
 * Holds account enums and plain data records, most with a RECORD line naming their fields. Dates
 * that mean "not yet" start at LongAgo(), while an NGDate starts at the current day.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/base/Record.h"

NAMED_ENUM(EPatchType, Internal, Beta, Real);
NAMED_ENUM(EAuthType, None = 0, GuestAuth = 10, GooglePlayGames = 20, AppleAuth = 30, FacebookAuth = 40,
           GoogleInApple = 50, FirebaseAuth = 60);
// Counting goes on from EN = 1, so TH is 6 and no name stands for 0.
NAMED_ENUM(ESystemLanguge, EN = 1, ID, HI, CHS, CHT, TH);
NAMED_ENUM(EUpdateType, None, SelectUpdate, ForceUpdate);
NAMED_ENUM(EServerOpenStatus, Offline, Maintainance, Online);
NAMED_ENUM(ETutorial, Infinity, Arena);

// 1900-01-01, which stands for "never" in stored records.
DateTime LongAgo();

// A calendar date; today's by the device's clock at construction.
struct NGDate {
    NGDate();
    void SetData(DateTime time);
    bool CompairDate(DateTime time) const;

    // The zeros never outlast construction, since the constructor's body overwrites all three.
    int year = 0;
    int month = 0;
    int day = 0;
    RECORD(NGDate, year, month, day)
};

struct PUserInfo {
    std::string nickName;
    int bestRound = 0;
    // A fresh record therefore carries the day it was constructed until a stored date replaces it.
    NGDate initTime;
    int exchangeTokenCount = 0;
    bool isTutoClear = false;
    bool isArenaTutorial = false;
    std::vector<std::string> bequestTransactions;
    std::vector<std::string> recvTransactions;
    DateTime tokenExchangeTime = LongAgo();
    DateTime arenaPlayAdsTime = LongAgo();
    RECORD(PUserInfo, nickName, bestRound, initTime, exchangeTokenCount, isTutoClear, isArenaTutorial,
           bequestTransactions, recvTransactions, tokenExchangeTime, arenaPlayAdsTime)
};

struct PLogUseData {
    DateTime registerDate = LongAgo();
    DateTime retentionDate;
    bool isFirstPurchaseSave = false;
    RECORD(PLogUseData, registerDate, retentionDate, isFirstPurchaseSave)
};

struct PLoginSession {
    std::string session;
    RECORD(PLoginSession, session)
};

// The answer of the version gate.
struct PServerInfo {
    // The server code, or -1 after a transport failure.
    int errorCode = 0;
    EUpdateType updateType = EUpdateType::None;
    // A default answer has error code 0 and yet reads as offline, so the code alone does not tell
    // that the server is open.
    EServerOpenStatus serverStatus = EServerOpenStatus::Offline;
};
