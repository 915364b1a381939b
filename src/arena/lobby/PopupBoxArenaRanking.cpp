/*
 * Shows the arena ranking as a scrolling list with the player's own party in a separate row
 * beneath. Both use the same row type, which is built once and then filled by Init from a party
 * record. The popup fills the own row from the data at hand, asks the backend for the ranking, and
 * fills both parts when the answer comes. It opens under the loading cover that the lobby has
 * raised, and lowers it in OnRanking.
 */
#include "arena/lobby/PopupBoxArenaRanking.h"

#include "arena/cards/TierLook.h"
#include "arena/lobby/ArenaLobbyRules.h"
#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "core/popup/PopupBox.h"
#include "core/popup/params/PopupBoxArenaDetailBuffParam.h"
#include "core/strings/JsonManager.h"
#include "economy/slime/SkillInfo.h"
#include "strings/Arena.h"
#include "strings/ArenaLobby.h"

namespace {

// The medals of the first three places, and the plain badge of every other.
Sprite PlaceBadge(int rank) {
    // Ranks 1 to 3 have a picture named by number, so 2 gives "UI/Arena/Place/2", while 0 and 4
    // both give "Other".
    return rank >= 1 && rank <= 3 ? Sprite("UI/Arena/Place/" + std::to_string(rank)) : Sprite("UI/Arena/Place/Other");
}

}  // namespace

void ArenaRankingPlayerContent::Build() {
    // Rank 0 picks the plain badge as a stand-by until Init knows the real place.
    const ui::Node place = ui::Image(imgSlmeTopRank, PlaceBadge(0))
                               .Size(110)
                               .Add(ui::Outlined(txRank).FontSize(36).At(Anchor::Center, {0, 6}));
    const ui::Node who = ui::Column({
                                        ui::Label(txNickName).FontSize(32).Left().FillX(),
                                        CombatPowerLine(txCP, 28, 36),
                                        ui::Label(txRP).FontSize(28).Color(Palette::Accent).Left().FillX(),
                                    })
                             .Gap(0)
                             .Width(250);
    ui::Content(*this, ui::Tile({ui::Row({
                                             place,
                                             ui::Image(imgTear, TierLook::Badge(int(ERankType::Stone))).Size(90),
                                             who,
                                             PartyCards(objSlimeList, UsingPopupBox::ArenaRanking).Grow(),
                                             ui::IconButton("UI/Icon/Star", 88)
                                                 .Tone(Tone::Gold)
                                                 .Bind(btBuff)
                                                 .OnClick(this, &ArenaRankingPlayerContent::OnClickBuff),
                                         })
                                     .Gap(16)
                                     .Padding(16, 6, 16, 6)
                                     .Fill()})
                           .Tint(own_ ? Color::Hex(0xFFF3C9) : Palette::White)
                           .Fill());
    // The own row stands out twice, by the tint of its tile and by the colour of the name. Both
    // are set while building, so Init can run again without losing them.
    if (own_) txNickName->SetColor(Palette::Accent);
}

void ArenaRankingPlayerContent::Init(const ArenaPartyInfo& party) {
    // The row keeps its own copy, because OnClickBuff needs the party's buffs long after Init has
    // returned. When a row is given another party, the button follows it.
    arenaPartyInfo = party;
    txCP->SetText(Tr(Str::ArenaCombatPower, PartyCp(party, UserManager::Ins().nftSkillList)));
    txNickName->SetPlainText(party.NickName);
    txRP->SetText(FormatNumber(party.Score));
    imgSlmeTopRank->SetSprite(PlaceBadge(party.Rank));
    txRank->SetText(RankText(party.Rank));
    imgTear->SetSprite(TierLook::Badge(party.Tier));
    ShowCards(objSlimeList, party, UsingPopupBox::ArenaRanking);
}

void ArenaRankingPlayerContent::OnClickBuff() {
    // The ranking itself is opened on Popup_Middle, so Popup_Top puts the buffs above it.
    auto buffs = MakeParam<PopupBoxArenaDetailBuffParam>(PopupCanvasType::Popup_Top, true);
    buffs->arenaBuffInfo = arenaPartyInfo.ArenaBuffInfos;
    PopupBox::Ins().Show(PopupBoxType::PopupBoxArenaDetailBuff, buffs);
}

void PopupBoxArenaRanking::Build() {
    ui::Dialog(*this, Str::ArenaRankingButton,
               {
                   ui::Inset({ui::View<RankingListScrollView>().Bind(rankingScrollView).Fill()}).Padding(12).Fill(),
                   ui::Label(Str::ArenaMyRankRow).FontSize(28).Color(Palette::Muted).Left().FillX(),
                   ui::View<ArenaRankingPlayerContent>(true).Bind(myteamSet).FillX().Height(160),
               })
        .Large()
        .Gap(8)
        .OnClose(this, &PopupBoxArenaRanking::OnClickClose);
    // The panel goes into the host after the dialog, so it lies over the list when a slime is
    // tapped. The back key hides it first, before it closes the popup.
    ui::View<UISlimeBasicInfo>().Bind(objBasicSlimeInfo).Hidden().Into(Host());
}

void PopupBoxArenaRanking::OnStart() {
    PlayFabManager::Ins().OnGetArenaRankingAck.Subscribe(this, &PopupBoxArenaRanking::OnRanking);
    UserManager::Ins().OnClickArenaRankingBasicInfo.Subscribe(this, &PopupBoxArenaRanking::OnSlimeTapped);
    // The own row has content at once from the party already held, and OnRanking fills it again
    // with what the answer brought.
    myteamSet->Init(UserManager::Ins().arenaMyPartyInfo);
    PlayFabManager::Ins().GetArenaRankingReq();
}

void PopupBoxArenaRanking::OnRanking(bool success) {
    UserManager& user = UserManager::Ins();
    // The cover is lowered before the outcome is looked at, so a failure that closes the popup
    // does not leave the lobby blocked.
    user.LoadingSetActive(false);
    if (!success) return CloseSelf();
    rankingScrollView->SetItems(ByRank(user.rankingInfo));
    myteamSet->Init(user.arenaMyPartyInfo);
}

void PopupBoxArenaRanking::OnSlimeTapped(const ArenaSlimeInfo& slime) {
    objBasicSlimeInfo->BasicSlimeInfoInit(slime, SkillInfo(slime).Icon(), false);
}
