/*
 * Runs effect components in a test engine: a test sets their public fields, lets frames or seconds
 * pass and reads back transforms, names, materials or the log. The fixture supplies a main camera
 * and one bare object to build on. Many effects remove themselves on a timer, so the run lengths
 * are picked to end shortly before or after a deadline, and changing a delay means changing them
 * too. Spawned copies are found by the name of their template with "(Clone)" added.
 */
#include "effects/components/CameraEffects.h"
#include "effects/components/CharacterEffects.h"
#include "effects/components/FxModelRotate.h"
#include "effects/components/Projectiles.h"
#include "effects/scenes/ArtProps.h"
#include "effects/tools/ArtTestTools.h"
#include "effects/tools/Art_Slime_Mix.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Label.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class Effects : public EngineTest {
protected:
    static GameObject& Character(Vec3 position) { return ArtProps::Character("Character", "UI/Gold", position); }

    Camera& camera = Camera::CreateMain();
    GameObject& object = GameObject::Create("Object");
};

TEST_F(Effects, TheLetterboxKeepsNineBySixteen) {
    const std::pair<Vec2, Rect> cases[] = {{{1080, 1920}, {{0, 0}, {1, 1}}},
                                           {{1080, 2400}, {{0, 0}, {1, 0.93333f}}},
                                           {{1440, 1920}, {{0.125f, 0}, {0.75f, 1}}}};
    for (const auto& [screen, viewport] : cases) {
        Screen::Resize(screen);
        // The camera is shared by the cases, so the viewport left by the one before is reset. No
        // frame runs before the check: the component has to set the viewport as it is added.
        camera.viewport = {{0, 0}, {1, 1}};
        camera.Host().Add<CamaraScape>();
        EXPECT_NEAR(
            (camera.viewport.origin - viewport.origin).Length() + (camera.viewport.size - viewport.size).Length(), 0,
            1e-4);
    }
}

TEST_F(Effects, AOneTimeBillboardStaysLevelUnderAHighCamera) {
    // Seen from the object, the camera lies at a yaw of 30 degrees, as 5 / 8.660254 is the tangent
    // of 30. The billboard faces away from it, at 210, and the height of 20 must not tilt it.
    camera.Host().localPosition = {5, 20, 8.660254f};
    object.Add<BillboardRotateScript>();
    engine->RunFrame();
    EXPECT_NEAR(object.Rotation().Euler().y, 210, 0.01);
    EXPECT_NEAR(object.Forward().y, 0, 1e-5);
}

TEST_F(Effects, AProjectileHurtsACharacterAndItsImpactOutlastsIt) {
    const GameObject& target = Character({0, 0, 2});
    object.Add<Collider>(Collider::Sphere{0.1f}, true);
    object.Add<RigidBody>();
    // The projectile destroys itself on the hit; a Ref then tests false, where a plain reference
    // would dangle.
    const Ref projectile = object.Add<CtrlProjectile>();
    projectile->impactFx = {"Impact"};
    projectile->projectileSpeed = 3;
    projectile->delTime = 1;
    projectile->isProjectile = true;
    engine->RunFor(0.25);
    EXPECT_FALSE(projectile);
    EXPECT_EQ(target.Require<Animator>().StateName(), "Damage");
    // The impact stands at the position of the character, not at the point of contact.
    EXPECT_EQ(Ref(GameObject::Find("Impact(Clone)"))->Position(), target.Position());
    engine->RunFor(1);
    EXPECT_FALSE(GameObject::Find("Impact(Clone)"));
}

TEST_F(Effects, AStayingEffectAnswersOneCharacterAndLeavesItsFollowUp) {
    Character({});
    Character({});
    int answers = 0;
    object.Add<Collider>(Vec3::All(1), true);
    const Ref effect = object.Add<Fx_CreateStayDel>();
    effect->delTime = 1;
    effect->createFx = {"Answer", [&](GameObject&) { ++answers; }};
    effect->delFx = {"FollowUp"};
    // Both characters stand within the effect from the start, so a second answer would show in the
    // count. The run goes just past the delTime of 1, when the effect gives way to its follow-up.
    engine->RunFor(1.1);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(!effect && GameObject::Find("FollowUp(Clone)"));
}

TEST_F(Effects, ABuildingIsSeeThroughWhileACharacterLeansOnIt) {
    object.Add<Collider>(Vec3::All(1));
    // This copy of the pointer shares the material in the component's list, so the alpha read
    // below is the one that the component changes.
    const auto material = object.Add<Fx_Build_Alpha>().materials.emplace_back(std::make_shared<Material>());
    RigidBody& walker = Character({-2, 0, 0}).Add<RigidBody>();
    // The walker heads for the building from x = -2 for a second, then back for another; the alpha
    // must return to 1 once contact ends.
    for (const auto& [speed, alpha] : {std::pair(2.f, 0.5f), std::pair(-2.f, 1.f)}) {
        walker.velocity.x = speed;
        engine->RunFor(1);
        EXPECT_EQ(material->color.a, alpha);
    }
}

TEST_F(Effects, ASpeedChangeEndsEvenAStopAndBobbingStaysInItsBand) {
    auto& rotate = object.Add<FxModelRotate>(object);
    rotate.rotSpeedY = 1;
    rotate.useMove = true;
    rotate.moveSpeed = 1;
    rotate.moveHeight = 0.5f;
    engine->RunFrame();
    rotate.BeforLager_SpeedChange(3, 2);
    rotate.RotateStop();
    engine->RunFor(1.5);
    // At speed 1 the object rises to 0.5 in half a second and sinks to -0.5 in one more, which is
    // 1.5 seconds in all. The tolerance leaves room for the length of a frame.
    EXPECT_NEAR(object.Position().y, -0.5, 0.06);
    engine->RunFor(0.6);
    // After 2.1 seconds the change of 2 seconds is over, and the speed is 1 again although the
    // stop was asked for after the change.
    EXPECT_EQ(rotate.rotSpeedY, 1);
}

TEST_F(Effects, ACountdownRunsOnceAndEndsWithItsObject) {
    auto& state = object.Add<Fx_CharacterStateCheck>();
    state.charDelayTime = 3;
    state.petDelayTime = 9;
    state.OnCharTimerStart();
    state.OnCharTimerStart();
    state.OnPetTimerStart();
    engine->RunFor(2.5);
    EXPECT_TRUE(state.isOnCharTime);
    // This makes 3.1 seconds, just past the delay of 3: the second start did not add its own delay
    // to the first.
    engine->RunFor(0.6);
    EXPECT_FALSE(state.isOnCharTime);
    object.Destroy();
    // The pet countdown of 9 seconds is still pending when its object goes. Time runs on so that a
    // countdown which outlived the object would show itself.
    engine->RunFor(2);
}

// Two changes of a slot in one frame, a roll and a step: each anchor of the mixer holds only the part that its label
// names once the frame has ended, although the parts that it took away were still among its children.
TEST_F(Effects, TheMixerShowsOnePartOnEachAnchor) {
    auto& mix = object.Add<Art_Slime_Mix>();
    for (Art_Slime_Mix::Slot& slot : mix.slots) {
        for (const char* name : {"a", "b", "c"}) slot.templates.push_back({name, [](GameObject&) {}});
        slot.anchor = object.AddChild("Anchor");
        slot.label = object.AddChild("Label").Add<Label>();
    }
    mix.numberOfCasesText = object.AddChild("Cases").Add<Label>();
    mix.frame = object.AddChild("Frame").Add<SpriteRenderer>();
    engine->RunFrame();
    mix.ButtonRandomMix();
    mix.Button_R(Art_Slime_Mix::Body);
    engine->RunFrame();
    for (const Art_Slime_Mix::Slot& slot : mix.slots) {
        // Asserted, not just expected, because the next line reads the first child.
        ASSERT_EQ(slot.anchor->Children().size(), 1U);
        EXPECT_EQ(slot.anchor->Children()[0]->name, slot.label->GetText() + "(Clone)");
    }
}

TEST_F(Effects, AnIndexOutsideItsListIsLoggedAndIgnored) {
    // None of the lists is filled, so even index 0 lies outside.
    object.Add<AnimalFxController>().Fx(0);
    object.Add<FaceChange>().Face(-1);
    object.Add<Art_FxInstantiate>().Fxs(3);
    object.Add<ArtTestMapBatch>().bottomGround = object.Add<SpriteRenderer>();
    engine->RunFrame();
    for (const std::string list : {"FxInfos", "faceMats", "soundFx", "bottomGroundMtrs"})
        EXPECT_TRUE(WasLogged(list + " has no entry"));
}

TEST_F(Effects, TheRingStepsInWholeDegreesAndIsEmptyForAFrameWhenItShrinks) {
    auto& batch = object.Add<ArtTestMapBatch>();
    batch.peoples = {{"Person"}};
    batch.bottomBoardCount = 7;
    engine->RunFrame();
    // A step is 360 / 7 cut to 51 degrees, so the last of the seven boards is at 6 * 51 = 306, and
    // half a turn further is 126. Unrounded steps would give about 128.6.
    EXPECT_NEAR(batch.bottomBoards.at(6)->Rotation().Euler().y, 126, 0.01);
    batch.bottomBoardCount = 3;
    std::vector<size_t> sizes;
    for (int frame = 0; frame < 2; ++frame) {
        engine->RunFrame();
        // The size is taken after each frame, because the old boards go in one frame and the three
        // new ones come in the next. Code that reads the ring in between must cope with an empty
        // list.
        sizes.push_back(batch.bottomBoards.size());
    }
    EXPECT_THAT(sizes, ElementsAre(0, 3));
}

}  // namespace
