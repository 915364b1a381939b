/*
 * Lays out the party editor and fills the widget members that the rest of the class drives. Build
 * puts the slots, the sorting tools and the slime list in one column and the status in another,
 * and wires the cards to InitTeam, RemoveTeam and OnSlimeInfo. The helpers also fill BattleList
 * and FindSlimeTypeList, so they may run only once per screen, before SetSlime and SetSlimeType
 * use those lists. Which sort marks and whether the rental veil are visible is decided later, by
 * SetSlimeFilter and ShowRentFee.
 */
#include "arena/party/PopupBoxArenaTeam.h"
#include "core/util/UIFunctionLib.h"
#include "economy/slime/SlimeLook.h"
#include "platform/base/Format.h"
#include "records/Arena.h"
#include "strings/Arena.h"
#include "strings/ArenaParty.h"

namespace {

// The three looks of a sort button: not the order, high to low, low to high.
ui::Node SortState(Sprite icon, float rotation, Bound<GameObject>& state) {
    return ui::Icon(icon, 40).Rotate(rotation).Bind(state);
}

}  // namespace

void PopupBoxArenaTeam::Build() {
    ui::Dialog(
        *this, Str::ArenaTeamTitle,
        {
            ui::Row(
                {
                    ui::Column(
                        {
                            BuildSlots(),
                            BuildTools(),
                            ui::Inset({ui::View<NFTTeamListScrollView>().Bind(NFTSlimeList).Fill()}).Padding(4).Fill(),
                        })
                        .Gap(14)
                        .Grow()
                        .FillY(),
                    BuildStatus(),
                })
                .Gap(24)
                .Fill(),
        })
        .Large()
        .OnClose(this, &PopupBoxArenaTeam::OnClickClose);
    // The details panel starts hidden and goes into the host, outside the dialog's columns, so it
    // takes no room from them.
    ui::View<UISlimeBasicInfo>().Bind(SlimeInfo).Hidden().Into(Host());

    // The list makes its own cards, so the handlers are attached as each one is created. InitTeam
    // serves both ways: it adds a slime, or takes out one that is already a member.
    NFTSlimeList->onCellCreated.Subscribe(this, [this](const Ref<ArenaNFTSlimeContent>& card) {
        card->onAdd.Subscribe(this, &PopupBoxArenaTeam::InitTeam);
        card->onDetail.Subscribe(this, &PopupBoxArenaTeam::OnSlimeInfo);
    });
}

ui::Node PopupBoxArenaTeam::BuildSlots() {
    ui::Nodes slots;
    // There are as many slots as the party may have members. Slot i shows BattleData[i], while the
    // names count from 1, so index 0 is Slot1.
    for (int i = 0; i < ArenaPartyInfo::kMaxSlimes; ++i) {
        // The next emplace_back may move the earlier elements, so the reference is used only
        // within this pass. Bind has to come before the lines that reach through the card.
        Ref<ArenaNFTSlimeContent>& card = BattleList.emplace_back();
        slots.push_back(ui::View<ArenaNFTSlimeContent>(ArenaNFTSlimeContent::Shape::Full, UsingPopupBox::Arena)
                            .Bind(card)
                            .Name(Format("Slot{0}", i + 1)));
        card->TeamArenaContent = true;
        card->onRemove.Subscribe(this, &PopupBoxArenaTeam::RemoveTeam);
        card->onDetail.Subscribe(this, &PopupBoxArenaTeam::OnSlimeInfo);
    }
    return ui::Inset({ui::Row(slots).Gap(16)}).Padding(18, 14, 18, 14).FillX();
}

ui::Node PopupBoxArenaTeam::BuildStatus() {
    const ui::Node power = ui::Tile({
        ui::Label(Str::ArenaTeamPower).Muted().FillX(),
        ui::Row({ui::Icon("UI/Icon/Sword", 58), ui::Label(txCombatPower).FontSize(46)}).Gap(8),
    });
    // The veil lies over the rent button and blocks its input while it is active. ShowRentFee
    // shows it when the fee is unknown or above the balance.
    const ui::Node rent = ui::Stack({
        ui::Button(btRent, Str::ArenaTeamRent)
            .Tone(Tone::Blue)
            .Icon("UI/Icon/Plus", 48)
            .Add(ui::Row({ui::Icon("UI/SS", 44), ui::Outlined(txRent).FontSize(30)}).Gap(2))
            .FillX()
            .OnClick(this, &PopupBoxArenaTeam::OnClickRentSlime),
        ui::Veil(0.35f).Bind(ObjRentClose).Margin(0, 0, 0, 10).BlockInput(),
    });
    return ui::Column({
                          power.FillX().Padding(18, 10),
                          ui::Pill("UI/Shop/TicketIcon_00", txTicket).FillX(),
                          ui::Pill("UI/SS", txVM).FillX(),
                          ui::Spacer(),
                          ui::Body(Str::ArenaTeamHint).Muted().FillX(),
                          ui::Spacer(),
                          rent.FillX(),
                          ui::Button(Str::ArenaTeamDone)
                              .Name("btDone")
                              .FillX()
                              .OnClick(this, &PopupBoxArenaTeam::OnClickClose),
                      })
        .Gap(12)
        .Width(380)
        .FillY();
}

ui::Node PopupBoxArenaTeam::SortButton(const char* name, StringId caption, Bound<GameObject>& plain,
                                       Bound<GameObject>& up, Bound<GameObject>& down,
                                       void (PopupBoxArenaTeam::*onClick)()) {
    // The three marks share one place, so SetSlimeFilter has to leave just one of them active. One
    // chevron serves both directions, turned by 180 degrees for high to low.
    return ui::Button(caption)
        .Tone(Tone::Cream)
        .Small()
        .Add(ui::Stack({SortState("UI/Icon/Sort", 0, plain), SortState("UI/Kit/Chevron", 180, up),
                        SortState("UI/Kit/Chevron", 0, down)}))
        .Name(name)
        .OnClick(this, onClick);
}

ui::Node PopupBoxArenaTeam::BuildTools() {
    const ui::Node tools = ui::Row({
        ui::Icon("UI/Icon/Filter", 52),
        SortButton("btSortCp", Str::ArenaTeamSortCp, SpecDefault, SpecSlectup, SpecSlectDown,
                   &PopupBoxArenaTeam::OnClickCpFilter),
        SortButton("btSortLevel", Str::ArenaTeamSortLevel, LvDefault, LvSlectUp, LvSlectDown,
                   &PopupBoxArenaTeam::OnClickLvFileter),
        SortButton("btSortGrade", Str::ArenaTeamSortGrade, StarDefault, StarSlectUp, StarSlectDown,
                   &PopupBoxArenaTeam::OnClickStarFileter),
        ui::Spacer(),
    });
    // Classes are numbered from 1, and the number is the key by which OnClickSlimeColorSet finds
    // the toggle again.
    for (int slimeClass = 1; slimeClass <= SlimeLook::kClassCount; ++slimeClass) {
        PopupBoxArenaSlimeCheck& toggle = FindSlimeTypeList.emplace_back();
        toggle.slimeClass = slimeClass;
        // The handler captures the class number and not the toggle, whose address may change while
        // FindSlimeTypeList grows.
        tools.Add(
            ui::Tappable({
                             ui::Image("UI/Kit/Round").Stretch().Color(Palette::Ink.WithAlpha(0.12f)).Overlay(),
                             ui::Icon(SlimeLook::ClassBadge(slimeClass), 62).Bind(toggle.imgClass),
                             ui::Icon("UI/Kit/CheckOn", 36).Bind(toggle.CheckObj).At(Anchor::BottomRight, {-4, -4}),
                         })
                .Name("btClass" + EnumName(PNFTSlimeClass(slimeClass)))
                .Size(80)
                .OnClick(this, [this, slimeClass] { OnClickSlimeColorSet(slimeClass); }));
    }
    return tools.Gap(14).FillX().Height(82);
}
