#pragma once

#include "effects/Prefab.h"
#include "platform/graphics/SpriteRenderer.h"

struct AnimalFxInfo {
    Prefab fxObject;
    // The effect stays where it was made instead of following its parent.
    bool isWorld = false;
    // Unset means the controller's own object.
    Ref<GameObject> parent;
};

// Spawns a character's effects for its animation events.
class AnimalFxController : public Component {
public:
    void Fx(int fxNum);
    // Makes the entry `aniEventTarget` spawn the effect of this grade, 0 to 4.
    void setGrade(int Grade);

    std::vector<AnimalFxInfo> FxInfos;
    std::vector<Prefab> FxGrade;
    int aniEventTarget = 0;
};

// Two countdowns in whole seconds, which tick faster than game time above a time scale of 1.
class Fx_CharacterStateCheck : public Component {
public:
    void OnCharTimerStart() { Start(isOnCharTime, charDelayTime); }
    void OnPetTimerStart() { Start(isOnPetTime, petDelayTime); }

    float charDelayTime = 0;
    float petDelayTime = 0;
    bool isOnCharTime = false;
    bool isOnPetTime = false;

private:
    void Start(bool& isRunning, float& secondsLeft);
    void Check(bool& isRunning, float& secondsLeft);
};

class FaceChange : public Component {
public:
    void Face(int matNum);

    std::vector<std::shared_ptr<Material>> faceMats;
    Ref<SpriteRenderer> CharFace;
};

struct Fx_ClothInfo {
    Prefab attachPrefab;
    // The name of the object to attach to.
    std::string target;
    Ref<GameObject> recordPrefab;
};

// Keeps clothing effects attached while it is enabled.
class Fx_ClothAttach : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Fx_ClothInfo> fx_ClothInfos;
};

class Fx_LaserSensor : public Component {
public:
    GameObject& LaserObjectCreate() { return createSensor.CopyAt(*objectBody); }
    GameObject& LaserObjectCreateEt() { return createSensorEt.CopyAt(*objectBody); }

    Ref<GameObject> objectBody;
    Prefab createSensor;
    Prefab createSensorEt;
};

// Destroys its object when that is disabled.
class Fx_OnDisable : public Component {
public:
    void OnDisable() override { Host().Destroy(); }
};

// Sets its animator running.
class Fx_Pet11BGrun : public Component {
public:
    void OnStart() override;
};
