/*
 * Tests the skeleton code on a small stick puppet: solving poses, reporting bad files, raising
 * events, fading, followers, the cape and after-images. Tests that need their own data put it in
 * place with AddFile before the puppet or template is built from it. The rest play prepared
 * animations, let frames pass and read the bones or the text gathered by handlers. Several depend
 * on what happens within a single frame, such as the order of events and followers.
 */
#include "engine/anim/SkeletonGhost.h"
#include "support/PuppetTest.h"

namespace zen {
namespace {

using testing::HasSubstr;

// Positions in the list returned by Bones(), so they must match the order of the bones in the test
// skeleton.
constexpr std::size_t kBody = 0;
constexpr std::size_t kLower = 2;
constexpr std::size_t kHand = 3;
constexpr std::size_t kCape = 4;

using SkeletonTest = PuppetTest;

TEST_F(SkeletonTest, PosesPlaceTheHand) {
  // The arm is two bones of length 10 from a shoulder at (0, 30), and angle 0 hangs down. So [90,
  // 180] goes 10 right and 10 up, to (10, 40). A target out of reach, like [500, 30], leaves the
  // arm stretched towards it at (20, 30). A target is solved again after the body or shoulder has
  // moved, so the hand still gets there, while explicit angles replace an inherited target.
  const struct {
    const char* pose;
    Vec2 hand;
  } cases[] = {
      {"{arm: [90, 180]}", {10, 40}},
      {"{body: 45, arm: [90, 180]}", {10, 40}},  // angles don't depend on the parent
      {"{body: 90}", {20, 30}},                  // unless they are left out
      {"{armTo: [12, 34]}", {12, 34}},
      {"{armTo: [500, 30]}", {20, 30}},
      {"{from: reaching, at: [5, 25]}", {12, 34}},
      {"{from: reaching, arm: [0, 0]}", {0, 10}},
      {"{arm: [90, 180], turn: 90}", {-10, 40}},
      {"{at: [3, 30], arm: [90, 180], mirror: true}", {-7, 40}},
      {"{move: {upper: [4, 0]}, armTo: [12, 34]}", {12, 34}},
  };
  std::string moves = "poses: {reaching: {armTo: [12, 34]}}\nanimations:\n";
  // Makes an animation of one key for each case and names it with the text of the pose, so the
  // same string can select it below.
  for (const auto& test : cases) moves += fmt::format("  '{0}': {{keys: [[0, {0}]]}}\n", test.pose);
  Assets::AddFile("moves.yaml", moves);
  SkeletonAnimation& puppet = SpawnPuppet();

  for (const auto& test : cases) {
    puppet.SetAnimation(test.pose, false);
    puppet.ResetPose();
    EXPECT_LT(Distance(puppet.Bones()[kHand].origin, test.hand), 0.01F) << test.pose;
    // Two elbow positions can reach the same target; the one with a bend that isn't negative must
    // be chosen.
    EXPECT_GE(puppet.CurrentPose().bones[kLower].angle, 0) << test.pose;
  }
}

TEST_F(SkeletonTest, MistakesAreReportedWithTheirPlaceAndSpareTheRest) {
  // Entries a to e hold the mistakes, d two of them: an event that doesn't exist and one at 2
  // seconds, after the last key at 1. The entry named good must still load.
  Assets::AddFile("moves.yaml", R"(animations:
  a: {keys: [[0, nowhere]]}
  b: {keys: [[0, {leg: [1, 2]}]]}
  c: {keys: [[1, {}], [0.5, {}]]}
  d: {keys: [[1, {}]], events: [[0.5, bang], [2, step]]}
  e: z
  good: {keys: [[1, {}]]})");
  SkeletonAnimation& puppet = SpawnPuppet();
  puppet.SetAnimation("good", false);
  // Neither failed request may replace what is playing or worn, which the last two lines check.
  puppet.SetAnimation("missing", false);
  puppet.SetSkin("nobody");

  const std::string log = errors.Take();
  for (const char* part : {"moves.yaml:2", "no pose 'nowhere'", "limb 'leg'", "in order of time",
                           "no event 'bang'", "never reached", "no animation 'z'",
                           "skeletons/stick.yaml has no animation 'missing'", "skins/nobody.yaml"}) {
    EXPECT_THAT(log, HasSubstr(part));
  }
  EXPECT_EQ(puppet.AnimationName(), "good");
  EXPECT_EQ(puppet.GetSkin()->name, "plain");
}

TEST_F(SkeletonTest, ABrokenOrMissingSkeletonOrAnimationIsRefusedNamingItsFile) {
  // Here a names b as its parent before b is listed.
  Assets::AddFile("skeletons/tangled.yaml", "bones: [{name: a, parent: b}, {name: b}]");
  const struct {
    const char* name;
    const char* puppet;
    const char* says;
    // The skeleton's own line, then one for the template, which says nothing more.
    int lines;
  } cases[] = {
      {"tangled", "skeleton: tangled",
       "skeleton: skeletons/tangled.yaml:1: [^\n]*'a' must come after its parent", 2},
      {"gone", "skeleton: gone", "skeleton: skeletons/gone.yaml: no such asset", 2},
      // As when the library that had it is left out of the skeleton's list.
      {"unlisted", "skeleton: stick, animation: kneel",
       "SkeletonAnimation: skeletons/stick.yaml has no animation 'kneel'", 1},
  };
  for (const auto& test : cases) {
    const std::string path = fmt::format("Puppet-{}", test.name);
    Assets::AddFile(path + ".yaml", fmt::format("SkeletonAnimation: {{{}, skin: plain}}", test.puppet));
    EXPECT_EQ(Assets::Template(path), nullptr) << test.name;
    const std::string logged = errors.Take();
    // The number of lines matters as much as the text: one cause may not be reported again by what
    // depends on it.
    EXPECT_EQ(std::ranges::count(logged, '\n'), test.lines) << logged;
    EXPECT_THAT(logged,
                testing::ContainsRegex(fmt::format("(^|\n)error: {}.yaml:1: {}, so {}.yaml can't be built\n$",
                                                   path, test.says, path)));
  }
}

TEST_F(SkeletonTest, EveryEventAndEndIsToldOnceAtAnySpeed) {
  for (const float speed : {1.F, 7.F, 130.F}) {
    for (const bool loop : {false, true}) {
      SkeletonAnimation& puppet = SpawnPuppet();
      std::string told;
      puppet.onEvent.Subscribe(nullptr, [&](const AnimationEvent&) { told += 'e'; });
      puppet.onComplete.Subscribe(nullptr, [&](const Animation&) { told += '|'; });
      // At the higher speeds one frame covers far more of the track, so events and ends that it
      // jumps over must still be told, in order.
      puppet.timeScale = speed;
      puppet.SetAnimation("slide", loop);
      while (puppet.TrackTime() < 2.55F) Frames();
      // Track time runs on past the end. A loop gets through two ends and both events of the third
      // round, while a single run tells its events and end once.
      EXPECT_EQ(told, loop ? "ee|ee|ee" : "ee|") << speed;
      // The handlers refer to told, which goes away with this pass, so the puppet is stopped
      // first.
      puppet.SetActive(false);
    }
  }
}

TEST_F(SkeletonTest, AHandlerThatChangesTheAnimationSilencesTheOldOne) {
  SkeletonAnimation& puppet = SpawnPuppet();
  int told = 0;
  puppet.onEvent.Subscribe(nullptr, [&](const AnimationEvent&) {
    ++told;
    // At this speed the one frame would pass more events and the end. Changing the animation
    // inside the first handler must cancel them, so told stays at 1.
    puppet.SetAnimation("stand", false);
  });
  puppet.onComplete.Subscribe(nullptr, [&](const Animation&) { ++told; });
  puppet.timeScale = 100;
  puppet.SetAnimation("slide", false);
  Frames();
  EXPECT_EQ(told, 1);
}

TEST_F(SkeletonTest, FadesFromWhatIsShownAndTheShortWayRound) {
  SkeletonAnimation& puppet = SpawnPuppet();
  puppet.SetAnimation("slide", false);
  Seconds(1.1F);
  // No frame shows flip, so the fade to stand has to start from where slide left the body, near
  // 100.
  puppet.SetAnimation("flip", false);
  puppet.SetAnimation("stand", false);
  Frames();
  EXPECT_THAT(puppet.Bones()[kBody].origin.x, testing::AllOf(testing::Gt(70), testing::Lt(100)));
  Seconds(0.2F);
  EXPECT_EQ(puppet.Bones()[kBody].origin.x, 0);

  puppet.SetAnimation("flip", false);
  Seconds(0.3F);
  puppet.SetAnimation("stand", false);
  Seconds(0.06F);
  // Angles blend the short way round, so a full turn counts as no difference and needs no
  // unwinding.
  EXPECT_NEAR(puppet.CurrentPose().bones[kBody].angle, 0, 0.01F);
}

TEST_F(SkeletonTest, FollowersAreInPlaceWhenAnEventIsRaisedAndSkinsMoveThem) {
  SkeletonAnimation& puppet =
      SpawnPuppet("scale: [-2, 2]\nchildren: [{name: Grip, BoneFollower: {follows: grip}}]");
  const Object& grip = puppet.Self().Child(0);
  EXPECT_EQ(grip.Position(), Vec2(0, 18));
  puppet.SetSkin("armed");
  // No frame has run since the skin changed, so SetSkin itself must move the follower.
  EXPECT_EQ(grip.Position(), Vec2(0, 6));

  // Starts away from 0, so the test also fails if the event never comes.
  float lag = 1;
  // Slide moves the body 100 a second, and the scale of -2 makes that -200. The sum is 0 only if
  // the follower has already moved when the handler runs.
  puppet.onEvent.Subscribe(
      nullptr, [&](const AnimationEvent&) { lag = grip.Position().x + 200 * puppet.TrackTime(); });
  puppet.SetAnimation("slide", false);
  Seconds(0.6F);
  EXPECT_NEAR(lag, 0, 0.01F);
}

TEST_F(SkeletonTest, ACapeDragsBehindARisingPuppetAndSettlesWhileItIsFrozen) {
  SkeletonAnimation& puppet = SpawnPuppet();
  for (int i = 0; i < 30; ++i) {
    // A steady rise gives the cape something to lag behind.
    puppet.Self().Translate({0, 20});
    Frames();
  }
  EXPECT_GT(AngleOf(puppet.Bones()[kCape].x), 20);
  // Stops the animation but not the cape, which must still come to rest during the steps below.
  puppet.timeScale = 0;
  for (int i = 0; i < 100; ++i) world.Step(Time::kMaxDelta);
  EXPECT_NEAR(AngleOf(puppet.Bones()[kCape].x), 0, 0.1F);
}

TEST_F(SkeletonTest, AfterImagesStayBehindAndFadeOnceSwitchedOff) {
  SkeletonAnimation& puppet = SpawnPuppet("SkeletonGhost: {ghostingEnabled: true}");
  SkeletonGhost& ghost = *puppet.Self().Get<SkeletonGhost>();
  puppet.sortingOrder = -50;
  Seconds(0.1F);
  ghost.ghostingEnabled = false;
  // Moves the puppet far away after ghosting is switched off. The two images must stay near the
  // start, which the left edge of the bounds shows.
  puppet.SetPosition({500, 0});
  Frames();
  EXPECT_EQ(ghost.ImageCount(), 2);
  EXPECT_LT(ghost.Bounds().min.x, 0);
  // A lower order than the puppet's keeps the images behind it.
  EXPECT_LT(ghost.sortingOrder, -50);
  Seconds(0.3F);
  EXPECT_EQ(ghost.ImageCount(), 0);
}

}  // namespace
}  // namespace zen
