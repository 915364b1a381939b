#pragma once

#include "effects/Prefab.h"
#include "platform/ui/Label.h"

// Fills the scene with test models and shows the frame rate, to learn how many the device carries.
class ObjectText_Manager : public Component {
public:
    void CreateObject(int count);
    // Removes the first models; a count beyond their number removes all.
    void DestroyObject(int count);
    void FPSButton();
    void MoveOn(bool check) { MoveCheck = check; }
    void ColorPopupOn() { ColorChange_Popup->SetActive(true); }

    void OnStart() override;
    void OnFrame() override;

    Ref<GameObject> ColorChange_Popup;
    // The parent of the models.
    Ref<GameObject> gameobj;
    Ref<Label> ObjectCount_Text;
    Ref<Label> FPS_Text;
    Prefab Pf_ModelOnlyTest;

private:
    std::vector<GameObject*> Models() const;
    void moveChar() const;
    void ShowCount() const;

    bool FpsCheck = false;
    bool MoveCheck = false;
    // The smoothed seconds of a frame.
    float deltaTime = 0;
};
