#pragma once

#include <array>

#include "battle/field/TutorialGates.h"
#include "battle/tutorial/TutoMask.h"

class InfiniteModeManager;
class TileBuild;

// Teaches the Infinite mode in fifteen steps. It lives on the object "TutoManager" of the scene "Tuto".
class TutoManager : public TutorialGates {
public:
    explicit TutoManager(InfiniteModeManager& controller);

    void Build();
    void OnStart() override;

    // Clears what the previous step showed and runs the step `Tutoindex`.
    void OnTuto();
    void OnClickNext() override;
    // Lights the tiles that the step is about and darkens the others.
    void OnTutoStepReflash() override;

    int Tutoindex = 1;

private:
    enum Mask {
        kSummonMask,
        kPairMask,
        kThirdMask,
        kUpgradeMask,
        kMineMask,
        kSellMask,
        kPauseMask,
        kLobbyMask,
        kMaskCount
    };

    ui::Node StringBox();
    ui::Node PauseWindow();
    void BuildMasks();

    void SetUpStep();
    void OnStringBoxOpen(bool active, bool isButton, ui::Text strDesc);
    void OnClickStringBox();
    void ShowMask(Mask mask);
    void ShowMaskSoon(Mask mask);
    void LightTiles(std::array<bool, 3> lit);
    void SetMergedSlimeMovable(bool movable);

    void ReportDone();
    void OnTutoDoneAck(bool accepted);
    void LoadingSetActive(bool show);

    Ref<InfiniteModeManager> gameManager;
    // The first two hold the slimes that are merged on the second; the third holds the slime for the mine.
    std::array<Ref<TileBuild>, 3> tutoTiles;
    Ref<TileBuild> tutoSpawnTile;

    WIDGET(Button, objStringBox);
    WIDGET(Label, txStringBox);
    WIDGET(GameObject, imgTouch);
    // Keeps the pointer from the game while no mask does.
    WIDGET(GameObject, objCurtain);
    WIDGET(GameObject, objMasks);
    WIDGET(GameObject, objPause);
    WIDGET(GameObject, btTutoLobby);
    std::array<Ref<TutoMask>, kMaskCount> imgTutoMasks;
    Ref<GameObject> objPopupBoxLoading;
};
