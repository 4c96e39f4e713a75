/*
 * Checks the framework's small helpers: singletons, the dispatcher, dates and texts, searches, the
 * object pool, big numbers and lookups by type. Tests that need objects or frames use the world
 * fixture, and the rest are plain calls with worked values. Where something is destroyed or
 * queued, a call to Frames must come before the check, as the effect is awaited there. Some tests
 * replace process-wide services and put them back before they end.
 */
#include <thread>

#include "framework/Extensions.h"
#include "framework/JsonHelper.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/TimeServer.h"
#include "framework/Utility.h"
#include "framework/util/BigInteger.h"
#include "framework/util/ObjectPool.h"
#include "framework/util/Reflection.h"
#include "framework/widgets/NotificationEffect.h"
#include "platform/device/HeadlessDevice.h"
#include "support/WorldTest.h"

namespace zen {
namespace {

using namespace std::chrono;
using namespace Quillon::ExtensionMethods;
using testing::ElementsAre;
using testing::HasSubstr;
using FrameworkTest = WorldTest;

TEST_F(FrameworkTest, ASingletonIsMadeOnDemandAndAgainOnceDestroyed) {
  const Ref<MainThreadDispatcher> made = MainThreadDispatcher::I();
  EXPECT_EQ(made->Self().name, "[@MainThreadDispatcher]");
  EXPECT_EQ(MainThreadDispatcher::I(), made);
  Destroy(&made->Self());
  Frames();
  // IsInstanceValid asks without making one. Calling I() here would create a new dispatcher and
  // defeat the check.
  EXPECT_FALSE(MainThreadDispatcher::IsInstanceValid());
  const Object& placed = Spawn("MainThreadDispatcher: {}");
  EXPECT_EQ(&MainThreadDispatcher::I()->Self(), &placed);
}

TEST_F(FrameworkTest, OnlyTheFirstPlacedSingletonCounts) {
  Object& first = Spawn("TimeServer: {}");
  // Neither the removal of this later one nor the arrival of another may disturb the first. When
  // the first goes, the one still standing isn't promoted, so no instance is valid.
  Destroy(&Spawn("TimeServer: {}"));
  Spawn("TimeServer: {}");
  Frames();
  EXPECT_EQ(&TimeServer::I()->Self(), &first);
  Destroy(&first);
  Frames();
  EXPECT_FALSE(TimeServer::IsInstanceValid());
}

TEST_F(FrameworkTest, TheDispatcherRunsOtherThreadsWorkInOrderDespiteAFailure) {
  // Called for its effect: the dispatcher is made on this thread before another one hands it work.
  MainThreadDispatcher::I();
  std::string order;
  std::jthread([&] {
    MainThreadDispatcher::Enqueue([&] {
      order += 'a';
      MainThreadDispatcher::Enqueue([&] { order += 'c'; });
    });
    MainThreadDispatcher::Enqueue([] { throw std::runtime_error("oops"); });
    MainThreadDispatcher::Enqueue([&] { order += 'b'; });
  }).join();
  // The other thread has been joined, so its work is surely queued, and the empty string proves
  // that nothing ran over there.
  EXPECT_EQ(order, "");
  Frames();
  // 'c' is queued from inside the first job, so it lands behind 'b', yet it still runs within the
  // same Frames call. The throw between them stops neither.
  EXPECT_EQ(order, "abc");
  EXPECT_THAT(errors.Take(), HasSubstr("oops"));
}

TEST(UtilityTest, Dates) {
  const DateTime leapDay = sys_days(2024y / 2 / 29) + 10h;
  // The year before has no 29 February, so the date falls back to the 28th and keeps its hour.
  EXPECT_EQ(Utility::AddYears(leapDay, -1), sys_days(2023y / 2 / 28) + 10h);
  EXPECT_EQ(Utility::DayOfYear(leapDay), 60);
  // One microsecond before 2025 is still the last day of a leap year, number 366.
  EXPECT_EQ(Utility::DayOfYear(sys_days(2025y / 1 / 1) - 1us), 366);
  // File times count 100-nanosecond steps from 1601, and this is the distance from there to 1970,
  // where DateTime{} stands.
  EXPECT_EQ(Utility::ToFileTime(DateTime{}), 116'444'736'000'000'000);
  EXPECT_EQ(Utility::FromFileTime(Utility::ToFileTime(leapDay)), leapDay);
  EXPECT_FALSE(Utility::FromFileTime(INT64_MAX));

  WallClock::SetSource([] { return DateTime{}; });
  // Counted from the start of year 1, not from 1970: with the clock at 1970 the result is the
  // whole span between them.
  EXPECT_EQ(Utility::GetCurrentTimeSecond(), 62'135'596'800);
  // The clock source is shared by the process, so later tests would stay in 1970 without this.
  WallClock::SetSource({});
}

TEST(UtilityTest, Texts) {
  // Part seconds round up, so 3599.5 becomes a full hour. Hours aren't wrapped into days: 360'061
  // = 100 * 3600 + 61.
  EXPECT_EQ(Utility::TimeFormat(0.2), "00:00:01");
  EXPECT_EQ(Utility::TimeFormat(3599.5), "01:00:00");
  EXPECT_EQ(Utility::TimeFormat(360'061), "100:01:01");
  // The query has to go before the last slash is looked for, or the slash in "1/2" would give "2".
  EXPECT_EQ(Utility::GetUrlFilename("a/b.png?x=1/2"), "b.png");
  EXPECT_EQ(Utility::GetUrlFilename("plain"), "plain");
  EXPECT_THAT(JsonHelper::getJsonArray<int>("[3, 4]"), testing::Optional(ElementsAre(3, 4)));
  EXPECT_EQ(JsonHelper::getJsonArray<int>("[3, "), std::nullopt);
  // Each part is added to ten times what came before: (2 * 10 + 0) * 10 + 15 = 215, and 1 * 10 +
  // 10 = 20. A part above 9 therefore carries over into the one before it.
  for (const auto& [version, number] : {std::pair{"2.0.15", 215}, {"1.10", 20}, {"3", 3}}) {
    Service<Device>::Provide(std::make_unique<HeadlessDevice>(DeviceInfo{.appVersion = version}));
    EXPECT_EQ(Utility::GetVersionNumber(), number);
  }
  Service<Device>::Provide(nullptr);
}

TEST(UtilityTest, EveryTriangleOfACubeFacesOutward) {
  const Utility::BoxMesh cube = Utility::CreateCube({2, 4, 6});
  // Six faces of two triangles with three corners each.
  ASSERT_EQ(cube.triangles.size(), 36);
  for (std::size_t i = 0; i < cube.triangles.size(); i += 3) {
    const auto corner = [&](int k) { return cube.vertices.at(cube.triangles[i + k]); };
    EXPECT_EQ(glm::abs(corner(0)), Vec3(1, 2, 3));
    // The order of the corners decides which way the cross product points, so this ties the
    // winding of each triangle to its stored normal.
    EXPECT_EQ(glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0))),
              cube.normals[cube.triangles[i]]);
  }
}

TEST(ExtensionsTest, AShuffleReachesEveryOrderAboutEqually) {
  std::map<std::vector<int>, int> counts;
  for (int i = 0; i < 6000; ++i) {
    std::vector list{1, 2, 3};
    Shuffle(list);
    ++counts[list];
  }
  EXPECT_EQ(counts.size(), 6);
  // 6000 shuffles over six orders make 1000 each. Chance alone strays by about 29, so 120 leaves
  // room for more than four times that.
  for (const auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 120);
}

TEST_F(FrameworkTest, DeepSearchesIgnoreCaseAndPreferTheEarlierBranch) {
  Object& root = Spawn(R"(
name: Hand
children:
  - {name: Arm, active: false, children: [{name: hand}, {name: Handle}, {name: Hands, active: false}]}
  - {name: Hand})");
  // The search goes down into Arm before it looks at the later sibling, even though Arm is
  // inactive. "Han" finds nothing, as here the whole name must match.
  EXPECT_EQ(FindDeepChild(root, "HAND"), root.FindChild("Arm/hand"));
  EXPECT_EQ(FindDeepChild(root, "Han"), nullptr);
  // hand, Handle, Hands and the second Hand. The root begins with the same letters but isn't
  // counted.
  EXPECT_EQ(FindDeepChildsWithStartName(root, "han").size(), 4);
  // Looks beside the match, Arm/hand, and leaves the match itself out. Hands is missing because it
  // is switched off itself, while Handle counts despite its inactive parent.
  EXPECT_THAT(FindChildsSameDeep(root, "Hand", true), ElementsAre(root.FindChild("Arm/Handle")));
}

TEST_F(FrameworkTest, APoolReusesTheLastCopyReturned) {
  Assets::AddFile("Spark.yaml", "PooledObject: {}");
  PooledObject& source = *Assets::Template<PooledObject>("Spark");
  ObjectPool::CachePool(source, 2);
  ObjectPool::CachePool(source, 1);
  ObjectPool& pool = ObjectPool::GetPool(source);
  const Ref<PooledObject> copy = &pool.GetObject();
  pool.GetObject();
  // Asking for 2 and then 1 doesn't add up to 3, and copies in use remain children of the pool.
  // The next GetObject finds none free and still delivers an active one.
  EXPECT_EQ(pool.Self().ChildCount(), 2);
  EXPECT_TRUE(pool.GetObject().Self().IsActive());

  copy->ReturnToPool();
  EXPECT_FALSE(copy->Self().IsActive());
  EXPECT_EQ(&pool.GetObject(), copy);

  // Taken out from under the pool so that it survives the pool's end. Returned with no pool to go
  // to, it is destroyed.
  copy->Self().SetParent(nullptr);
  Destroy(&pool.Self());
  Frames();
  copy->ReturnToPool();
  Frames();
  EXPECT_FALSE(copy);
}

TEST(BigIntegerTest, Displays) {
  // Below a thousand the digits are rounded, with a suffix they are cut: 123.46 gives 123.5, but
  // 999'999 gives 999.9K and never 1000K. Double letters begin with aa at 1e15 and end with zz at
  // 1e90, 25 steps of a thousand later. Beyond that an exponent is shown.
  const std::vector<std::tuple<BigInteger, const char*, const char*>> cases{
      {0, "0", "0"},
      {0.75, "0", "0"},
      {12.3456, "12.35", "12"},
      {123.46, "123.5", "123"},
      {1500, "1.5K", "1.5K"},
      {4'100, "4.1K", "4.1K"},
      {999'999, "999.9K", "999.9K"},
      {-1'234'567, "-1.23M", "-1.2M"},
      {2.5e15, "2.5aa", "2.5aa"},
      {BigInteger("123456789012.5"), "123.4B", "123.4B"},
      {BigInteger("1.5E+92"), "150zz", "150zz"},
      {BigInteger(15, 94), "1.50E95", "1.50E95"}};
  for (const auto& [number, full, brief] : cases) {
    EXPECT_EQ(number.ToDisplayString(), full);
    EXPECT_EQ(number.ToShortDisplayString(), brief);
  }
}

TEST(BigIntegerTest, Computes) {
  const BigInteger huge(1, 40);
  // The 1 is far below the digits kept at 1e40, so it vanishes, whichever side it stands on.
  EXPECT_EQ(huge + 1, huge);
  EXPECT_EQ(1 + huge, huge);
  EXPECT_EQ(BigInteger(0.4), 0);
  // The sign has to be compared before the size, or the larger exponent would win.
  EXPECT_LT(-huge, 3);
  EXPECT_EQ((BigInteger(1200) * 50 / 8 - 500).ToInt(), 7000);
  EXPECT_EQ(BigInteger::Pow(2, 10).ToInt(), 1024);
  // The root is about 31.62, and ToInt rounds it to the nearest whole number.
  EXPECT_EQ(BigInteger::Pow(1000, 0.5F).ToInt(), 32);
  // Far above the largest double, about 1.8e308, so the power can't be worked out as a plain
  // double on the way.
  EXPECT_EQ(BigInteger::Pow(9, 450).ToDisplayString(), "2.57E429");
}

TEST(ReflectionTest, AnswersForRegisteredBehaviours) {
  EXPECT_EQ(ReflectionWrapper::GetField(typeid(NotificationEffect), "ScaleTime")->FieldType, typeid(float));
  EXPECT_EQ(*ReflectionWrapper::GetBaseType(typeid(NotificationEffect)), typeid(Behaviour));
  EXPECT_TRUE(ReflectionWrapper::IsAssignableFrom(typeid(Tracked), typeid(TimeServer)));
  EXPECT_FALSE(ReflectionWrapper::IsAssignableFrom(typeid(TimeServer), typeid(Tracked)));

  ReflectionHelper::Expose<ObjectPool>(
      "Run", +[](int) { throw std::runtime_error("oops"); });
  ReflectionHelper::Expose<PooledObject>(
      "Run", +[](int n) { return n + 1; });
  ReflectionHelper::Expose<TimeServer>(
      "Run", +[](float) {});
  ReflectionHelper::Expose<NotificationEffect>(
      "Run", +[](int) {});
  // Four classes expose "Run", but two answer the int 4. One throws, and its message is kept in
  // its own result without stopping the other, which returns 4 + 1.
  const auto results = ReflectionHelper::_InvokeNamespaceClassStaticMethod("zen::Quillon", "Run", {4});
  ASSERT_EQ(results.size(), 2);
  EXPECT_EQ(results[0].Exception, "oops");
  EXPECT_EQ(std::any_cast<int>(results[1].Return), 5);
}

}  // namespace
}  // namespace zen
