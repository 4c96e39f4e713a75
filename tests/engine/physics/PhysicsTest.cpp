/*
 * Spawns colliders from YAML text and checks what ray casts, overlap queries and trigger callbacks
 * report about them. The two query tests compare results with geometry worked out by hand. The
 * trigger test steps frames instead and reads the letters that the Sensor on either side has
 * gathered.
 */
#include "engine/physics/Physics.h"

#include "support/WorldTest.h"

namespace zen {
namespace {

struct Sensor : Behaviour {
  void OnTriggerEnter(Collider& /*other*/) override { contacts += 'E'; }
  void OnTriggerStay(Collider& /*other*/) override { contacts += 's'; }

  std::string contacts;
};
ZEN_REGISTER(Sensor);

std::string Names(const PhysicsHits& hits) {
  std::string names;
  for (const PhysicsHit& hit : hits)
    names += fmt::format("{}@{:.0f} ", hit.collider->Self().name, hit.distance);
  return names;
}

using PhysicsTest = WorldTest;

TEST_F(PhysicsTest, ARayReportsWhatIsThereNowNearestFirst) {
  Object& root = Spawn(R"(
children:
  - {name: far, at: [50, 0], CapsuleCollider: {size: [20, 40]}}
  - {name: near, at: [20, 0], CircleCollider: {radius: 5}}
  - {name: around, BoxCollider: {size: 4}}
  - {name: hidden, at: [10, 0], active: false, BoxCollider: {}}
  - {name: off, at: [10, 0], BoxCollider: {enabled: false}}
  - {name: masked, at: [10, 0], layer: UI, BoxCollider: {}})");
  // The direction {3, 0} is not of unit length, yet distances come out in world units: near begins
  // at 20 - 5 = 15 and far at 50 - 10 = 40, so a length of 39 loses far. The box around the origin
  // counts at distance 0.
  const auto cast = [](float length) {
    return Names(Physics::Raycast({}, {3, 0}, length, LayerMask::Of({})));
  };
  EXPECT_EQ(cast(100), "around@0 near@15 far@40 ");
  EXPECT_EQ(cast(39), "around@0 near@15 ");
  root.FindChild("near")->SetPosition({80, 0});
  EXPECT_EQ(cast(100), "around@0 far@40 near@75 ");
}

TEST_F(PhysicsTest, ShapesFollowMirrorsAndTurns) {
  Spawn("{scale: [-2, 2], children: [{name: fist, BoxCollider: {size: [10, 2], offset: [5, 0]}}]}");
  Spawn("{name: body, at: [100, 0], CapsuleCollider: {size: [20, 40]}}");
  const LayerMask all = LayerMask::All();
  // The mirrored parent puts the fist at x from -20 to 0 instead of 0 to 20, so the circle at -22
  // with radius 3 touches it and the one at 10 does not.
  EXPECT_EQ(Physics::OverlapCircle({-22, 0}, 3, all).size(), 1);
  EXPECT_TRUE(Physics::OverlapCircle({10, 0}, 3, all).empty());
  EXPECT_TRUE(Physics::OverlapBox({110, 20}, {2, 2}, 0, all).empty()) << "the capsule's corners are round";
  EXPECT_TRUE(Physics::OverlapBox({125, 0}, {2, 40}, 0, all).empty());
  EXPECT_EQ(Physics::OverlapBox({125, 0}, {2, 40}, 90, all).size(), 1);
  EXPECT_EQ(Physics::OverlapBox({100, 0}, {0, 0}, 0, all).size(), 1);
}

TEST_F(PhysicsTest, ATriggerEntersOnceAndAgainAfterItWasHidden) {
  Object& beam =
      Spawn("{Sensor: {}, BoxCollider: {size: 10, isTrigger: true}, children: [{BoxCollider: {}}]}");
  Object& body = Spawn("{at: [30, 0], Sensor: {}, CapsuleCollider: {size: [4, 8]}}");
  Frames();
  body.SetPosition({6, 0});
  Frames(3);
  // No frame runs between hiding and showing, yet the contact has to start over with a new E.
  beam.SetActive(false);
  beam.SetActive(true);
  Frames(2);
  EXPECT_EQ(beam.Get<Sensor>()->contacts, "EssEs");
  EXPECT_EQ(body.Get<Sensor>()->contacts, "EssEs");
}

}  // namespace
}  // namespace zen
