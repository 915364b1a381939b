/*
 * Runs a small engine frame by frame and checks the order in which components, routines, timers,
 * subjects, scene loads, physics, input and animators act. Most scene tests write what happens as
 * words into one shared event list and compare the whole list at the end, so a missing, extra or
 * misplaced call fails. Time passes only through RunFrame and RunFor, which lets the tests state
 * exact counts of frames and steps. The animator graph test needs no engine, since a bad graph is
 * refused when it is built.
 */
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Events = std::vector<std::string>;

// Records its callbacks in the list of the test, which must outlive it because only a reference is
// held. Frames and fixed steps are counted instead, as they would flood the list.
struct Probe : Component {
    explicit Probe(Events& log) : events(log) {}
    void OnCreate() override { events.push_back("create"); }
    void OnEnable() override { events.push_back("enable"); }
    void OnStart() override { events.push_back("start"); }
    void OnDisable() override { events.push_back("disable"); }
    void OnDestroy() override { events.push_back("destroy"); }
    void OnFrame() override { ++frames; }
    void OnFixedStep() override { ++steps; }
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.Host().name); }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.Host().name); }
    void OnCollisionEnter(Collider& other) override { events.push_back("bump " + other.Host().name); }
    void OnPointerDown() override { events.push_back("down"); }
    void OnPointerUp() override { events.push_back("up"); }

    Routine Tick() {
        co_await Seconds(1);
        events.push_back("tick");
    }
    // The word is written before the first wait, so it shows that the routine has started even
    // while game time stands still.
    Routine TickTwice() {
        events.push_back("begin");
        co_await Tick();
        co_await Tick();
    }

    Events& events;
    int frames = 0;
    int steps = 0;
};

class Scene : public EngineTest {
protected:
    // The frame brings create, enable and start, which are then cleared, so the test sees only
    // what it causes itself.
    Probe& StartedProbe() {
        Probe& probe = GameObject::Create("Probe").Add<Probe>(events);
        engine->RunFrame();
        events.clear();
        return probe;
    }

    Events events;
};

TEST_F(Scene, DestroyWaitsForTheEndOfTheFrame) {
    GameObject& parent = GameObject::Create("Parent");
    const Ref<Probe> probe = parent.AddChild("Child").Add<Probe>(events);
    engine->RunFrame();
    probe->Host().Destroy();
    // Until the frame ends, the reference still holds and the parent still lists the child.
    EXPECT_TRUE(probe);
    EXPECT_EQ(parent.Children().size(), 1u);

    engine->RunFrame();
    EXPECT_FALSE(probe);
    EXPECT_THAT(parent.Children(), IsEmpty());
    EXPECT_THAT(events, ElementsAre("create", "enable", "start", "disable", "destroy"));
    // A reference to a destroyed object turns false, and using it throws rather than reaching
    // freed memory.
    EXPECT_THROW(probe->Host(), std::logic_error);
}

TEST_F(Scene, TimeScaleZeroStopsGameTimeButNotFrames) {
    Probe& probe = StartedProbe();
    probe.Run(probe.TickTwice());
    // This timer follows real time, so it fires at scale zero while the routine waits for its
    // first second.
    probe.AfterReal(0.5, [&] { events.push_back("real"); });
    Time::SetScale(0);
    probe.frames = probe.steps = 0;
    engine->RunFor(2);
    EXPECT_THAT(events, ElementsAre("begin", "real"));
    // Two real seconds at 60 frames each make 120, whatever the time scale.
    EXPECT_EQ(probe.frames, 120);
    EXPECT_EQ(probe.steps, 0);

    Time::SetScale(2);
    engine->RunFor(1);
    // One real second at scale 2 is two game seconds, just enough for both one-second waits, and
    // at 50 fixed steps per game second it makes about 100 steps.
    EXPECT_THAT(events, ElementsAre("begin", "real", "tick", "tick"));
    EXPECT_NEAR(probe.steps, 100, 1);
}

TEST_F(Scene, ALongStallIsNotCaughtUp) {
    const Probe& probe = StartedProbe();
    // Thirty seconds in one frame would be 1,500 steps if all were made up.
    engine->RunFrame(30);
    EXPECT_LE(probe.steps, 6);
}

TEST_F(Scene, NothingOutlivesItsOwner) {
    Probe& probe = StartedProbe();
    Subject<int> subject;
    // The same handler hangs on the probe in three ways, by subscription, by repeating timer and
    // by bound callback, next to a running routine. All must fall silent once the probe is gone,
    // even when the subject publishes or the callback is called afterwards.
    const auto fire = [&] { events.push_back("fired"); };
    subject.Subscribe(&probe, fire);
    probe.Every(0.1, fire);
    probe.Run(probe.Tick());
    auto callback = Bind(&probe, fire);
    probe.Host().Destroy();
    engine->RunFor(2);
    subject.Publish(1);
    callback();
    EXPECT_THAT(events, ElementsAre("disable", "destroy"));
}

TEST_F(Scene, DeactivatingStopsRoutinesButNotTimers) {
    Probe& probe = StartedProbe();
    probe.Run(probe.Tick());
    probe.After(1, [&] { events.push_back("timer"); });
    // The routine is dropped before its tick, while the timer set for the same moment still fires.
    probe.Host().SetActive(false);
    engine->RunFor(2);
    EXPECT_THAT(events, ElementsAre("disable", "timer"));
}

TEST_F(Scene, SubjectsSurviveChangesFromInsideAPublish) {
    Object owner;
    auto subject = std::make_unique<Subject<int>>();
    // Publishing 1 enters the first handler, which drops the third and adds a late one. The inner
    // publish of 2 then reaches second and late, but not the first again, as it was subscribed
    // once. After that the subject is destroyed and the handler throws, yet the outer publish
    // still gives 1 to second. The late handler misses 1 because it joined during that publish.
    Subscription third;
    subject->SubscribeOnce(&owner, [&] {
        third.Dispose();
        subject->Subscribe(&owner, [&](int value) { events.push_back(Format("late {0}", value)); });
        subject->Publish(2);
        subject.reset();
        throw std::runtime_error("broken handler");
    });
    subject->Subscribe(&owner, [&](int value) { events.push_back(Format("second {0}", value)); });
    third = subject->Subscribe(&owner, [&] { events.push_back("third"); });
    subject->Publish(1);
    EXPECT_THAT(events, ElementsAre("second 2", "late 2", "second 1"));
    EXPECT_THAT(Log::Faults(), ElementsAre("Exception: broken handler"));
    Log::Reset();
}

TEST_F(Scene, AHeldLoadWaitsAtNineTenthsAndKeepsPersistentObjects) {
    Scenes::Register("Next", [] { GameObject::Create("New"); }, {"UI/Gold", "UI/Life"});
    const Ref<GameObject> old = GameObject::Create("Old");
    const Ref<GameObject> kept = GameObject::Create("Kept");
    kept->KeepAcrossScenes();
    const auto load = Scenes::LoadAsync("Next");
    // Without leave to activate, the load stops at 0.9 and the old scene stays alive, however long
    // the engine runs.
    load->allowActivation = false;
    engine->RunFor(1);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    // One frame is enough to swap the scenes: the unmarked object goes, the kept one stays, and
    // the objects of the new scene are made.
    engine->RunFrame();
    EXPECT_TRUE(load->isDone && kept && !old && GameObject::Find("New"));
    EXPECT_FALSE(Scenes::LoadAsync("Nowhere"));
}

TEST_F(Scene, ReparentingCanKeepTheWorldPose) {
    GameObject& parent = GameObject::Create("Parent");
    parent.localPosition = {1, 2, 3};
    parent.localScale = Vec3::All(2);
    parent.localRotation = Quat::FromEuler({0, 90, 0});
    GameObject& child = parent.AddChild("Child", {0, 0, 1});
    child.SetParent(nullptr, true);
    // The child's offset {0, 0, 1} doubles to {0, 0, 2}, turns by 90 degrees into {2, 0, 0} and is
    // added to {1, 2, 3}, which gives {3, 2, 3}.
    EXPECT_NEAR((child.localPosition - Vec3{3, 2, 3}).Length(), 0, 1e-4);
    EXPECT_NEAR(child.Rotation().Euler().y, 90, 1e-2);
    // A parent placed under its own child would close a loop in the tree.
    EXPECT_THROW(parent.SetParent(&parent.AddChild("Below")), std::logic_error);
}

TEST_F(Scene, ABodyPassesThroughTriggersAndStopsAtWalls) {
    const auto place = [](const char* name, Vec3 position, bool trigger) -> Collider& {
        GameObject& object = GameObject::Create(name);
        object.localPosition = position;
        return object.Add<Collider>(Vec3::All(1), trigger);
    };
    // Both triggers lie at depth 5, off the ball's path at depth 0. Only the one marked as 2D is
    // entered, since its depth does not count.
    place("Far", {2, 0, 5}, true);
    place("Flat", {2, 0, 5}, true).is2D = true;
    place("Wall", {6, 0, 0}, false);
    GameObject& ball = StartedProbe().Host();
    ball.Add<Collider>(Collider::Sphere{0.5f});
    ball.Add<RigidBody>().velocity = {4, 0, 0};
    engine->RunFor(3);
    EXPECT_THAT(events, ElementsAre("enter Flat", "exit Flat", "bump Wall"));
    // The wall's near face is at 6 - 0.5 = 5.5, and the ball's radius of 0.5 stops its centre at
    // 5. Unhindered it would reach 12 in three seconds.
    EXPECT_NEAR(ball.Position().x, 5, 0.02);
}

TEST_F(Scene, ThePointerHoldsTheNearestColliderEvenInAQuickClick) {
    const Camera& camera = Camera::CreateMain();
    GameObject::Create("Behind").Add<Collider>(Vec3{9, 9, 0.1f});
    GameObject& front = StartedProbe().Host();
    front.localPosition = {2, 1, -1};
    front.Add<Collider>(Vec3{1, 1, 0.1f});
    // One unit is 100 pixels here and y points up, so {2, 1} from the centre {960, 540} becomes
    // {1160, 440}.
    EXPECT_EQ(camera.WorldToScreen(front.Position()), (Vec2{1160, 440}));
    // Press and release arrive before the same frame, and the release is elsewhere, yet the
    // pressed object gets both.
    Input::Post({InputEvent::Kind::PointerDown, {1160, 440}});
    Input::Post({InputEvent::Kind::PointerUp, {5, 5}});
    engine->RunFor(0.1);
    EXPECT_THAT(events, ElementsAre("down", "up"));
}

// Two windows of other apps, one over the other: the game sees the back key again only once both have given it back,
// and never in the frame in which a window closes on it.
TEST_F(Scene, TheBackKeyStaysOutsideUntilTheLastWindowGivesItBack) {
    // Only the input frame is advanced, not the engine. The event count shows that the key's event
    // is still delivered when KeyReleased denies it.
    const auto pressBack = [] {
        Input::Post({InputEvent::Kind::KeyUp, {}, 0, Key::Escape});
        Input::BeginFrame();
        EXPECT_EQ(Input::Events().size(), 1u);
        return Input::KeyReleased(Key::Escape);
    };
    EXPECT_TRUE(pressBack());
    Input::TakeBackKeyOutside(true);
    Input::TakeBackKeyOutside(true);
    EXPECT_FALSE(pressBack());
    Input::TakeBackKeyOutside(false);
    EXPECT_FALSE(pressBack());
    Input::TakeBackKeyOutside(false);
    // No new input frame has begun, so the release that came while a window held the key stays
    // hidden.
    EXPECT_FALSE(Input::KeyReleased(Key::Escape));
    EXPECT_TRUE(pressBack());
    // Giving back once too often must not upset the count for later presses.
    Input::TakeBackKeyOutside(false);
    EXPECT_TRUE(pressBack());
}

TEST(AnimatorGraphTest, AGraphThatLeadsToAMissingStateIsRefused) {
    const auto idle = [] { return Clip("Idle", 1).Loop(); };
    EXPECT_THROW(AnimatorGraph({}), std::logic_error);
    // The misspelt name is meant: a clip that leads to a state not in the graph is refused at
    // once.
    EXPECT_THROW(AnimatorGraph({idle(), Clip("Hit", 1).Then("Idel")}), std::logic_error);
    EXPECT_THROW(AnimatorGraph({idle()}, {Transition::OnTrigger("Attack", "Attack")}), std::logic_error);
    EXPECT_THROW(AnimatorGraph({idle(), Clip("Win", 1)}, {Transition::When("Won", 1, "Win").From({"Run"})}),
                 std::logic_error);
    EXPECT_NO_THROW(
        AnimatorGraph({idle(), Clip("Win", 1).Then("Idle")}, {Transition::When("Won", 1, "Win").From({"Idle"})}));
}

TEST_F(Scene, AnAnimatorFollowsParametersFiresEventsAndRestoresThePose) {
    GameObject& slime = GameObject::Create("Slime");
    const GameObject& body = slime.AddChild("Body", {0, 1, 0});
    // Both parameters are set at the start. Jump runs for the first second and sends Off and Land,
    // then Idle gives way to Move. Its half-second loops end at 1.5 and 2.0 seconds, which makes
    // two Steps within the 2.2 seconds run.
    Animator& animator = slime.Add<Animator>(
        AnimatorGraph({Clip("Idle", 1).Loop(), Clip("Move", 0.5f).Loop().Event(1, "Step"),
                       Clip("Jump", 1)
                           .Track("Body", Property::Y, {{0, 0}, {1, 2}}, Ease::Linear)
                           .Event(0, "Off")
                           .Event(1, "Land")
                           .Then("Idle")},
                      {Transition::OnTrigger("Jump", "Jump"), Transition::When("Move", true, "Move").From({"Idle"}),
                       Transition::When("Move", false, "Idle").From({"Move"})}));
    animator.events.Subscribe(&slime, [&](const std::string& event) { events.push_back(event); });

    animator.SetTrigger("Jump");
    animator.SetBool("Move", true);
    engine->RunFor(0.5);
    // The track's value is added to the pose at rest: halfway from 0 to 2 is 1, on top of the
    // body's own 1.
    EXPECT_NEAR(body.localPosition.y, 2, 0.05);
    engine->RunFor(1.7);
    // The exact value is expected, since leaving Jump restores the pose instead of undoing the
    // movement step by step.
    EXPECT_EQ(body.localPosition.y, 1);
    EXPECT_THAT(events, ElementsAre("Off", "Land", "Step", "Step"));
    animator.SetBool("Move", false);
    engine->RunFrame();
    EXPECT_EQ(animator.StateName(), "Idle");
}

}  // namespace
