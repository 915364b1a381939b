#pragma once

#include <vector>

#include "core/popup/PopupBoxBase.h"
#include "records/ArenaBuffs.h"

// One slot of the buff screen, which shows the buff whose `Slot` is `slotNum`.
struct BuffContent {
    int slotNum = 0;
    Ref<GameObject> on;
    Ref<GameObject> off;
    Ref<Image> imgBuffType;
    Ref<Image> imgLockOnOff;
    Ref<Label> txBuffPercent;
    Ref<Image> imgBuffColor;
    Ref<Label> txStatName;
    bool lockCheck = false;
};

// A balance that the screen shows, and counts down when it is paid from.
struct GameCurrency {
    ECurrency currencyType = ECurrency::OR;
    Ref<Label> txCurrency;
};

// The player's arena buff slots: opens one more, draws the unlocked ones again, and locks or unlocks a slot. Every
// change is the backend's, which also takes the fee; the screen works the fees out to show and to cover the buttons.
class PopupBoxArenaBuff : public PopupBoxBase {
public:
    static constexpr const char* kFirstVisitKey = "ArenaBuffFirst";

    void Build() override;
    void OnStart() override;
    // However it is closed, the arena lobby redraws, since the buffs change the party's stats.
    void Close() override;

    void BuffContentsSet();
    void OnClickLockButton(int index);

private:
    ui::Node BuildSlot(int slot);
    ui::Node BuildActions();
    ui::Node FeeButton(Ref<Button>& button, const char* name, StringId caption, Bound<Image>& icon, Bound<Label>& fee,
                       Bound<GameObject>& cover, void (PopupBoxArenaBuff::*onClick)());

    void OnClickOpen();
    void OnClickReset();
    void OnClickClose() { CloseSelf(); }
    void OnClickDetailBuff();
    void OnClickBuffInfo();
    void OnClickBuffHelp();
    void OnBuffList(bool success);
    void OnOpened(bool success);
    void OnRestored(bool success);
    void OnLocked(bool success);
    void Pay(ECurrency currency, int fee);
    Routine MinusCount(double target, double current, ECurrency currencyType);

    std::vector<GameCurrency> gameCurrencyList;
    std::vector<BuffContent> buffContentsList;
    ECurrency openCurrencyType = ECurrency::SA;
    int openFee = 0;
    ECurrency restoreBuffCurrencyType = ECurrency::SA;
    int restoreFee = 0;

    Ref<Button> btOpenBuff;
    Ref<Button> btResetBuff;
    WIDGET(Image, imgOpenCurrency);
    WIDGET(Label, txOpenFee);
    WIDGET(Image, imgResetCurrency);
    WIDGET(Label, txResetFee);
    WIDGET(GameObject, objOpenNoTouch);
    WIDGET(GameObject, objRestoreNoTouch);
};
