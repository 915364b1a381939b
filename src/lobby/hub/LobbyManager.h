/*
 * Ties the lobby's widgets, its routes to other screens and the start of a run together in one
 * component that keeps their shared state. Build creates the widgets and has to come before
 * OnStart, which fills them. A route either opens its popup at once or, as for the shop and the
 * market, asks the backend first and opens it from the answer's handler. A run passes from
 * OnClickGameStart over the choice of a map to RequestStart and OnGameStartAck, which share
 * isGameStart and the loading popup.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/popup/PopupBoxBaseParam.h"
#include "lobby/hub/EventBannerSwipe.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Node.h"
#include "records/InfiniteMode.h"
#include "records/Inventory.h"

// The controller of the lobby scene. It refreshes the player's data on entry, shows the status strip, starts runs, and
// leads to every other screen.
class LobbyManager : public Component {
public:
    void Build();
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Routes.
    void OnClickGameStart();
    void OnClickArena();
    void OnClickExchangeToken();
    void OnClickNPTStaking() { Open(PopupBoxType::PopupBoxSlimeNFTStaking); }
    void OnClickCollection();
    void OnClickNFTMarket();
    void OnClickShop();
    void OnClickMail() { Open(PopupBoxType::PopupBoxMail); }
    void OnClickDailyQuest() { Open(PopupBoxType::PopupBoxDailyQuest); }
    void OnClickSetting() { Open(PopupBoxType::PopupBoxSetting); }
    void OnClickRoulette() { Open(PopupBoxType::PopupBoxRoulette); }
    void OnClickRoullet() { OnClickRoulette(); }
    void OnClickSlimeTour() { Open(PopupBoxType::PopupBoxTour); }
    void OnClickMyRoom();
    void OnClickAccountInfo() { Open(PopupBoxType::PopupBoxAccountInfo); }
    void OnClickLogin() { Open(PopupBoxType::PopupBoxEmailSignin); }
    void OnClickNotice() { Open(PopupBoxType::PopupBoxNotice, PopupCanvasType::Popup_Middle); }
    void OnClickMapID(int mapID);
    void OnClickQuitGame() { AskToQuit(PopupCanvasType::Popup_Bottom); }

private:
    // The two faces of one boost; exactly one is shown.
    struct BoostSwitch {
        EBuffName buffName = EBuffName::None;
        Ref<Button> btBuffOn;
        Ref<Button> btBuffOff;
    };

    // Layout.
    ui::Node BuildStatusStrip();
    ui::Node BuildBoost(EBuffName boost, Sprite icon);
    ui::Node BuildBoosts();
    ui::Node BuildDock();
    ui::Node BuildMenus();

    // Entry.
    void SubscribeToServices();
    void _OnTransactionIDCheck();
    void ShowFirstNotice();
    void OfferReview();

    // Routes and the wallet.
    static void Open(PopupBoxType type, PopupCanvasType layer = PopupCanvasType::Popup_Bottom);
    void OnClickBanner(EventBanner banner);
    void OnShopAnswer(bool success);
    // On success, a timeLeft of zero opens PopupBoxSlimeHIden, and another value opens
    // PopupBoxCount.
    void OnMarketAnswer(bool success);
    void AskToQuit(PopupCanvasType layer);
    void WalletReflashCheck();
    // `descNum` is the question to ask; with a wallet already linked nothing is asked.
    void RuvovWalletCheck(StringId descNum);
    void RuvovWalletConnectCheckPopup(StringId descNum);
    void BlockWhileWalletLinks();
    void OnWalletReset();
    void ProcessWalletAnswer();

    // The start of a run.
    void RequestStart(bool isAds);
    // An empty `reward` means that no run starts; the player stays in the lobby and can try again.
    void OnGameStartAck(const std::optional<InGameBonusReward>& reward);
    void LoadingSetActive(bool value);

    // Status.
    void UIReflash();
    void ShowBalances();
    void ShowTicketCount();
    Routine ticketCountCheck();
    void BuffUIUpdate();
    void OnInventory();
    void OnClickBuffBoostOn(EBuffName boost);
    void OnClickBuffBoostOff(EBuffName boost);
    static StringId BuffOnDescNum(EBuffName boost);
    static StringId BuffOffDescNum(EBuffName boost);

    WIDGET(Animator, animTitle);
    WIDGET(Label, txTicketCount);
    WIDGET(Label, txOri);
    WIDGET(Label, txSa);
    WIDGET(Label, txNickName);
    WIDGET(Label, txBestRound);
    WIDGET(Button, btRuvovWalletPopup);
    WIDGET(Button, btLogin);
    // Blocks input for WalletManager::kLinkSeconds after CompleteConnectRuvovWallet has reported
    // true.
    WIDGET(GameObject, dontTouchPanel);
    WIDGET(EventBannerSwipe, eventBanners);
    // The object of btRuvovWalletPopup, kept so that the button can be hidden once a wallet is
    // linked.
    Ref<GameObject> objRuvovWalletPopup;
    std::vector<BoostSwitch> buffOnOffList;

    // Handed to Dialogs::SetLoading both to show and to close the popup, so it must last from the
    // request to the answer.
    Ref<GameObject> objPopupBoxLoading;
    // True from RequestStart to OnGameStartAck; a second start in between is ignored.
    bool isGameStart = false;
    int ticketMaxCount = 5;
    bool isTicketCourInit = false;
};
