/*
 * Builds a scene in which the effect components and art tools can be tried by hand. The camera
 * comes first; then each Build function sets up one exhibit at its own spot on the ground, and the
 * ring, spawner, launcher and gem are returned so that the buttons at the bottom can drive them.
 * The emoter, the pet's track and the stall get no button: they run on keys, contacts and timers.
 * Tags link the exhibits: traps and the stall react to characters, and the pet turns round at
 * projectiles.
 */
#include "economy/slime/NFTSlimeBase.h"
#include "effects/components/CharacterEffects.h"
#include "effects/components/FxModelRotate.h"
#include "effects/components/Projectiles.h"
#include "effects/scenes/ArtProps.h"
#include "effects/scenes/ToolScenes.h"
#include "effects/tools/ArtTestTools.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Kit.h"

using namespace ArtProps;

namespace {

constexpr int kMostBoards = 12;
constexpr Vec3 kFacingRight{0, 90, 0};

GameObject& Place(std::string name, Vec3 position, Vec3 degrees = {}) {
    GameObject& object = GameObject::Create(std::move(name));
    object.localPosition = position;
    object.localRotation = Quat::FromEuler(degrees);
    return object;
}

SpriteRenderer& AddFloor(GameObject& parent, Sprite sprite, Vec2 size, int order) {
    SpriteRenderer& floor = AddSprite(parent, "Floor", sprite, {}, order, SortingLayer::Ground);
    // Tips the picture over so that it lies flat on the ground plane and not upright.
    floor.Host().localRotation = Quat::FromEuler({90, 0, 0});
    floor.size = size;
    return floor;
}

ArtTestMapBatch& BuildRing() {
    auto& batch = Place("ArtTestMapBatch", {-5.4f, 0, 3.4f}).Add<ArtTestMapBatch>();
    batch.nullPf = {"Holder"};
    for (const std::string color : {"Red", "Blue", "Green", "Pink", "Yellow"}) {
        // The colour is captured by value, because the loop variable is gone when the template is
        // used.
        batch.peoples.push_back(
            {color, [=](GameObject& person) { AddFigure(person, "Lobby/Villager" + color, 0.7f); }});
    }
    batch.bottomBoard = {"Board", [](GameObject& board) { AddFloor(board, "UI/Kit/Tile", {1.3f, 1.3f}, 1); }};
    batch.distance = 2.7f;
    batch.bottomBoardCount = 6;
    batch.bottomGround = AddFloor(batch.Host(), "UI/Kit/Field", {7.4f, 7.4f}, 0);
    for (const uint32_t color : {0xF3D9A4, 0x9BE4FF, 0xD7A8FF})
        batch.bottomGroundMtrs.push_back(std::make_shared<Material>(Material{Color::Hex(color)}));
    return batch;
}

Art_FxInstantiate& BuildSpawner() {
    auto& spawner = Place("Art_FxInstantiate", {0.6f, 0, 3}).Add<Art_FxInstantiate>();
    AddFloor(spawner.Host(), "Effect/Sprite/Ring", {2, 2}, 0);
    spawner.soundFx = {Burst("Star", Palette::Gold), Burst("Heart", Palette::Coral),
                       Burst("Shard", Color::Hex(0x9BE4FF))};
    return spawner;
}

// While an emote plays, the face changes, an effect is spawned and a halo is worn; the next one has the next grade.
void BuildEmoter() {
    GameObject& slime = Character("Emoter", "UI/Title/Mascot", {7, 0, 3}, 0.55f);
    auto& keys = slime.Add<Fx_EmoteEffectTestCode>();
    // Emote ids start at 1 in the animator graph, so the keys count from 1 and not from 0.
    std::iota(keys.emoteNums.begin(), keys.emoteNums.end(), 1);
    auto& effects = slime.Add<AnimalFxController>();
    // This entry has no effect of its own yet; setGrade fills it in, since aniEventTarget is left
    // at 0.
    effects.FxInfos = {{.isWorld = true}};
    for (const char* particle : {"Dot", "Leaf", "Spark", "Star", "Confetti"})
        effects.FxGrade.push_back(Burst(particle, Palette::White));
    auto& face = slime.Add<FaceChange>();
    face.CharFace = slime.GetInChildren<SpriteRenderer>();
    // Index 0 is the plain face and index 1 the tinted one, as the event handler passes a bool.
    face.faceMats = {std::make_shared<Material>(), std::make_shared<Material>(Material{Color::Hex(0xFFE2B0)})};
    auto& cloth = slime.Add<Fx_ClothAttach>();
    cloth.fx_ClothInfos = {
        {{"Halo",
          [](GameObject& halo) { AddFloor(halo, "Effect/Sprite/Ring", {2.6f, 2.6f}, 0).color = Palette::Gold; }},
         slime.name}};
    // Kept off until an emote begins; enabling it makes the halo and disabling it destroys the
    // halo.
    cloth.SetEnabled(false);

    Animator& animator = slime.Require<Animator>();
    animator.events.Subscribe(&slime, [&](const std::string& event) {
        const bool begins = event == "Emote";
        face.Face(begins);
        cloth.SetEnabled(begins);
        // Must come before Fx, which copies the effect set here. Emote ids 1 to 10 map onto five
        // grades: id 7 gives (7 - 1) % 5 = 1, the Leaf burst.
        effects.setGrade((animator.GetInt("EmoteID") - 1) % Count(effects.FxGrade));
        if (begins) effects.Fx(0);
    });
}

void BuildShot(GameObject& shot, Sprite sprite) {
    shot.tag = kProjectileTag;
    // Raises the picture alone; the collider stays at the object's own height, on the ground plane
    // with the targets.
    AddFigure(shot, sprite, 0.6f).Host().localPosition.y = 0.8f;
    shot.Add<Collider>(Collider::Sphere{0.2f}, true);
}

// A launcher that fires both kinds of projectile at a target.
Fx_LaserSensor& BuildRange() {
    // Shares the launcher's depth of -2.6, so shots fired along x reach it. The emote projectile
    // covers the 6.4 units at 5 a second in about 1.3 seconds, inside its delTime of 3.
    Character("Target", "InGamePrefab/Monster/Monster001", {-2, 0, -2.6f}, 1.2f);
    auto& launcher = Place("Launcher", {-8.4f, 0, -2.6f}, kFacingRight).Add<Fx_LaserSensor>();
    AddFigure(launcher.Host(), "InGamePrefab/Slime/Slime_001_3");
    launcher.objectBody = launcher.Host();
    launcher.createSensor = {"Projectile", [](GameObject& shot) {
                                 BuildShot(shot, "Arena/Bullet/1");
                                 shot.Add<RigidBody>();
                                 auto& projectile = shot.Add<CtrlProjectile>();
                                 projectile.impactFx = Burst("Flame", Color::Hex(0xFF8330));
                                 projectile.projectileSpeed = 2;
                                 projectile.delTime = 3;
                                 projectile.isProjectile = true;
                             }};
    launcher.createSensorEt = {"EmoteProjectile", [](GameObject& shot) {
                                   BuildShot(shot, "UI/Life");
                                   auto& projectile = shot.Add<CtrlProjectileEmote>();
                                   projectile.impactFx = Burst("Heart", Palette::Coral).CopyAt(shot, &shot);
                                   // The impact travels hidden as a child of the shot until a
                                   // contact shows it; left active, the burst would play and
                                   // remove itself in flight.
                                   projectile.impactFx->SetActive(false);
                                   projectile.translateProjectileSpeed = 5;
                                   projectile.delTime = 3;
                                   projectile.isProjectile = projectile.isTargetAttach = true;
                               }};
    return launcher;
}

// A pet runs to and fro between two posts, and a trap on its way is laid again and again.
void BuildTrack() {
    constexpr float kDepth = -2.6f;
    for (const float x : {1.f, 8.6f}) {
        GameObject& post = Place("Post", {x, 0, kDepth});
        // Posts carry the projectile tag because that is what makes the pet turn round.
        post.tag = kProjectileTag;
        post.Add<Collider>(Vec3::All(0.2f), true);
        AddFigure(post, "Lobby/FlagPole", 0.5f);
    }
    GameObject& pet = Character("Pet", "InGamePrefab/Monster/Monster003", {2.5f, 0, kDepth});
    pet.localRotation = Quat::FromEuler(kFacingRight);
    // At a speed of 2, the 7.6 units between the posts take 3.8 seconds.
    pet.Add<FxPet11Translate>(pet, 2);
    pet.Add<Fx_Pet11BGrun>();

    const Prefab trap{"Trap", [](GameObject& object) {
                          AddFloor(object, "Effect/Sprite/Ring", {1.6f, 1.6f}, 0).color = Palette::Accent;
                          object.Add<Collider>(Collider::Sphere{0.3f}, true);
                          object.Add<Fx_OnDisable>();
                          auto& effect = object.Add<Fx_CreateStayDel>();
                          effect.delTime = 3;
                          effect.createFx = Burst("Bolt", Palette::Gold);
                          effect.delFx = Burst("Puff", Palette::Lilac);
                      }};
    auto& clock = Place("TrapLayer", {5, 0, kDepth}).Add<Fx_CharacterStateCheck>();
    // The trap is captured by value, as this function's own is gone by the first tick. The
    // countdown spaces the traps: at normal time scale it takes four seconds and a trap lasts
    // three, so one is gone before the next is laid.
    clock.Every(0.5, [&clock, trap] {
        if (clock.isOnPetTime) return;
        // Set before the start, since a countdown with nothing left does not run.
        clock.petDelayTime = 4;
        clock.OnPetTimerStart();
        trap.CopyAt(clock.Host());
    });
}

// A walker leans against a stall, which turns see-through, and steps back.
void BuildStall() {
    GameObject& stall = Place("Stall", {6.6f, 0, 7.6f});
    stall.Add<Collider>(Vec3{2, 1, 1});
    SpriteRenderer& picture = AddFigure(stall, "UI/Market/Stall", 0.4f);
    // The renderer and the fading component share one material, so a change of alpha shows in the
    // picture.
    picture.material = stall.Add<Fx_Build_Alpha>().materials.emplace_back(std::make_shared<Material>());
    RigidBody& walker = Character("Walker", "Lobby/VillagerBlue", {3.2f, 0, 7.6f}, 0.7f).Add<RigidBody>();
    // From 3.2 the walker goes right at 2 until a check finds it at 4.5 or beyond, and then backs
    // off at 1 until a check finds it below 4.5 again.
    walker.Every(2, [&walker] { walker.velocity.x = walker.Host().Position().x < 4.5f ? 2 : -1; });
}

FxModelRotate& BuildGem() {
    GameObject& gem = Place("Gem", {0.6f, 0.8f, 7});
    gem.Add<SpriteRenderer>("UI/SA");
    auto& rotate = gem.Add<FxModelRotate>(gem);
    // OnStart notes this speed, so the gem returns to 0.3 turns a second when the Spin button's
    // two seconds at 3 are over.
    rotate.rotSpeedY = 0.3f;
    rotate.useMove = true;
    rotate.moveSpeed = 0.4f;
    // Lets the gem bob between about 0.55 and 1.05, around its starting height of 0.8.
    rotate.moveHeight = 0.25f;
    return rotate;
}

ui::Node Tool(const char* name, const char* caption, Tone tone, Object& owner, std::function<void()> action) {
    return ui::Button(caption).Name(name).Tone(tone).Small().MinSize(90).OnClick(&owner, std::move(action));
}

}  // namespace

void BuildArtTestScene() {
    // Comes first, because billboards look up the main camera when they start.
    Camera& camera = Camera::CreateMain();
    AddSprite(camera.Host(), "Backdrop", "Arena/Backdrop", {0, 2.2f}, 0, SortingLayer::Background).size =
        Vec2{32, 19.2f};
    camera.Host().localPosition = {0, 70, -98};
    camera.Host().LookAt({0, 0, 2});

    ArtTestMapBatch& ring = BuildRing();
    Art_FxInstantiate& spawner = BuildSpawner();
    Fx_LaserSensor& launcher = BuildRange();
    FxModelRotate& gem = BuildGem();
    BuildEmoter();
    BuildTrack();
    BuildStall();
    Place("NFTSlimeInstantiateTest", {3.8f, 0, 3})
        .Add<NFTSlimeInstantiateTest>(Prefab{"NFTSlimeBase", NFTSlimeBase::Build});

    // The captured reference names the ring component itself, so the buttons can still use it
    // after this function has returned.
    const auto addBoards = [&ring](int count) {
        ring.bottomBoardCount = std::clamp(ring.bottomBoardCount + count, 0, kMostBoards);
    };
    const auto nextGround = [&ring] {
        // Wraps after the last of the three grounds: 2 goes back to 0.
        ring.bottomGroundTargetMaterial = (ring.bottomGroundTargetMaterial + 1) % Count(ring.bottomGroundMtrs);
    };
    ui::Canvas(
        GameObject::Create("Canvas"), 0,
        {
            ui::Ribbon(ui::Outlined("Art test")).At(Anchor::TopLeft, {40, 24}),
            ui::Panel(
                {ui::Row({
                             ui::Label("Ring"),
                             Tool("FewerBoards", "-", Tone::Blue, ring, [=] { addBoards(-1); }),
                             Tool("MoreBoards", "+", Tone::Blue, ring, [=] { addBoards(1); }),
                             Tool("NextGround", "Ground", Tone::Blue, ring, nextGround),
                             ui::Label("Effect").Margin(24, 0, 0, 0),
                             Tool("Fxs0", "1", Tone::Purple, spawner, [&spawner] { spawner.Fxs(0); }),
                             Tool("Fxs1", "2", Tone::Purple, spawner, [&spawner] { spawner.Fxs(1); }),
                             Tool("Fxs2", "3", Tone::Purple, spawner, [&spawner] { spawner.Fxs(2); }),
                             Tool("Shoot", "Shoot", Tone::Red, launcher, [&launcher] { launcher.LaserObjectCreate(); })
                                 .Margin(24, 0, 0, 0),
                             Tool("Kiss", "Kiss", Tone::Red, launcher, [&launcher] { launcher.LaserObjectCreateEt(); }),
                             Tool("Spin", "Spin", Tone::Gold, gem, [&gem] { gem.BeforLager_SpeedChange(3, 2); }),
                             ui::Label("Keys Q to P: emotes").Muted().Margin(24, 0, 0, 0),
                         })
                     .Gap(12)})
                .At(Anchor::Bottom, {0, -20}),
        });
}
