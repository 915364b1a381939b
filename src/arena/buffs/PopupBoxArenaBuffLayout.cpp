/*
 * Builds the widgets of the arena buff screen and binds them to the fields that the screen's logic
 * fills. Build makes a grid of slots next to a column with the balances, a hint and the buttons.
 * BuildSlot and BuildActions also fill buffContentsList and gameCurrencyList, so Build has to run
 * once before OnStart and BuffContentsSet use them.
 */
#include "arena/buffs/PopupBoxArenaBuff.h"
#include "platform/base/Format.h"
#include "records/ArenaRules.h"
#include "strings/ArenaParty.h"

void PopupBoxArenaBuff::Build() {
    ui::Nodes slots;
    // Slots count from 1, because BuffContentsSet matches slotNum with the buff's own Slot number.
    for (int slot = 1; slot <= kBuffSlots; ++slot) slots.push_back(BuildSlot(slot));
    ui::Dialog(*this, Str::ArenaBuffTitle,
               {
                   ui::Row({
                               ui::Inset({ui::Grid(kBuffSlotsPerLine, {262, 186}, slots).Gap(16)}).Padding(18),
                               BuildActions(),
                           })
                       .Gap(26)
                       .Fill(),
               })
        .Large()
        .OnClose(this, &PopupBoxArenaBuff::OnClickClose);
}

// Makes one slot with two faces stacked in the same place: the open one shows the buff and its
// lock, the closed one a caption. BuffContentsSet later shows exactly one of them.
ui::Node PopupBoxArenaBuff::BuildSlot(int slot) {
    // The reference holds until the next emplace_back, which may move the vector's elements. All
    // binding to this entry is therefore done within this call.
    BuffContent& content = buffContentsList.emplace_back(BuffContent{.slotNum = slot});
    // OnClickLockButton adds the 1 back: slot 3 gives index 2, and the request names slot 3. The
    // lambda takes the index by value, as it runs long after this call has returned.
    const int index = slot - 1;
    const ui::Node lock = ui::Tappable({ui::Icon("UI/Icon/Unlock", 52).Name("imgLockOnOff").Bind(content.imgLockOnOff)})
                              .Name("btLock")
                              .Size(72)
                              .OnClick(this, [this, index] { OnClickLockButton(index); })
                              .At(Anchor::TopRight, {-2, -2});
    // Icon, stat name and percentage are empty or neutral here, and get their content when the
    // buff list arrives.
    const ui::Node open = ui::Column({
        ui::Row({ui::Image(content.imgBuffColor).Size(58), ui::Icon({}, 54).Bind(content.imgBuffType)}).Gap(6),
        ui::Outlined(content.txStatName).Name("txStatName").FontSize(30),
        ui::Outlined(content.txBuffPercent).Name("txBuffPercent").FontSize(44).Color(Palette::Gold),
        lock,
    });
    // The caption tells a bonus slot, which is for all classes, from an ordinary closed one.
    const ui::Node closed = ui::Stack({
        ui::Image("UI/Kit/Round").Stretch().Color(Palette::Ink.WithAlpha(0.14f)).Overlay(),
        ui::Column(
            {ui::Icon("UI/Icon/Lock", 64).Color(Palette::White.WithAlpha(0.8f)),
             ui::Label(IsBonusSlot(slot) ? Str::ArenaBuffAllClasses : Str::ArenaBuffSlotClosed).Muted().FontSize(26)})
            .Gap(4),
    });
    // Gold is a starting tone; BuffContentsSet replaces the background with the tone of the buff's
    // colour.
    return ui::Stack(
               {open.Gap(0).Padding(12, 10, 12, 16).Fill().Bind(content.on).Background(ui::Skin("Card", Tone::Gold)),
                closed.Fill().Bind(content.off).Hidden()})
        .Name(Format("Slot{0}", slot));
}

// Shared by the open and re-roll buttons. The icon, fee and cover are passed by reference, so that
// the caller's own members are bound and BuffContentsSet can update them. The veil comes after the
// button in the stack and blocks input, so a covered button does not take the tap.
ui::Node PopupBoxArenaBuff::FeeButton(Ref<Button>& button, const char* name, StringId caption, Bound<Image>& icon,
                                      Bound<Label>& fee, Bound<GameObject>& cover,
                                      void (PopupBoxArenaBuff::*onClick)()) {
    return ui::Stack({
        ui::Button(caption)
            .Bind(button)
            .Name(name)
            .Add(ui::Row({ui::Image(icon).Size(46), ui::Outlined(fee).FontSize(30)}).Gap(4))
            .FillX()
            .OnClick(this, onClick),
        ui::Veil(0.35f).Bind(cover).Margin(0, 0, 0, 10).BlockInput(),
    });
}

ui::Node PopupBoxArenaBuff::BuildActions() {
    ui::Nodes balances;
    // These are the balances that the screen can show and count down. A fee in a currency missing
    // from this list would still lower the stored balance, but MinusCount would find no label to
    // run.
    for (const ECurrency currency : {ECurrency::OR, ECurrency::SA}) {
        // The reference is used up within this pass, before the next emplace_back can move the
        // entry.
        GameCurrency& shown = gameCurrencyList.emplace_back(GameCurrency{currency});
        balances.push_back(
            ui::Pill("UI/" + EnumName(currency), shown.txCurrency).Name("tx" + EnumName(currency)).FillX());
    }
    // The spacer takes the free height and so pushes the buttons to the bottom. Open and re-roll
    // send requests, while the last row just opens other popups.
    return ui::Column({
                          ui::Column(balances).Gap(10).FillX(),
                          ui::Body(Str::ArenaBuffHint).Muted().FillX(),
                          ui::Spacer(),
                          FeeButton(btOpenBuff, "btOpenBuff", Str::ArenaBuffOpen, imgOpenCurrency, txOpenFee,
                                    objOpenNoTouch, &PopupBoxArenaBuff::OnClickOpen)
                              .FillX(),
                          FeeButton(btResetBuff, "btResetBuff", Str::ArenaBuffReset, imgResetCurrency, txResetFee,
                                    objRestoreNoTouch, &PopupBoxArenaBuff::OnClickReset)
                              .FillX(),
                          ui::Row({
                                      ui::Button(Str::ArenaBuffTotals)
                                          .Tone(Tone::Purple)
                                          .Icon("UI/Icon/Chart", 48)
                                          .Name("btDetailBuff")
                                          .Grow()
                                          .OnClick(this, &PopupBoxArenaBuff::OnClickDetailBuff),
                                      ui::IconButton("UI/Icon/Info")
                                          .Name("btBuffInfo")
                                          .OnClick(this, &PopupBoxArenaBuff::OnClickBuffInfo),
                                      ui::IconButton("UI/Icon/Help")
                                          .Name("btBuffHelp")
                                          .OnClick(this, &PopupBoxArenaBuff::OnClickBuffHelp),
                                  })
                              .Gap(12)
                              .FillX(),
                      })
        .Gap(16)
        .Grow()
        .FillY();
}
