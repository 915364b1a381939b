/*
 * Shows one offer per cell and passes a purchase on. RegisterStarTemplates has to run before
 * InitData, which creates the badge for the offer's level from those templates. A click on the
 * button publishes the offer to KickStartSpawnTower; the gold is checked here but not deducted
 * here.
 */
#include "battle/kickstart/KickStartScrollView.h"

#include "battle/slimes/SlimeArt.h"
#include "battle/slimes/SlimeRecords.h"
#include "core/player/UserManager.h"
#include "platform/system/Resources.h"

namespace {

// The suffix keeps the template's path apart from that of the sprite it shows.
std::string StarTemplatePath(int level) {
    return StarBadgePath(level) + "_img";
}

}  // namespace

void SlimeInfoContentObject::RegisterStarTemplates() {
    for (int level = 1; level <= kTopSlimeLevel; ++level) {
        Resources::Register(StarTemplatePath(level), [level](GameObject& object) {
            object.Add<Image>(Sprite(StarBadgePath(level)));
            Box::Of(object).Edit().size = {195, 54};
        });
    }
}

void SlimeInfoContentObject::Build() {
    const ui::Node portrait = ui::Image(imgReward).Size(210).Offset({0, -14}).Origin(Anchor::Bottom);
    Motion::Squish(*portrait.object);
    const ui::Node buy = ui::Button("").Caption(txPrice).Icon("UI/Gold").Name("btBuy").Height(92).OnClick(
        this, &SlimeInfoContentObject::OnClickBuy);
    ui::Content(*this, ui::Card(Tone::Purple, {portrait, ui::Stack({}).At(Anchor::Bottom).Bind(tfStar)}, {buy}));
}

void SlimeInfoContentObject::InitData(const SlimeInfo& offer) {
    // Cells are refilled with new offers, so the old badge has to go first or badges would pile up
    // under tfStar.
    if (starPrefab) starPrefab->Destroy();
    slimeInfo = offer;
    imgReward->SetSprite(SlimePortrait(PSlimeProperty(offer.slimeType), offer.Level));
    txPrice->SetText(FormatNumber(offer.Price));
    starPrefab = Resources::Instantiate(StarTemplatePath(offer.Level), tfStar.Get());
}

void SlimeInfoContentObject::OnClickBuy() {
    UserManager& user = UserManager::Ins();
    // Gold equal to the price is enough.
    if (user.ingameData.Gold() < slimeInfo.Price) return;
    // The purchase refills this cell while the offer is still being delivered.
    const SlimeInfo offer = slimeInfo;
    user.KickStartSpawnTower.Publish(offer);
    user.OnGoldCountChange.Publish(true);
}
