/*
 * Shows an arena slime's portrait above its level and experience bar. Build creates the widgets,
 * so it has to run before NFTSlimePropertyInit, which fills them and can be called again for
 * another slime.
 */
#include "economy/slime/NFTSlimeProperty.h"

#include "backend/TitleData.h"
#include "core/strings/JsonManager.h"
#include "economy/slime/SlimeSheet.h"
#include "strings/Nft.h"

void NFTSlimeProperty::Build() {
    ui::Content(
        *this,
        ui::Column({
                       ui::View<SlimePortrait>(SlimeSheet::kPortraitSide).Bind(portrait),
                       ui::Row({ui::Label(txLevel), SlimeSheet::ExpBar(sdExp, txExpPercent, Tone::Green)}).FillX(),
                   })
            .FillX());
}

void NFTSlimeProperty::NFTSlimePropertyInit(const ArenaSlimeInfo& slime, const NFTParts& nftParts) {
    portrait->Show(nftParts, slime.Grade, slime.slimeColor,
                   slime.Rental ? Tr(Str::NftLoanSerial) : Format("#{0}", slime.Serial));
    txLevel->SetText(Format("Lv.{0}", slime.Level));
    // The bar and its text share one result, so they agree: 30 of 120 reads "30/120".
    const ExpProgress progress = LevelProgress(TitleTable<NFTSlimeLevel>(), slime.Level, slime.Exp);
    SlimeSheet::Fill(*sdExp, progress);
    txExpPercent->SetText(Format("{0}/{1}", progress.value, progress.maximum));
}
