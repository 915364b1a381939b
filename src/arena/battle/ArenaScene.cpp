/*
 * Puts the battle scene together in one call: a main camera under a holder that carries the shake,
 * a backdrop with two torches, the field, a hidden shade, two pools and the manager. The manager
 * gets references to the field, shade, holder and pools before it is returned, so the caller
 * receives it already wired to them.
 */
#include "arena/battle/ArenaScene.h"

#include "arena/battle/ArenaModeManager.h"
#include "arena/battle/MainCameraShake.h"
#include "platform/animation/Motion.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/ui/Theme.h"

namespace {

// The two places mirror each other about x = 0. The backdrop is 24 wide, so 8.3 keeps both flames
// inside its half width of 12.
constexpr std::array<Vec2, 2> kTorches{{{-8.3f, 2.2f}, {8.3f, 2.2f}}};

// Everything here shares the Background layer, so the order numbers alone stack it: picture at
// -10, flames at -5, sparks at -4.
void BuildBackdrop() {
    GameObject& backdrop = GameObject::Create("Backdrop");
    AddSprite(backdrop, "Arena", "Arena/Backdrop", {}, -10, SortingLayer::Background).size = Vec2{24, 14.4f};
    for (const Vec2 place : kTorches) {
        GameObject& torch = backdrop.AddChild("Torch", Vec3::From(place));
        AddSprite(torch, "Flame", "Arena/TorchFlame", {}, -5, SortingLayer::Background).size = Vec2{0.9f, 1.3f};
        Motion::Squish(torch, 0.6f, 0.08f);
        torch
            .Add<ParticleSystem>(ParticleSettings{.sprite = "Effect/Sprite/Spark",
                                                  .rate = 6,
                                                  .loop = true,
                                                  .life = {0.6f, 1.2f},
                                                  .speed = {0.4f, 0.9f},
                                                  .angle = {70, 110},
                                                  .size = {0.08f, 0.16f},
                                                  .colors = {Palette::Gold, Palette::Coral},
                                                  .endScale = 0.2f})
            .SortAt(SortingLayer::Background, -4);
    }
}

}  // namespace

ArenaModeManager& BuildArenaScene() {
    const CreationScope scope;
    Camera& camera = Camera::CreateMain();
    GameObject& holder = GameObject::Create("CameraHolder");
    // The shake sits on the camera's parent, so whatever moves the holder carries the camera along
    // without touching the camera's own place under it.
    camera.Host().SetParent(&holder, true);
    holder.Add<MainCameraShake>();
    BuildBackdrop();
    GameObject& field = GameObject::Create("ArenaField");
    GameObject& dim = GameObject::Create("skillBGCanvas");
    // An even shade over the whole field, under the lifted bodies and the bars.
    SpriteRenderer& shade = AddSprite(dim, "Shade", "Arena/Dim", {}, -1, SortingLayer::Effects);
    // Larger than the 24 by 14.4 backdrop by 5 units left and right and 3.8 above and below, so no
    // bright edge shows when the camera moves a little.
    shade.size = Vec2{34, 22};
    shade.color = Palette::Ink.WithAlpha(0.5f);
    dim.SetActive(false);
    auto& manager = ui::Root<ArenaModeManager>(ArenaModeManager::kObjectName);
    manager.objField = field;
    manager.objBulletPool = GameObject::Create("BulletObjectPool");
    manager.objSkillPool = GameObject::Create("SkillObjectPool");
    manager.skillBGCanvas = dim;
    manager.cameraHolder = holder;
    return manager;
}

// These names have to match the ones given to AddSprite above; otherwise the pictures drawn ahead
// would not be those that the scene shows.
std::vector<std::string> ArenaSceneArt() {
    return {"Arena/Backdrop", "Arena/Dim"};
}
