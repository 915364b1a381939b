/*
 * Shows the player's slimes in a room and leads to their training. OnStart sends a chain of
 * requests: the training state first, whose answer asks for the slime list, whose answer fills the
 * cards and ends the loading sign. A training reward opens the result popup and runs the same
 * chain again. The views share one area, and SetView alone decides which of them is active.
 */
#include "lobby/myroom/PopupBoxMyRoom.h"

#include "arena/cards/ArenaNFTSlimeContent.h"
#include "backend/PlayFabManager.h"
#include "backend/TitleData.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/popup/PopupBox.h"
#include "lobby/myroom/PopupBoxMyRoomTraining.h"
#include "lobby/myroom/PopupBoxMyRoomTrainingResult.h"
#include "lobby/myroom/WaterFall_Fx.h"
#include "strings/MyRoom.h"

void PopupBoxMyRoom::Build() {
    ui::Nodes cards;
    for (int i = 0; i < kCards; ++i) {
        const ui::Node card = ui::View<ArenaNFTSlimeContent>(ArenaNFTSlimeContent::Shape::Picture).Size(200, 200);
        // The cards are kept in grid order, which is the order OnSlimeInfo fills them in.
        SlimeContent.push_back(card.object->Require<ArenaNFTSlimeContent>());
        // Each card squishes a tenth of a second slower than the one before, 1.6 then 1.7 and so
        // on, so the slimes do not move in step.
        Motion::Squish(*card.object, 1.6f + 0.1f * float(i), 0.04f);
        // The card starts hidden and leaves its cushion empty. The negative gap lets the slime
        // overlap the cushion by 50.
        cards.push_back(ui::Column({card.Hidden(), ui::Image("UI/MyRoom/Cushion").Size(230, 94)}).Gap(-50));
    }
    const ui::Node waterfall = ui::Image("UI/MyRoom/Waterfall").Size(240, 330).At(Anchor::TopRight, {-30, 20});
    ObjWaterFall = waterfall.object->Add<WaterFall_Fx>();
    const ui::Node room =
        ui::Stack(
            {
                ui::Backdrop("UI/MyRoom/Backdrop").Bind(Main),
                waterfall,
                ui::Stack(
                    {ui::Grid(3, {280, 250}, cards).At(Anchor::Bottom, {0, -30}),
                     ui::Outlined(txNoSlimes, Str::MyRoomNoSlimes).FontSize(36).MaxWidth(900).At(Anchor::Top, {0, 40})})
                    .Bind(Residence)
                    .Overlay(),
                // Breeding, inventory and capsules have no content of their own yet: their views stay empty and
                // their buttons are not offered, so the room shows only what it can do.
                ui::Stack({}).Bind(Breeding),
                ui::Stack({}).Bind(Inventory),
                ui::Stack({}).Bind(Gacha),
            })
            .Clip()
            .Fill();
    const auto viewButton = [this](ui::Slot<Button> slot, StringId text, MyRoomView view) {
        ui::Node button = ui::Button(slot, text).Small().Width(280).OnClick(this, [this, view] { OnClickView(view); });
        // The other buttons are hidden but still created, because SetView sets the skin of all
        // four.
        return view == MyRoomView::Residence ? button : button.Hidden();
    };
    const ui::Node menu = ui::Column({
                                         viewButton(btResidence, Str::MyRoomResidence, MyRoomView::Residence),
                                         ui::Button(btTraining, Str::MyRoomTraining)
                                             .Tone(Tone::Gold)
                                             .Small()
                                             .Width(280)
                                             .OnClick(this, &PopupBoxMyRoom::OnClickTraining),
                                         viewButton(btBreeding, Str::MyRoomBreeding, MyRoomView::Breeding),
                                         viewButton(btInventory, Str::MyRoomInventory, MyRoomView::Inventory),
                                         viewButton(btGacha, Str::MyRoomGacha, MyRoomView::Gacha),
                                     })
                              .Gap(16);
    ui::Dialog(*this, Str::MyRoomTitle, {ui::Row({menu, ui::Inset({room}).Fill()}).Gap(24).Fill()})
        .Large()
        .OnClose(this, &PopupBoxMyRoom::OnClickClose);
}

void PopupBoxMyRoom::OnStart() {
    // The view is set before the wallet check, so a player without a wallet still gets a proper
    // room, with the text about missing slimes left as built.
    SetView();
    UserManager& user = UserManager::Ins();
    if (!user.IsWalletLinked()) return;
    // Whether any slime lives here is known only once the list has been read.
    txNoSlimes->Host().SetActive(false);
    PlayFabManager& backend = PlayFabManager::Ins();
    // The handlers are in place before the first request goes out, so no answer can be missed.
    backend.OnTrainingRewardAck.Subscribe(this, &PopupBoxMyRoom::OnTrainingReward);
    backend.OnTrainingSettingAck.Subscribe(this, &PopupBoxMyRoom::OnTrainingSetting);
    backend.OnGetSlimeInfoAck.Subscribe(this, &PopupBoxMyRoom::OnSlimeInfo);
    // OnSlimeInfo takes this sign down at the end of the chain.
    Dialogs::SetLoading(popupBoxLoading, true, PopupCanvasType::Popup_Top);
    backend.TrainingSetting();
}

void PopupBoxMyRoom::SetView() {
    // Everything is switched off first, so at most one view is active whatever was shown before.
    for (const Ref<GameObject>& view : {Residence, Breeding, Inventory, Gacha}) view->SetActive(false);
    Residence->SetActive(View == MyRoomView::Residence);
    Breeding->SetActive(View == MyRoomView::Breeding);
    Inventory->SetActive(View == MyRoomView::Inventory);
    Gacha->SetActive(View == MyRoomView::Gacha);
    // Called after the view has been activated, and again on every return to it.
    if (View == MyRoomView::Residence) ObjWaterFall->StartActive();
    const std::pair<Ref<Button>, MyRoomView> buttons[] = {{btResidence, MyRoomView::Residence},
                                                          {btBreeding, MyRoomView::Breeding},
                                                          {btInventory, MyRoomView::Inventory},
                                                          {btGacha, MyRoomView::Gacha}};
    for (const auto& [button, view] : buttons) {
        // The button of the current view turns blue and cannot be pressed, so a view is not chosen
        // twice in a row.
        const Sprite skin = ui::Skin("Button", view == View ? Tone::Blue : Tone::Green);
        button->SetSkin(skin, skin);
        button->SetInteractable(view != View);
    }
}

void PopupBoxMyRoom::OnClickView(MyRoomView view) {
    View = view;
    SetView();
}

void PopupBoxMyRoom::OnClickTraining() {
    PopupBox::Ins().Show(PopupBoxType::PopupBoxMyRoomTraining,
                         MakeParam<PopupBoxMyRoomTrainingParam>(PopupCanvasType::Popup_Middle, true));
}

// The slime list follows the training state, also a failed one, and its answer ends the wait.
void PopupBoxMyRoom::OnTrainingSetting(bool /*success*/) {
    PlayFabManager::Ins().GetSlimeInfoReq();
}

void PopupBoxMyRoom::OnSlimeInfo(bool success) {
    // This comes before the check for success, so a failed read does not leave the player waiting.
    Dialogs::Dismiss(popupBoxLoading);
    if (!success) return;
    auto card = SlimeContent.begin();
    for (const ArenaSlimeInfo& slime : UserManager::Ins().MySlimeInfos) {
        // Slimes beyond the number of cards are not shown.
        if (card == SlimeContent.end()) break;
        // A rented slime, or below one without metadata, uses up no card. If the second of three
        // is rented, the first and third take cards 0 and 1.
        if (slime.Rental) continue;
        const NFTMetaData* nft = FindMetaData(TitleTable<NFTMetaData>(), slime.SerialImage);
        if (!nft) continue;
        (*card)->Host().SetActive(true);
        (*card)->InitData(*nft);
        // Advances only after a card has been filled, so the filled cards have no gaps between
        // them.
        ++card;
    }
    // The text needs two things: this read filled no card, and the first card is not still showing
    // a slime from an earlier read.
    txNoSlimes->Host().SetActive(card == SlimeContent.begin() && !SlimeContent.front()->Host().IsActive());
}

// A training whose answer never came has no result to show; the backend client has told the player. After one that did,
// the training state is read again.
void PopupBoxMyRoom::OnTrainingReward(const std::optional<TrainingSubject>& result) {
    // A result without NextTrainingInfo also stops here, so neither the popup nor the new read
    // follows.
    if (!result || !result->NextTrainingInfo) return;
    auto param = MakeParam<PopupBoxMyRoomTrainingResultParam>(PopupCanvasType::Popup_Top);
    // The popup gets its data through the parameter, which has to be filled before Show.
    param->TrainingList = *result;
    PopupBox::Ins().Show(PopupBoxType::PopupBoxMyRoomTrainingResult, param);
    // The day's count and the skills have changed.
    PlayFabManager::Ins().TrainingSetting();
}
