#pragma once

#include <vector>

#include "core/popup/PopupBoxBase.h"
#include "core/popup/params/PopupBoxMyroomParam.h"
#include "records/Training.h"

class ArenaNFTSlimeContent;
class WaterFall_Fx;

// The player's room: the own slimes in the residence, and the way to their training. With a linked wallet it loads
// the training state and then the slimes; every training answer that carries a result opens the result screen.
class PopupBoxMyRoom : public PopupWith<PopupBoxMyroomParam> {
public:
    enum class MyRoomView { Residence, Training, Breeding, Inventory, Gacha };
    enum class TrainingType { Beginner = 1, Intermediate = 2, Advanced = 3 };
    static constexpr int kCards = 6;

    void Build() override;
    void OnStart() override;
    void SetView();
    // The kinds are chosen in the training popup, so a kind chosen in the room itself changes nothing.
    void OnClickActiveTraining(TrainingType /*type*/) {}

private:
    void OnClickView(MyRoomView view);
    void OnClickTraining();
    void OnTrainingSetting(bool success);
    void OnSlimeInfo(bool success);
    void OnTrainingReward(const std::optional<TrainingSubject>& result);
    void OnClickClose() { CloseSelf(); }

    MyRoomView View = MyRoomView::Residence;
    Ref<GameObject> popupBoxLoading;
    std::vector<Ref<ArenaNFTSlimeContent>> SlimeContent;
    Ref<WaterFall_Fx> ObjWaterFall;
    WIDGET(Button, btResidence);
    WIDGET(Button, btTraining);
    WIDGET(Button, btBreeding);
    WIDGET(Button, btInventory);
    WIDGET(Button, btGacha);
    WIDGET(GameObject, Main);
    WIDGET(GameObject, Residence);
    WIDGET(GameObject, Breeding);
    WIDGET(GameObject, Inventory);
    WIDGET(GameObject, Gacha);
    WIDGET(Label, txNoSlimes);
};
