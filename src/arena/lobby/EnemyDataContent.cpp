/*
 * Runs a lobby row that shows either an opponent to challenge or the player's own party. The
 * constructor's myTeam decides what Build lays out, and the row is then filled by the matching
 * SetEnemyData or SetMyTeam, which share ShowParty. A challenge starts in OnClickBattle, which
 * checks the state again and opens a popup: with a ticket, the video offer, whose answer reaches
 * OnVideoChoice and sends the start request; without one, the ticket purchase. playfabID carries
 * the opponent from the fill to that request.
 */
#include "arena/lobby/EnemyDataContent.h"

#include "arena/cards/TierLook.h"
#include "arena/lobby/ArenaLobbyLook.h"
#include "arena/lobby/ArenaLobbyRules.h"
#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/popup/params/PopupBoxVideoParam.h"
#include "core/strings/JsonManager.h"
#include "platform/base/Lists.h"
#include "strings/Arena.h"
#include "strings/ArenaLobby.h"

void EnemyDataContent::Build() {
    const ui::Node who = ui::Column({
                                        ui::Label(txNickName).FontSize(34).Left().FillX(),
                                        CombatPowerLine(txCP, 30, 40),
                                    })
                             .Gap(2)
                             .Width(230);
    const ui::Node party =
        ui::Stack({PartyCards(objSlimeList, UsingPopupBox::ArenaLobby).Fill(),
                   ui::Body(Str::ArenaNoParty).Color(Palette::Muted).FontSize(28).Bind(objNoParty).Fill().Hidden()})
            .Grow()
            .FillY();
    // Two buttons share one place: the red one challenges, and the grey one with the lock has no
    // click handler and shows while the player has no party.
    const ui::Node battle = ui::Stack({
        ui::Button(btBattle, Str::ArenaBattleButton)
            .Tone(Tone::Red)
            .Icon("UI/Icon/Sword", 48)
            .Width(230)
            .OnClick(this, &EnemyDataContent::OnClickBattle),
        ui::Button(Str::ArenaBattleButton)
            .Tone(Tone::Muted)
            .Icon("UI/Icon/Lock", 48)
            .Width(230)
            .Bind(btOffBattle)
            .Hidden(),
    });
    // imgTear is bound in an opponent's row only. SetEnemyData writes to it, so it must not be
    // called on the own row, and ShowParty, which serves both, leaves the badge alone.
    const ui::Node badge = myTeam_ ? ui::Node(ui::Icon("UI/Icon/Shield", 96))
                                   : ui::Node(ui::Image(imgTear, TierLook::Badge(int(ERankType::Stone))).Size(104));
    ui::Content(*this, ui::Tile({ui::Row({badge, who, party, myTeam_ ? ui::Node(ui::Spacer().Hidden()) : battle})
                                     .Gap(16)
                                     .Padding(22, 10, 22, 10)
                                     .Fill()})
                           .Tint(myTeam_ ? Color::Hex(0xFFF3C9) : Palette::White)
                           .FillX()
                           .Height(168));
    if (myTeam_) txNickName->SetColor(Palette::Accent);
    // The buttons are built for the own row too, though not placed in it, so btBattle is bound in
    // either case. It stays hidden until SetEnemyData decides.
    btBattle->Host().SetActive(false);
}

void EnemyDataContent::SetEnemyData() {
    for (const Ref<ArenaNFTSlimeContent>& card : objSlimeList) card->Host().SetActive(false);
    const std::vector<ArenaPartyInfo>& opponents = UserManager::Ins().opponentInfosPartyInfoList;
    // Cleared before the index is checked, so a row that has lost its opponent can't challenge the
    // former one: OnClickBattle stops on an empty id.
    playfabID.clear();
    if (!IsIndexOf(opponents, index)) {
        Host().SetActive(false);
        return;
    }
    Host().SetActive(true);
    // The player needs a party of at least one slime to fight; this one condition switches both
    // buttons, so they are never shown together.
    const bool canFight = !UserManager::Ins().arenaMyPartyInfo.ArenaSlimeInfos.empty();
    btBattle->Host().SetActive(canFight);
    btBattle->SetInteractable(canFight);
    btOffBattle->SetActive(!canFight);

    const ArenaPartyInfo& opponent = opponents[index];
    playfabID = opponent.PlayFabId;
    imgTear->SetSprite(TierLook::Badge(opponent.Tier));
    ShowParty(opponent);
}

void EnemyDataContent::SetMyTeam() {
    for (const Ref<ArenaNFTSlimeContent>& card : objSlimeList) card->Host().SetActive(false);
    const ArenaPartyInfo& party = UserManager::Ins().arenaMyPartyInfo;
    // Written first as a default; ShowParty replaces it if the party record has a nickname.
    txNickName->SetPlainText(UserManager::Ins().userNickName());
    objNoParty->SetActive(party.ArenaSlimeInfos.empty());
    // ShowParty is skipped for an empty party, so the 0 has to be set here, or the row would keep
    // the figure of an earlier fill.
    txCP->SetText(Tr(Str::ArenaCombatPower, 0));
    if (!party.ArenaSlimeInfos.empty()) ShowParty(party);
}

void EnemyDataContent::ShowParty(const ArenaPartyInfo& party) {
    txCP->SetText(Tr(Str::ArenaCombatPower, PartyCp(party, UserManager::Ins().nftSkillList)));
    if (!party.NickName.empty()) txNickName->SetPlainText(party.NickName);
    ShowCards(objSlimeList, party, UsingPopupBox::ArenaLobby);
}

void EnemyDataContent::OnClickBattle() {
    UserManager& user = UserManager::Ins();
    // Looks the opponent up again by id and not by index, since the offered list may have changed
    // after the fill. If he is gone, the tap does nothing.
    const ArenaPartyInfo* opponent = FindBy(user.opponentInfosPartyInfoList, &ArenaPartyInfo::PlayFabId, playfabID);
    if (playfabID.empty() || !opponent || opponent->ArenaSlimeInfos.empty()) return;
    if (user.arenaMyPartyInfo.ArenaSlimeInfos.empty()) return;
    // Asked before the tickets, so during an inspection neither popup opens.
    if (user.arenaIsInspection) {
        Dialogs::Notice(Str::ArenaMaintenance);
        return;
    }
    if (user.TicketCount() > 0) {
        auto offer = MakeParam<PopupBoxVideoParam>(PopupCanvasType::Popup_Middle, true);
        offer->playAdsType = EPlayAdsType::ArenaMode;
        // Subscribed before the popup is shown, so its answer can't come unheard.
        offer->subAds.Subscribe(this, &EnemyDataContent::OnVideoChoice);
        PopupBox::Ins().Show(PopupBoxType::PopupBoxVideo, offer);
    } else {
        PopupBox::Ins().Show(PopupBoxType::PopupBoxArenaTicketBuy, MakeParam(PopupCanvasType::Popup_Middle, true));
    }
}

// Both answers start the battle; watched is only noted in arenaIngameData and passed on with the
// request.
void EnemyDataContent::OnVideoChoice(bool watched) const {
    UserManager& user = UserManager::Ins();
    user.LoadingSetActive(true);
    user.arenaIngameData.isAds = watched;
    PlayFabManager::Ins().StartArenaReq(playfabID, watched);
}
