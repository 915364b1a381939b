#pragma once

#include "platform/scene/GameObject.h"

// Fits its camera to a design of 9 by 16: a wider screen gets equal side bands, a narrower one a band at the top.
class CamaraScape : public Component {
public:
    void OnEnable() override;
};

// Keeps an object's forward axis pointing at the main camera.
class BillboardScript : public Component {
public:
    explicit BillboardScript(GameObject& turned) : obj(turned) {}
    void OnStart() override;
    void OnFrame() override { obj->LookAt(cmr->Position()); }

private:
    Ref<GameObject> obj;
    Ref<GameObject> cmr;
};

// Turns its object once, level with the ground, to face away from the main camera.
class BillboardRotateScript : public Component {
public:
    void OnStart() override;
};
