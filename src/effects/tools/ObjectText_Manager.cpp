/*
 * Adds and removes models under one parent and keeps the two labels up to date. Creating,
 * destroying and starting each end in ShowCount, while OnFrame handles the frame rate and, when
 * switched on, moves all models to new random places.
 */
#include "effects/tools/ObjectText_Manager.h"

#include "platform/base/Random.h"
#include "platform/base/Time.h"

namespace {

Vec3 RandomPlace(float bottom, float top) {
    return {Random::Range(-2.f, 2.f), Random::Range(bottom, top), Random::Range(0.f, 5.f)};
}

}  // namespace

void ObjectText_Manager::CreateObject(int count) {
    for (int i = 0; i < count; ++i)
        Pf_ModelOnlyTest.CopyAt(*gameobj, gameobj.Get()).localPosition = RandomPlace(-1.71f, 1.71f);
    ShowCount();
}

void ObjectText_Manager::DestroyObject(int count) {
    const std::vector<GameObject*> models = Models();
    // Too large a count is logged but still carried out as far as it goes: 10 asked of 5 models
    // destroys 5.
    if (count > Count(models)) Log::Error("DestroyObject: there are only {0} models", Count(models));
    for (int i = 0; i < std::min(count, Count(models)); ++i) models[i]->Destroy();
    ShowCount();
}

void ObjectText_Manager::FPSButton() {
    FpsCheck = !FpsCheck;
    if (!FpsCheck) FPS_Text->SetText("");
}

void ObjectText_Manager::OnStart() {
    moveChar();
    ShowCount();
}

void ObjectText_Manager::OnFrame() {
    if (FpsCheck) {
        // Each frame moves the average a tenth of the way to the latest time, which steadies the
        // display. From 0, steady frames of 20 ms read 2.0, then 3.8, and approach 20.
        deltaTime += (Time::RealDelta() - deltaTime) * 0.1f;
        FPS_Text->SetText(Format("{0:0.0} ms ({1:0.}fps)", deltaTime * 1000, 1 / deltaTime));
    }
    if (MoveCheck) moveChar();
}

// A destroyed model stays among the children until the frame ends, but no longer counts.
std::vector<GameObject*> ObjectText_Manager::Models() const {
    std::vector<GameObject*> models = gameobj->Children();
    std::erase_if(models, [](const GameObject* model) { return model->IsDoomed(); });
    return models;
}

void ObjectText_Manager::moveChar() const {
    for (GameObject* model : gameobj->Children()) model->localPosition = RandomPlace(-3.68f, 1.43f);
}

void ObjectText_Manager::ShowCount() const {
    ObjectCount_Text->SetText(Format("오브젝트 개수 : {0}", Count(Models())));
}
