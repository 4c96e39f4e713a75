/*
 * Checks what the battle's display shows and which popup it opens, with timings in game time. The
 * fixture replaces the result and pause popups with blank ones before a fight starts, so an open
 * popup is known by its name alone. Bars are read from the fill of their images and texts from the
 * canvas.
 */
#include "battle/hud/BattleMenu.h"

#include "engine/ui/CanvasQuery.h"
#include "engine/ui/Image.h"
#include "framework/Extensions.h"
#include "framework/ui/CanvasManager.h"
#include "support/FightTest.h"

namespace zen {
namespace {

using testing::Contains;
using testing::Not;

class BattleMenuTest : public FightTest {
 protected:
  /// Blank popups, so that these tests see only which one the HUD opens.
  void SetUp() override {
    BootVeteran();
    for (const char* popup : {"Win", "WinStory", "Lose", "Pause"}) {
      Assets::AddFile(fmt::format("UI/Popup/{}Popup.yaml", popup),
                      "margin: 0\nBaseUIMenu: {_UILayer: Popup}");
    }
  }

  static float Fill(std::string_view bar) {
    return FindDeepChild(*BattleMenu::I()->Self().FindChild("P1"), bar)->Get<Image>()->fillAmount;
  }
  /// The popup that opens next, and after how many seconds.
  void ExpectPopup(const std::string& popup, double seconds) {
    // The wait ends at the first screen above the bottom one, so the time measured is that of its
    // opening, give or take 0.15 seconds.
    const double start = Time::Now();
    Eventually([] { return Driver::Screens().size() > 1; });
    EXPECT_EQ(Driver::Screens().back(), "Popup/" + popup);
    EXPECT_NEAR(Time::Now() - start, seconds, 0.15) << popup;
  }
};

TEST_F(BattleMenuTest, TheDelayedBarHoldsThroughAComboAndThenDrainsByTheFrame) {
  StartFight();
  for (const float left : {0.9F, 0.8F, 0.7F}) {
    BattleMenu::I()->SetHPP1(left);
    // 0.7 seconds is shorter than the delay, so each hit starts the wait anew and the damage bar
    // stays full for 2.1 seconds in all.
    Seconds(0.7);
    EXPECT_EQ(Fill("Health"), left);
    EXPECT_EQ(Fill("Damage"), 1);
  }
  Seconds(0.2);
  const float draining = Fill("Damage");
  Frames(100);
  // It drains by 0.001 a frame: 100 frames take 0.1.
  EXPECT_NEAR(Fill("Damage"), draining - 0.1F, 1e-4);

  BattleMenu::I()->SetHPP1(0.5F);
  // A new hit while the bar drains drops it at once to the health from before that hit, 0.7, from
  // where it waits and drains to 0.5.
  EXPECT_EQ(Fill("Damage"), 0.7F);
  Seconds(10);
  EXPECT_EQ(Fill("Damage"), 0.5F);

  Player().SetKI(37.9F);
  // The fraction is cut off and not rounded, or this would read 38%.
  EXPECT_THAT(CanvasQuery::Texts(), Contains("37%"));
  EXPECT_FLOAT_EQ(Fill("Ki"), 37.9F / Player().maxKI());
}

TEST_F(BattleMenuTest, AComboLastsWhileHitsAreUnderTwoSecondsApart) {
  StartFight();
  for (int hit = 0; hit < 3; ++hit) {
    BattleMenu::I()->OnHitCount(true);
    Seconds(1.9);
  }
  EXPECT_THAT(CanvasQuery::Texts(), testing::IsSupersetOf({"3", "HITS!"}));
  // 1.9 seconds have passed since the last hit, and 0.2 more make 2.1.
  Seconds(0.2);
  EXPECT_THAT(CanvasQuery::Texts(), Not(Contains("HITS!")));
  BattleMenu::I()->OnHitCount(true);
  EXPECT_THAT(CanvasQuery::Texts(), testing::IsSupersetOf({"1", "HIT!"}));
}

TEST_F(BattleMenuTest, AnInterruptedUltimateBannerReturnsToItsPlace) {
  StartFight();
  BattleMenu& hud = *BattleMenu::I();
  const Object& banner = *hud.Self().FindChild("P1/Ultimate");
  const Vec2 rest = banner.AnchoredPosition();
  hud.NotifyAssistP1(1);
  Seconds(0.2);
  // The second call comes while the banner is still sliding in. It must not take the place reached
  // so far for its place of rest.
  hud.NotifyAssistP1(1);
  Seconds(1.1);
  EXPECT_TRUE(banner.IsActive());
  EXPECT_EQ(banner.AnchoredPosition(), rest);
  EXPECT_FALSE(hud.IsAssistReadyP1());
  Seconds(3.8);
  EXPECT_FALSE(banner.IsActive());
  EXPECT_TRUE(hud.IsAssistReadyP1());
}

TEST_F(BattleMenuTest, BackPausesOnlyBetweenTheFightBannerAndTheKnockOut) {
  StartFight("VERSUS");
  Play("back");
  ExpectPopup("PausePopup", 0);
  EXPECT_TRUE(Npc().isBeingPaused());

  StartFight("VERSUS");
  Npc().SetHP(0);
  // The knock-out comes first, so the back press after it has to open nothing.
  Play("wait 0.5\nback\nwait 0.5");
  EXPECT_EQ(Driver::Screens().back(), "BattleMenu");
}

TEST_F(BattleMenuTest, EachEndLeadsToItsResultScreen) {
  StartFight("VERSUS");
  Npc().SetHP(0);
  ExpectPopup("WinPopup", 4.5);

  StartFight("STORY");
  Npc().SetHP(0);
  ExpectPopup("WinStoryPopup", 4.5);

  StartFight("SURVIVAL");
  Npc().SetHP(0);
  Seconds(1.1);
  // Beating the first opponent doesn't end the run, so the defeat decides the screen.
  Player().SetHP(0);
  ExpectPopup("LosePopup", 2);

  CanvasManager::PopAllLayer(eUILayer::Popup);
  // After the revival, a second defeat ends the run with the win screen.
  Battle().Reborn();
  ASSERT_TRUE(Eventually([] { return Player().stateID() == StateID::IdleStateID; }));
  Player().SetHP(0);
  ExpectPopup("WinPopup", 4.5);
}

}  // namespace
}  // namespace zen
