#pragma once

#include <optional>

#include "battle/popups/PopupParams.h"
#include "core/popup/PopupBoxBase.h"
#include "records/InfiniteMode.h"

// The result of a run, with the ways on: the lobby, another run, or the one revive.
class PopupBoxGameOver : public PopupWith<PopupBoxGameOverParam> {
public:
    void Build() override;
    void OnStart() override;
    // Leaves a result whose report did not go through.
    void OnBackKey();

private:
    ui::Node Rewards();
    ui::Node Statistics();
    ui::Node Choices();

    void GameoverSetting();
    Routine OnCourOriCount(int target, Ref<Label> txTarget);
    // Reports the run, unless a report is on its way or has been accepted.
    void GameEnd();
    void OnGameEndAck(const std::optional<PEndGameInfo>& result);
    // The run has not been revived yet, so the revive is offered.
    bool ReviveLeft() const;
    // Runs `next` once the notice of a failed report has been closed.
    Routine AfterNotice(std::function<void()> next);
    void Leave();

    void OnClickMain();
    void OnClickReplay();
    void OnClickRevive();
    void RequestReplay(bool isAds);
    void OnGameStartAck(const std::optional<InGameBonusReward>& granted);
    void LoadingSetActive(bool show);

    WIDGET(Label, txRound);
    WIDGET(Label, txGold);
    WIDGET(Label, txSpawnSlime);
    WIDGET(Label, txMergeSlime);
    WIDGET(Label, txKillMonster);
    WIDGET(Label, txKillBoss);
    WIDGET(Label, txPlayTime);
    WIDGET(Label, txDarazadezu);
    WIDGET(Label, txBonusDarazadezu);
    WIDGET(Label, txReviveSa);
    WIDGET(GameObject, imgBest);
    WIDGET(GameObject, objRevive);
    WIDGET(GameObject, objRetry);
    Ref<GameObject> objPopupBoxLoading;
    Ref<GameObject> objPopupBoxRevive;
    bool isGameStart = false;
    bool isReported_ = false;
    // A replay that waits for the report of this run: the video choice it was asked with.
    std::optional<bool> replayAds_;
    // Main waits for the report of this run.
    bool isLeaving_ = false;
    // The last report of this run failed, by a refusal or on its way.
    bool isFailed_ = false;
    // The refusals of this run's report by a server code.
    int refusals_ = 0;
    // The finds as they stood when the screen opened, so that what is paid is what it shows.
    int mineFinds_ = 0;
    int monsterFinds_ = 0;
};
