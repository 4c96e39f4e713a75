/*
 * Pins down the rules of the scene world: the order of hooks, when objects appear and die, how
 * routines, delayed calls and events stop, and how failures are contained. Probe and the routines
 * append words to the shared sTrace, and a test compares what Trace() hands back after an action
 * or a frame. Trace() also empties it, so a comparison covers only what happened since the last
 * one.
 */
#include "support/WorldTest.h"

namespace zen {
namespace {

using testing::HasSubstr;

std::string sTrace;

std::string Trace() { return std::exchange(sTrace, {}); }

struct Probe : Behaviour {
  void Note(std::string_view what) const { sTrace += fmt::format("{}.{} ", Self().name, what); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override {
    Note("update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  std::function<void()> onUpdate;
};

struct Plain : Behaviour {};

/// Fails in the hook named by `sFailIn`, by following a lookup that finds nothing.
std::string sFailIn;
struct HalfMade : Probe {
  void Fail(std::string_view hook) const {
    // Get finds no Plain on this object, and following the empty result throws, which gives the
    // message that the Plain is not set.
    if (hook == sFailIn) Self().Get<Plain>()->SetEnabled(true);
  }
  // These replace Probe's hooks without leaving a note, but Update is inherited, so an update that
  // runs after a failure still shows in the trace.
  void Awake() override { Fail("Awake"); }
  void OnEnable() override { Fail("OnEnable"); }
  void Start() override { Fail("Start"); }
};
ZEN_REGISTER(Probe, Plain, HalfMade);

// The name is taken by value because the routine keeps it across its waits, when the caller's
// string may be gone. With 0 steps it ends without waiting at all.
Routine Count(std::string name, int steps) {
  for (int step = 0; step < steps; ++step) {
    sTrace += fmt::format("{}{} ", name, step);
    co_await Wait(0);
  }
}

Routine Nest() {
  co_await Count("skipped", 0);
  co_await Count("inner", 2);
  sTrace += "outer ";
}

Routine HideSelf(Behaviour* owner) {
  // Turning the owner off from within does not cut the routine short here: it runs on to its next
  // co_await and is not resumed from there.
  owner->SetActive(false);
  sTrace += "finished ";
  co_await NextFrame();
  sTrace += "resumed ";
}

Routine Fail() {
  co_await NextFrame();
  // An empty Ref throws when followed. The wait before it puts the failure into a later frame,
  // inside the resumed routine and not inside StartRoutine.
  Ref<Object>()->SetActive(true);
}

class WorldRulesTest : public WorldTest {
 protected:
  // sTrace outlives a single test, so what the previous one left behind is dropped.
  WorldRulesTest() { Trace(); }
  static Plain& NewOwner() { return *Object::Create("Owner")->Add<Plain>(); }
};

TEST_F(WorldRulesTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
  const Ref<Object> a = &Spawn("{name: a, Probe: {}, children: [{name: b, active: false, Probe: {}}]}");
  // b is inactive, so even its Awake waits until it is first turned on.
  EXPECT_EQ(Trace(), "a.awake a.enable ");
  a->Child(0).SetActive(true);
  EXPECT_EQ(Trace(), "b.awake b.enable ");
  Frames();
  EXPECT_EQ(Trace(), "a.start b.start a.update b.update a.late b.late ");

  a->SetActive(false);
  Frames();
  a->SetActive(true);
  EXPECT_EQ(Trace(), "a.disable b.disable a.enable b.enable ");

  Destroy(a);
  // Destroy only marks the object: the Ref stays set, and a and b still update in the coming frame
  // before they go.
  EXPECT_TRUE(a);
  Frames();
  EXPECT_FALSE(a);
  EXPECT_EQ(Trace(), "a.update b.update a.late b.late a.disable b.disable a.destroy b.destroy ");
}

TEST_F(WorldRulesTest, ObjectsMayComeAndGoDuringUpdate) {
  Object& root = Spawn("children: [{name: $n, Probe: {}, repeat: 3}]");
  Frames();
  // Child 1 is the one named 2. It hides 1, which has updated already, and itself, so neither gets
  // a late. The new object wakes at once and starts in this frame, but gets no update in it.
  root.Child(1).Get<Probe>()->onUpdate = [&root] {
    root.Child(0).SetActive(false);
    root.Child(1).SetActive(false);
    Object::Create("new")->Add<Probe>();
  };
  Trace();
  Frames();
  EXPECT_EQ(Trace(),
            "1.update 2.update 1.disable 2.disable new.awake new.enable 3.update new.start 3.late new.late ");
}

TEST_F(WorldRulesTest, RoutinesStartAtOnceNestAndStopWithTheirObject) {
  Plain& owner = NewOwner();
  owner.StartRoutine(Nest());
  // The empty first Count costs no frame, so inner0 is there before StartRoutine returns.
  EXPECT_EQ(Trace(), "inner0 ");
  Frames(2);
  EXPECT_EQ(Trace(), "inner1 outer ");

  const TaskId counting = owner.StartRoutine(Count("n", 9));
  owner.StartRoutine(HideSelf(&owner));
  // Turning the object on again does not revive the routines that stopped with it.
  owner.SetActive(true);
  Frames(3);
  EXPECT_EQ(Trace(), "n0 finished ");
  EXPECT_FALSE(Behaviour::IsTaskRunning(counting));
}

TEST_F(WorldRulesTest, DelayedCallsFollowTheTimeScaleAndEndWithTheirOwner) {
  Plain& owner = NewOwner();
  int calls = 0;
  owner.InvokeRepeating(0.1F, 0.1F, [&calls] { ++calls; });
  Seconds(1);
  EXPECT_EQ(calls, 10);
  Time::SetScale(0);
  Seconds(1);
  Time::SetScale(1);
  // Calls fall due at 1.1 and 1.2 before the owner goes at 1.25 of scaled time, so 10 becomes 12;
  // the paused second adds none.
  Destroy(&owner.Self(), 0.25F);
  Seconds(1);
  EXPECT_EQ(calls, 12);

  world.Step(5);
  EXPECT_EQ(Time::Delta(), Time::kMaxDelta);
}

TEST_F(WorldRulesTest, AFailureIsNamedAndGoesNoFurther) {
  Object& root = Spawn("{name: root, children: [{name: $n, Probe: {}, repeat: 2}]}");
  root.Child(0).Get<Probe>()->onUpdate = [] { throw std::runtime_error("boom"); };
  NewOwner().StartRoutine(Fail());
  Frames();
  EXPECT_THAT(Trace(), HasSubstr("2.update"));
  EXPECT_THAT(errors.Take(),
              testing::AllOf(HasSubstr("Probe on 'root/1' failed in Update: boom"),
                             HasSubstr("Plain on 'Owner' failed in routine: the Object is not set")));

  // One that fails in a hook of every frame is switched off, so that its failure is logged once.
  Frames(5);
  EXPECT_EQ(errors.Take(), "");
  EXPECT_FALSE(root.Child(0).Get<Probe>()->IsEnabled());
  EXPECT_THAT(Trace(), testing::AllOf(testing::Not(HasSubstr("1.")), HasSubstr("2.update 2.late")));

  // So is an event handler, which would fail at every raise; the others go on.
  Event<> event;
  int calls = 0;
  event.Subscribe(&NewOwner(), [] { throw std::runtime_error("bang"); });
  event.Subscribe(&NewOwner(), [&calls] { ++calls; });
  for (int raise = 0; raise < 3; ++raise) event.Raise();
  EXPECT_EQ(calls, 3);
  const std::string logged = errors.Take();
  EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
  EXPECT_THAT(logged, HasSubstr("An event handler failed: bang"));
}

// Whichever hook fails, the behaviour is switched off with one error, and what would follow never runs.
TEST_F(WorldRulesTest, ABehaviourThatFailsAsItStartsIsSwitchedOffOnce) {
  for (const char* hook : {"Awake", "OnEnable", "Start"}) {
    SCOPED_TRACE(hook);
    sFailIn = hook;
    Object& object = *Object::Create("Half");
    HalfMade& made = *object.Add<HalfMade>();
    Frames(3);
    const std::string logged = errors.Take();
    EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
    EXPECT_THAT(logged,
                HasSubstr(fmt::format("HalfMade on 'Half' failed in {}: the Plain is not set", hook)));
    EXPECT_TRUE(made.Failed());
    EXPECT_FALSE(made.IsEnabled());
    // Start also comes before the first update, so a failure in it must keep that update from
    // running in the same frame.
    EXPECT_THAT(Trace(), testing::Not(HasSubstr("update")));
    // Off for good: turning the object off and on again wakes nothing.
    object.SetActive(false);
    object.SetActive(true);
    Frames(2);
    EXPECT_EQ(errors.Take(), "");
    Destroy(&object);
    Frames();
  }
}

// A system that fails would fail each frame: it is logged once.
TEST_F(WorldRulesTest, AFailingSystemIsLoggedOnce) {
  struct Failing final : System {
    void Run(Phase phase) override {
      // Throws in one phase of each frame, so five frames would log five errors if repeats were
      // not held back.
      if (phase == Phase::Tweens) throw std::runtime_error("jammed");
    }
  };
  World::Get<Failing>();
  Frames(5);
  const std::string logged = errors.Take();
  EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
  EXPECT_THAT(logged, HasSubstr("failed: jammed"));
}

TEST_F(WorldRulesTest, SubscriptionsMayChangeWhileAnEventIsRaised) {
  Plain& first = NewOwner();
  Plain& second = NewOwner();
  Event<> event;
  event.Subscribe(&first, [&] {
    sTrace += "first ";
    // The handler still reads its captures after this, so it has to stay alive until it returns,
    // though it is no longer subscribed.
    event.Unsubscribe(&first);
    event.Unsubscribe(&second);
    event.Subscribe(&second, [] { sTrace += "late "; });
  });
  event.Subscribe(&second, [] { sTrace += "second "; });
  event.Raise();
  // Removals count at once and additions later: the old second handler is skipped, and its
  // replacement waits for the next raise.
  EXPECT_EQ(Trace(), "first ");
  event.Raise();
  Destroy(&second);
  Frames();
  event.Raise();
  EXPECT_EQ(Trace(), "late ");
}

TEST_F(WorldRulesTest, NewObjectsJoinTheActiveSceneAndLeaveWithIt) {
  Assets::AddFile("scenes/Home.yaml", "children: [{name: Keeper}]");
  Assets::AddFile("scenes/Away.yaml", "children: [{name: Guest, Probe: {}}]");
  world.LoadScene("Home");
  const SceneOperation loading = world.LoadScene("Away", LoadMode::Additive);
  EXPECT_FALSE(loading.IsDone());
  Frames();
  ASSERT_TRUE(loading.IsDone());
  EXPECT_EQ(world.ActiveScene().Name(), "Home");

  world.SetActiveScene(*world.FindScene("Away"));
  // Away is active now, so the Spark belongs to it and goes when it is unloaded. Only Keeper
  // remains, and Home becomes active again.
  const Ref<Object> spawned = Object::Create("Spark");
  world.UnloadScene("Away");
  Frames();
  EXPECT_FALSE(spawned);
  EXPECT_THAT(Trace(), testing::EndsWith("Guest.disable Guest.destroy "));
  EXPECT_EQ(world.ObjectCount(), 1);
  EXPECT_EQ(world.ActiveScene().Name(), "Home");
}

TEST_F(WorldRulesTest, AMirrorTurnsWhatIsBelowItAndNoPositionBecomesNaN) {
  Object& body = Spawn("{at: [10, 0], scale: [-2, 2], children: [{at: [3, 1], angle: 30}]}");
  Object& hand = body.Child(0);
  // The position is 10 + 3 * -2 = 4 and 0 + 1 * 2 = 2. The mirror also reverses the turn, so 30
  // becomes -30.
  EXPECT_EQ(hand.Position(), Vec2(4, 2));
  EXPECT_FLOAT_EQ(hand.Angle(), -30);

  const Vec2 tip = hand.ToWorld().Point({1, 1});
  hand.SetParent(nullptr);
  EXPECT_LT(Distance(hand.ToWorld().Point({1, 1}), tip), 1e-4F);

  hand.SetPosition(Vec2(std::nanf("")));
  // The NaN position was refused, so this looks at the object's own place, which gives no
  // direction and leaves the angle alone.
  hand.LookAt(hand.Position());
  EXPECT_EQ(hand.Position(), Vec2(4, 2));
  EXPECT_FLOAT_EQ(hand.Angle(), -30);
}

}  // namespace
}  // namespace zen
