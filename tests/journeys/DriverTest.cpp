/*
 * Checks the test driver itself: how its two clocks move, that a wait for an unknown screen fails,
 * and that what one launch changes is there in the next.
 */
#include "data/GameData.h"
#include "support/GameTest.h"

namespace zen {
namespace {

using namespace std::chrono_literals;

class DriverTest : public GameTest {};

TEST_F(DriverTest, TheWallClockMovesAlwaysButTheGameOnlyInTheForeground) {
  Play("until MainMenu");
  const WallClock::TimePoint start = WallClock::Now();
  const double gameStart = Time::UnscaledNow();
  // Game time counts 0.2 + 0.1 s. Wall time also counts the jump and the pause: 0.2 + 3600 + 10 +
  // 0.1 = 3610.3 s.
  Play("wait 0.2\nclock 3600\npause\nwait 10\nresume\nwait 0.1");

  EXPECT_NEAR(Time::UnscaledNow() - gameStart, 0.3, 0.001);
  EXPECT_LT(std::chrono::abs(WallClock::Now() - start - 3610300ms), 1ms);
  EXPECT_FALSE(Game().Run("until NoSuchScreen 0.5").Ok());
}

TEST_F(DriverTest, QuittingSavesForTheNextLaunch) {
  constexpr int kCoins = 4321;
  EarlierLaunch([this] {
    Play("until MainMenu");
    // Adds the difference, so the total is 4321 whatever the save began with.
    GameData::I()->AddSoftCurrency(kCoins - GameData::I()->GetSoftCurrency(), "test");
  });
  Play("until MainMenu");
  EXPECT_EQ(GameData::I()->GetSoftCurrency(), kCoins);
}

}  // namespace
}  // namespace zen
