/*
 * Checks that a described record survives JSON in both directions, that bad input is reported
 * without spoiling its neighbours, and that integer ranges exclude their second bound. The JSON
 * tests share one record, whose Describe drives both reading and writing.
 */
#include <set>

#include "engine/core/Random.h"
#include "support/WorldTest.h"

namespace zen {
namespace {

enum class Mode { Versus, Story = 4 };

struct Profile {
  void Describe(Fields& fields) {
    fields("coins", coins)("mode", mode)("ranks", ranks)("ads", ads)("name", name);
  }

  // Not zero, like the mode below, so a rejected value that was zeroed would show up against the
  // default.
  int coins = 7;
  Mode mode = Mode::Story;
  std::vector<std::uint8_t> ranks;
  std::map<int, int> ads;
  std::string name;
};

TEST(JsonTest, ARecordRoundTripsWithItsDictionaryAsTwoLists) {
  const std::string json =
      R"({"coins":-3,"mode":0,"ranks":[3,0],"ads":{"_keys":[2,9],"_values":[1,4]},"name":"a\"é"})";
  Profile profile;
  EXPECT_THAT(FromJson(json, "save", profile), testing::IsEmpty());
  EXPECT_EQ(profile.ads.at(9), 4);
  EXPECT_EQ(ToJson(profile), json);
}

TEST(JsonTest, ABadValueIsNamedAndCostsOnlyItself) {
  // The cases include one more than the largest 32-bit int, a mode in the gap between 0 and 4, and
  // a key without its value.
  for (const std::string member : {R"("coins":1e99)", R"("coins":2147483648)", R"("coins":[])", R"("mode":2)",
                                   R"("ads":{"_keys":[1],"_values":[]})", R"("ranks":"x")"}) {
    Profile profile;
    EXPECT_THAT(FromJson("{" + member + R"(,"future":1,"name":"kept"})", "save", profile),
                testing::ElementsAre(testing::StartsWith("save: ")));
    // The unknown key adds no problem, and the name after the bad value is still read.
    EXPECT_EQ(ToJson(profile), ToJson(Profile{.name = "kept"})) << member;
  }
  Profile profile;
  EXPECT_THAT(FromJson(std::string(100000, '['), "save", profile),
              testing::ElementsAre("save: nested too deeply"));
}

TEST(RandomTest, IntegerRangesLeaveOutTheirSecondBound) {
  RandomStream random(1);
  std::set<int> up;
  std::set<int> down;
  // With three possible values, 200 draws make missing one of them vanishingly unlikely.
  for (int i = 0; i < 200; ++i) {
    up.insert(random.Range(-1, 2));
    down.insert(random.Range(2, -1));
  }
  EXPECT_THAT(up, testing::ElementsAre(-1, 0, 1));
  EXPECT_THAT(down, testing::ElementsAre(0, 1, 2));
  EXPECT_EQ(random.Range(5, 5), 5);
}

}  // namespace
}  // namespace zen
