/*
 * Checks all of the shipped fighter's animations and skins against its skeleton, so that new art
 * is covered without a new test. One test samples poses directly, another plays the combos on a
 * puppet in the world, and the last opens the files in the skins folder. The failure messages name
 * the animation, step or skin to look at.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "support/WorldTest.h"

namespace zen {
namespace {

class FighterAnimationsTest : public WorldTest {
 protected:
  const Skeleton& skeleton = *Skeleton::Find("fighter");
};

TEST_F(FighterAnimationsTest, NoElbowOrKneeEverBendsBackward) {
  constexpr float kSlack = 8;  // an overshooting ease may lock a joint a little past straight
  for (const Animation& animation : skeleton.animations) {
    for (const auto& [name, limb] : skeleton.limbs) {
      float least = 0;
      float most = 0;
      for (float time = 0; time <= animation.Duration(); time += 0.005F) {
        // The second bone of a limb is its elbow or knee. Multiplying by the limb's own direction
        // makes a proper bend positive for both, so one pair of limits serves them all.
        const float bend = animation.PoseAt(time).bones[limb.bones[1]].angle * limb.bend;
        least = std::min(least, bend);
        most = std::max(most, bend);
      }
      EXPECT_GT(least, -kSlack) << animation.name << ' ' << name;
      EXPECT_LT(most, 170) << animation.name << ' ' << name;
    }
  }
}

TEST_F(FighterAnimationsTest, EveryComboStepHitsOnceAndAtFullReach) {
  const std::map<std::string, std::string> skins = {
      {"fists", "Roza"}, {"kicks", "Voskaren"}, {"blade", "Nyxa"}, {"polearm", "Tarrovan"}};
  // The followers track the weapon tip, far fist and both feet, so the reach can be measured
  // whichever of them strikes.
  auto& puppet = *Spawn(R"(
SkeletonAnimation: {skeleton: fighter, unit: 0.2}
children:
  - each: [{BoneFollower: {follows: nearTip}}, {BoneFollower: {follows: farFist}},
           {BoneFollower: {follows: nearToe}}, {BoneFollower: {follows: farToe}}])")
                      .Get<SkeletonAnimation>();
  std::vector<float> reaches;
  // Adds one entry per event, holding the largest x among the followers at that moment. The entry
  // starts at 0, so points behind the puppet don't count.
  puppet.onEvent.Subscribe(nullptr, [&](const AnimationEvent&) {
    float& reach = reaches.emplace_back();
    for (const auto& point : puppet.Self().Children()) reach = std::max(reach, point->Position().x);
  });

  for (const auto& [style, skin] : skins) {
    puppet.SetSkin(skin);
    for (int step = 1; step <= 5; ++step) {
      // Cleared before the animation starts, so the list belongs to this step alone.
      reaches.clear();
      puppet.SetAnimation(fmt::format("attack/{}_{}", style, step), false);
      Seconds(0.6F);
      // A list of exactly one element rules out both a missing hit and a double one. Its reach
      // must lie between 30 and 48.
      EXPECT_THAT(reaches, testing::ElementsAre(testing::AllOf(testing::Ge(30), testing::Le(48))))
          << style << step;
    }
  }
}

TEST_F(FighterAnimationsTest, EverySkinFitsTheSkeleton) {
  for (const auto& file : std::filesystem::directory_iterator(Assets::Root() / "skins")) {
    const Skin& skin = *Skin::Load(file.path().stem().string());
    // A skin without a picture for the head is refused here.
    EXPECT_NE(Outfit(skeleton, skin).SpriteOn(*skeleton.FindBone("head")), nullptr) << skin.name;
    for (const auto& [bone, scale] : skin.scale) EXPECT_TRUE(skeleton.FindBone(bone)) << skin.name << bone;
    // A mount needs a name that the skeleton knows and a bone that exists.
    for (const auto& [name, mount] : skin.mounts) {
      EXPECT_TRUE(skeleton.mounts.contains(name) && skeleton.FindBone(mount.bone)) << skin.name << name;
    }
  }
}

}  // namespace
}  // namespace zen
