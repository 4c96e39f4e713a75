/*
 * Plays the casino screen by script and compares what the wheel shows with the balance, the
 * analytics events and the saved data. A test opens the menu with chosen save values, usually
 * fixes the odds with Rig or a remote config, taps a spin button, and calls Collect before it goes
 * on to the next step. Zenie is the soft currency and diamonds the hard one, and Purse takes them
 * in that order. Tests about restarts put the first part of the play inside EarlierLaunch and
 * check what the next launch or the stored file holds.
 */
#include <cmath>

#include "MetaGameTest.h"
#include "audio/SoundEffect.h"
#include "data/DailyTaskManager.h"
#include "engine/ui/Button.h"
#include "menus/casino/CasinoMenu.h"
#include "menus/casino/CasinoMilestones.h"
#include "menus/casino/CasinoRewardItem.h"

namespace zen {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Weights = std::array<int, CasinoWheel::kSlots>;

// In wheel order, and summing to 100000: slot 1 has 46000 of them, or 46 %. Slot 2 has no weight,
// so it comes up only when a test rigs it.
constexpr Weights kShippedWeights{2000, 46000, 0, 33000, 100, 15000, 1000, 2900};
constexpr int kTwentyZenieSlot = 1;
constexpr int kFighterSlot = 4;
constexpr int kWheelFighter = 12;
constexpr int kMilestoneFighter = 2;

class CasinoTest : public MetaGameTest {
 protected:
  void OpenCasino(const Json& changes = Json::object()) {
    OpenMainMenu(changes);
    Play("tap CasinoButton\nwait 0.2");
  }

  // Puts the whole weight on one slot so that any roll lands there. The sum has to stay
  // kTotalWeight, which is why the other slots are zero; a slot outside the wheel makes at()
  // throw.
  static void Rig(int slot) {
    Weights weights{};
    weights.at(static_cast<std::size_t>(slot)) = CasinoMenu::kTotalWeight;
    CasinoMenu::UpdatePercentage(weights);
  }

  // Runs through each possible roll once instead of drawing at random, so the count for a slot
  // must equal its weight exactly: with the shipped odds, 46000 rolls end on slot 1.
  static Weights SlotsOfAllRolls() {
    Weights hits{};
    for (int roll = 0; roll < CasinoMenu::kTotalWeight; ++roll) ++hits.at(CasinoMenu::SlotFor(roll));
    return hits;
  }

  /// The tile that the player sees nearest to the pointer.
  static const CasinoRewardItem& TileAtPointer() {
    const Vec2 pointer = On("CasinoMenu", "Pointer").Position();
    const auto distance = [pointer](auto* tile) {
      return Distance(tile->Self().WorldRect().Centre(), pointer);
    };
    // The smallest projected distance wins. The wheel must hold at least one tile, since the
    // minimum of an empty range is undefined.
    return *std::ranges::min(On("CasinoMenu", "Wheel").GetAllInChildren<CasinoRewardItem>(), {}, distance);
  }

  // Needs at least one earning event to have been sent, because back() on an empty list is
  // undefined.
  std::string LastReason() { return Sent("earn_virtual_currency").back()["reason"]; }
};

TEST_F(CasinoTest, TheWheelStopsOnTheSlotThatItPays) {
  using enum RewardType;
  OpenCasino({{"SoftCurrency", 1000}});
  Play("ads none");
  // The index in this table is the slot number. The amount of a CHARACTER prize is the fighter's
  // id, here kWheelFighter.
  const std::pair<RewardType, int> prizes[] = {{DIAMOND, 30},   {ZENIE, 20},   {CUSTOM, 1},  {ZENIE, 40},
                                               {CHARACTER, 12}, {DIAMOND, 10}, {ZENIE, 200}, {ZENIE, 100}};
  for (int slot = 0; const auto& [type, amount] : prizes) {
    SCOPED_TRACE(slot);
    Rig(slot);
    Play(slot == 0 ? "tap FreeButton" : "tap SoftCurrencyButton");
    // Read after the tap, when the price has been taken but the prize has not been added, so the
    // later comparison has to account for the prize alone.
    const auto [zenie, diamonds] = Balance();
    const Object& wheel = On("CasinoMenu", "RotateObject");
    const float start = wheel.LocalAngle();
    Seconds(6);

    EXPECT_GT(start - wheel.LocalAngle(), 8 * 360);
    // The angle falls as the wheel turns, and fmod keeps the sign, so adding 360 brings it into 0
    // to 360. Slot 3 spans 135 to 180 degrees with its middle at 157.5; the tolerance of 12.01
    // keeps the stop more than 10 degrees away from either edge.
    EXPECT_NEAR(std::fmod(wheel.LocalAngle(), 360.F) + 360, 45 * slot + 22.5, 12.01);
    EXPECT_EQ(TileAtPointer().CacheRewardType, type);
    EXPECT_EQ(TileAtPointer().CacheRewardAmount, amount);
    EXPECT_EQ(Balance(),
              Purse(zenie + (type == ZENIE ? amount : 0), diamonds + (type == DIAMOND ? amount : 0)));
    EXPECT_EQ(Sent("CASINO").back(), Json({{"Casino_times_in_day", slot + 1},
                                           {"Casino_type", slot == 0 ? "FreeSpin" : "ZenniSpin"},
                                           {"Casino_reward", EnumName(type)},
                                           {"Casino_reward_detail", amount}}));
    if (type != CUSTOM) Collect("CasinoMenu");
    ++slot;
  }
  EXPECT_TRUE(profile.IsUnlockedFighter(kWheelFighter));
  // Eight spins, of which the first was free, leave seven payments of 30.
  EXPECT_EQ(Sent("spend_virtual_currency").size(), 7);
  EXPECT_EQ(Sent("spend_virtual_currency").back()["value"], 30);
  EXPECT_EQ(LastReason(), "casino_coin");
}

TEST_F(CasinoTest, DrawsMatchTheWeightsAndBadRemoteOddsAreIgnored) {
  // These odds sum to 99999, one short of the total, so the shipped weights must stay in force.
  SetRemoteConfig({{"casino_rate", "0;0;0;0;99999;0;0;0"}});
  OpenCasino();
  EXPECT_EQ(SlotsOfAllRolls(), kShippedWeights);

  Weights drawn{};
  for (int i = 0; i < CasinoMenu::kTotalWeight; ++i) ++drawn.at(CasinoMenu::RandomReward());
  for (std::size_t slot = 0; slot < drawn.size(); ++slot) {
    // The spread of a slot's count is at most about the square root of its weight, so four times
    // that leaves room for chance: about 858 around 46000 for slot 1. A weight of 0 allows no draw
    // at all.
    EXPECT_NEAR(drawn[slot], kShippedWeights[slot], 4 * std::sqrt(kShippedWeights[slot])) << slot;
  }
}

TEST_F(CasinoTest, TenSpinsOnRemoteOddsWinTheFighterOnceAndThenItsReplacement) {
  SetRemoteConfig({{"casino_rate", "0;0;0;0;100000;0;0;0"}});
  OpenCasino({{"HardCurrency", 60}});
  // Ten spins cost all 60 diamonds. At 2.8 s the price is gone and no prize has been paid yet.
  Play("tap HardCurrencyButton\nwait 2.8");
  EXPECT_EQ(Balance(), Purse(0, 0));
  Play("until Popup/Casino10XSpinPopup 0.3\nwait 3.5");
  EXPECT_TRUE(profile.IsUnlockedFighter(kWheelFighter));
  // The first spin wins the fighter, and the other nine each pay the 250 diamonds that replace it.
  EXPECT_EQ(Balance(), Purse(0, 9 * 250));
  EXPECT_EQ(std::ranges::count(CanvasQuery::Texts(), "250"), 9 + 1) << "nine results, and the slot";
  EXPECT_EQ(LastReason(), "casino_diamond");
  const std::vector<Json> spins = Sent("CASINO");
  ASSERT_EQ(spins.size(), 10);
  EXPECT_EQ(spins.front()["Casino_reward"], "CHARACTER");
  EXPECT_EQ(spins.back()["Casino_times_in_day"], 10);

  // Confirming in the popup buys ten more spins. The fighter is owned by now, so all ten pay 250:
  // 19 * 250 - 60 = 4690 in total.
  Play("tap ButtonYes\nwait 3.5\nuntil Popup/Casino10XSpinPopup 1");
  EXPECT_EQ(Balance(), Purse(0, 19 * 250 - 60));
  EXPECT_EQ(profile.CasinoSpinTime(), 20);
  EXPECT_TRUE(DailyTaskManager::I()->CanClaimMission(DailyMission::kSpinCasino));
}

TEST_F(CasinoTest, TheFighterSlotPaysItsReplacementTheSecondTime) {
  OpenCasino({{"SoftCurrency", 30}});
  Rig(kFighterSlot);
  Play("ads none\ntap FreeButton");
  Collect("CasinoMenu");
  // The 30 zenie pay for exactly this one spin, which is why the purse ends at 0 zenie and 250
  // diamonds.
  Play("tap SoftCurrencyButton");
  Collect("CasinoMenu");
  EXPECT_EQ(Balance(), Purse(0, 250));
  EXPECT_EQ(TileAtPointer().CacheRewardAmount, 250);
}

TEST_F(CasinoTest, APrizeIsPaidOnceHoweverTheOfferToDoubleItEnds) {
  OpenCasino();
  Rig(kTwentyZenieSlot);
  // Only a video watched to its end doubles the 20; a refusal, a skipped video, a failed one and
  // none at all still pay the plain prize.
  const std::pair<const char*, int> answers[] = {{"tap ButtonNo", 20},
                                                 {"tap ButtonYes", 40},
                                                 {"ads skip\ntap ButtonYes", 20},
                                                 {"ads fail\ntap ButtonYes", 20},
                                                 {"ads none\ntap ButtonYes", 20}};
  for (const auto& [answer, paid] : answers) {
    const int before = profile.GetSoftCurrency();
    // Sets videos working again for the spin itself, since the previous answer may have left them
    // skipping or failing.
    Play("ads complete\nwait 1.5");
    Watch("AdsButton");
    EXPECT_EQ(LastVideo(), "CasinoMenu VideoSpin");
    Play(fmt::format("until Popup/AdsMessagePopup\nwait 0.5\n{}", answer));
    Collect("CasinoMenu");
    EXPECT_EQ(profile.GetSoftCurrency() - before, paid) << answer;
  }
  EXPECT_TRUE(Shows("No Reward Ads"));
  EXPECT_EQ(LastReason(), "casino_ads");
}

TEST_F(CasinoTest, NothingInterruptsASpinAndNoSpinIsHadForNothing) {
  // 29 zenie is one short of a spin's price, while 60 diamonds are just enough for ten spins.
  OpenCasino({{"SoftCurrency", 29}, {"HardCurrency", 60}});
  Rig(kTwentyZenieSlot);
  // The second tap comes before the video has begun.
  Play("ads skip\ntap AdsButton");
  // Calls the click handler directly instead of tapping the screen, so the request arrives even
  // while a video is pending. It must neither spin nor cost anything.
  On("CasinoMenu", "HardCurrencyButton").Get<Button>()->Click();
  Play("wait 7\nads none");
  EXPECT_EQ(profile.CasinoSpinTime(), 0);
  const SoundEffect& tick = *On("CasinoMenu", "Wheel").Get<SoundEffect>();
  EXPECT_FALSE(tick.IsPlaying());

  // The free spin is running when the other taps and the back key arrive; each must leave the spin
  // and the screen alone.
  Play("tap FreeButton\ntap HardCurrencyButton\ntap AdsButton\nback\nwait 1\ntap BackButton");
  EXPECT_THAT(Screens(), ElementsAre("MainMenu", "CasinoMenu"));
  EXPECT_FALSE(CanTap("buyCoinButton"));
  EXPECT_TRUE(tick.IsPlaying());
  Collect("CasinoMenu");
  // The prize made 49 zenie, so spending 20 and 1 leaves 29 and 59, each one below its price. Both
  // spin buttons must then refuse, and the back key must work again.
  ASSERT_TRUE(profile.UseSoftCurrency(20, "test") && profile.UseHardCurrency(1, "test"));
  Play("tap SoftCurrencyButton\ntap HardCurrencyButton\nback");
  EXPECT_THAT(Screens(), ElementsAre("MainMenu"));
  EXPECT_EQ(Balance(), Purse(29, 59));
  EXPECT_EQ(profile.CasinoSpinTime(), 1);
}

TEST_F(CasinoTest, NoOtherSpinStartsBeforeAVideoHasAnswered) {
  OpenCasino({{"HardCurrency", 60}});
  Rig(kTwentyZenieSlot);
  Play("tap AdsButton\nuntil HouseTrailer");
  ASSERT_TRUE(Eventually([] { return !Driver::IsOpen("HouseTrailer"); }));
  // The trailer has closed but its answer is still to come. A free spin started here would change
  // the reason of the last earning, and leaving would take away the screen that Collect needs.
  for (const char* button : {"FreeButton", "BackButton"}) On("CasinoMenu", button).Get<Button>()->Click();
  Play("ads none");
  Collect("CasinoMenu");
  EXPECT_EQ(profile.CasinoSpinTime(), 1);
  EXPECT_EQ(LastReason(), "casino_ads");
}

TEST_F(CasinoTest, ClosingTheGameMidSpinPaysThePrizeOnce) {
  EarlierLaunch([this] { OpenMainMenu({{"SoftCurrency", 100}, {"HardCurrency", 120}}); });
  // Running totals from 100 zenie, with 20 won per spin and 30 paid for a coin spin: 100 + 20 =
  // 120, 120 - 30 + 20 = 110, 110 - 30 + 20 = 100, then 100 + 10 * 20 = 300 and 500. The 120
  // diamonds cover the two rounds of ten. The order of the rows matters, as each launch goes on
  // from the last one's save.
  const std::pair<const char*, int> moments[] = {
      {"tap FreeButton\nwait 1", 120},
      {"tap SoftCurrencyButton\nuntil Popup/AdsMessagePopup", 110},
      {"ads none\ntap SoftCurrencyButton\nuntil Popup/RewardPopup", 100},
      {"tap HardCurrencyButton\nwait 1", 300},
      {"tap HardCurrencyButton\nuntil Popup/Casino10XSpinPopup", 500}};
  for (const auto& [moment, zenie] : moments) {
    EarlierLaunch([this, script = moment] {
      Relaunch(1min);
      Rig(kTwentyZenieSlot);
      Play(fmt::format("tap CasinoButton\nwait 0.2\n{}", script));
    });
    EXPECT_EQ(Stored()["SoftCurrency"], zenie) << moment;
  }
}

TEST_F(CasinoTest, TheFreeSpinComesBackAfterFourHoursAcrossARestart) {
  EarlierLaunch([this] {
    OpenMainMenu();
    EXPECT_TRUE(HasBadge("CasinoButton"));
    Play("ads none\ntap CasinoButton\nwait 0.2\ntap FreeButton");
    EXPECT_TRUE(Shows("Free on 04:00:00"));
    Collect("CasinoMenu");
    EXPECT_EQ(LastReason(), "casino_free");
  });
  // Leaves about a minute of the four hours: 50 s of play are still too few, and 15 s more pass
  // the mark.
  Relaunch(3h + 59min);
  EXPECT_FALSE(HasBadge("CasinoButton"));
  Play("tap CasinoButton\nwait 50");
  EXPECT_FALSE(CanTap("FreeButton"));
  Play("wait 15");
  EXPECT_TRUE(CanTap("FreeButton"));
  EXPECT_FALSE(CanTap("SoftCurrencyButton"));
  EXPECT_TRUE(HasBadge("CasinoButton"));
  EXPECT_EQ(profile.CasinoSpinTime(), 1);
}

TEST_F(CasinoTest, MilestonesAreClaimedLowestFirstAndTheLastStandsInForAnOwnedFighter) {
  // The bar doesn't grow in proportion to the spins: 5 fill an eighth, 30 a half, and any count
  // beyond the end stays at 1.
  for (const auto& [spins, fill] : {std::pair{0, 0.F}, {5, 0.125F}, {30, 0.5F}, {115, 0.875F}, {999, 1.F}}) {
    EXPECT_FLOAT_EQ(CasinoMilestones::ProgressAt(spins), fill);
  }
  EarlierLaunch([this] {
    OpenCasino({{"CasinoSpinTime", 35}});
    EXPECT_TRUE(Shows("SPIN 45 TIMES\nTO GET REWARD"));
    // One tap claims one milestone: 40 diamonds, then 100 more make 140. With 35 spins the next
    // goal, at 45, is still closed.
    for (const int diamonds : {40, 140}) {
      Play("tap SpecialRewardClaimButton");
      Collect("CasinoMenu");
      EXPECT_EQ(profile.GetHardCurrency(), diamonds);
    }
    EXPECT_FALSE(CanTap("SpecialRewardClaimButton"));
    // Raises the count from 35 to 150, enough for all that is left. The fighter is unlocked first,
    // so the last milestone has to pay diamonds: 140 + 200 = 340, then 540.
    profile.AddCasinoSpinTime(115);
    profile.UnlockFighter(kMilestoneFighter, FighterUnlockReason::FREE, "test");
  });
  Relaunch(1min);
  Play("tap CasinoButton\nwait 0.2");
  EXPECT_THAT(CanvasQuery::Texts(), testing::Not(testing::Contains(testing::HasSubstr("TIMES"))));
  for (const int diamonds : {340, 540}) {
    Play("tap SpecialRewardClaimButton");
    Collect("CasinoMenu");
    EXPECT_EQ(profile.GetHardCurrency(), diamonds);
  }
  EXPECT_EQ(LastReason(), "casino_special");
  EXPECT_FALSE(On("CasinoMenu", "Milestones").IsActive());
}

TEST_F(CasinoTest, TheBuyButtonsLeadToTheShopsMoneyAndLeaveNoPageBehind) {
  OpenCasino();
  Play("tap buyDiamondButton\nwait 0.3");
  EXPECT_THAT(Screens(), ElementsAre("ShopMenu"));
  EXPECT_TRUE(CanTap("FreeDiamonds/PackButton"));

  // Another tab is chosen and the casino opened above the shop, so the button must both return to
  // the shop and switch its tab.
  Play("tap TabButton0\npush CasinoMenu\nwait 0.3\ntap buyCoinButton\nwait 0.3");
  EXPECT_THAT(Screens(), ElementsAre("ShopMenu"));
  EXPECT_TRUE(CanTap("FreeZenie/PackButton"));

  Play("back\nwait 0.3\ntap StartButton\ntap ModeButton1\ntap NextButton");
  // With the casino opened over the fighter choice, one step back from the shop must land there
  // and not in the casino.
  Play("push CasinoMenu\nwait 0.3\ntap buyCoinButton\nwait 0.3\nback");
  EXPECT_THAT(Screens(), ElementsAre("ChooseFighter"));
}

}  // namespace
}  // namespace zen
