/*
 * Drives the fighter page by taps, wheel turns and simulated video ads, and checks what a locked
 * fighter asks for, how the price is met and what a trial or booster does. Tests open the page
 * through the mode menu, pick a fighter by price type with Focus, then compare button texts and
 * screens with the profile. Prices and names are read from the config table, so they aren't fixed
 * here.
 */
#include <set>

#include "boot/GameManager.h"
#include "data/DailyTaskManager.h"
#include "data/config/ConfigDataManager.h"
#include "engine/input/Input.h"
#include "menus/MenuTest.h"
#include "menus/fighters/FighterChooseAvatar.h"

namespace zen {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class ChooseFighterTest : public MenuTest {
 protected:
  // The number that ends the name of the mode's button, as in ModeButton1.
  static constexpr int kVersus = 1;
  static constexpr int kTraining = 4;

  void Open(int modeButton = kVersus) {
    Play(fmt::format("tap StartButton\ntap ModeButton{}\ntap NextButton", modeButton));
  }

  // Positive notches move on through the list. The wheel turns over a point given as a share of
  // the screen, so it follows a change of size, and a frame runs so that the next query sees the
  // list in its new place.
  void Scroll(float notches) {
    Input::Wheel(Screen::Size() * Vec2{0.7F, 0.6F}, {0, -notches});
    Game().Frame();
  }

  /// Scrolls to the first fighter with such a price, and taps it.
  const ConfigFighterRecord& Focus(CurrencyType price) {
    // The table must have a fighter with this price that isn't free, as the result is used without
    // a check. The returned reference points into the table.
    const auto& records = ConfigDataManager::configFighter->records;
    const auto found = std::ranges::find_if(
        records, [price](const auto& r) { return r.price_type == price && !r.IsFree(); });
    // Cells are named after the record's index in the table: the fourth record is Fighter3.
    const std::string cell = fmt::format("Fighter{}", found - records.begin());
    // Goes back to the start first, since an earlier call may have left the list further on.
    // ButtonText stays empty until the cell can be pressed, which ends the search.
    Scroll(-20);
    for (int notch = 0; notch < 20 && !ButtonText(cell); ++notch) Scroll(1);
    Play("tap " + cell);
    return *found;
  }

  // Reads the cells in child order, which is how a move to the front shows up.
  static Strings LeadingNames(int count) {
    Strings names;
    for (int i = 0; i < count; ++i)
      names.push_back(OnPage("Cells").Child(i).Get<FighterChooseAvatar>()->FighterData->name);
    return names;
  }
};

TEST_F(ChooseFighterTest, EveryCellCanBeReachedOnEveryScreenShape) {
  Open();
  // These are 4:3, 16:9 and 21:9.
  for (const Vec2 size : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1680, 720}}) {
    Screen::SetSize(size);
    Scroll(-20);
    // A set, because a cell stays in view over several notches and must count once.
    std::set<std::string> cells;
    for (int notch = 0; notch < 10; ++notch, Scroll(1)) {
      for (const auto& widget : CanvasQuery::Widgets()) {
        if (widget.path.find("/Cells/") != std::string::npos) cells.insert(widget.path);
      }
    }
    EXPECT_EQ(cells.size(), ConfigDataManager::configFighter->records.size()) << size.x;
  }
}

TEST_F(ChooseFighterTest, BuyingTakesThePriceOnceAndMovesTheFighterAmongTheOwned) {
  Open();
  const ConfigFighterRecord& fighter = Focus(CurrencyType::DIAMOND);
  EXPECT_EQ(ButtonText("BuyButton1"), fmt::format("x{}", fighter.unlock_price));
  // Tried first without enough diamonds: the fighter stays locked and the page stays open for the
  // second try.
  Play("tap BuyButton1");
  EXPECT_FALSE(Profile().IsUnlockedFighter(fighter.id));
  EXPECT_FALSE(ButtonText("FightButton"));

  const int before = Profile().GetHardCurrency();
  // Adds exactly the price, so a single payment brings the balance back: with 10 held and a price
  // of 50, 60 falls to 10 again.
  Profile().AddHardCurrency(fighter.unlock_price, "test");
  Play("tap BuyButton1");
  EXPECT_EQ(Profile().GetHardCurrency(), before);
  EXPECT_THAT(Screens(), ElementsAre("ChooseFighter", "Popup/RewardPopup"));
  CanvasManager::PopAllLayer(eUILayer::Popup);
  EXPECT_THAT(LeadingNames(3), Contains(fighter.name));
  EXPECT_EQ(ButtonText("FightButton"), "FIGHT");
  EXPECT_FALSE(ButtonText("BuyButton1"));
}

TEST_F(ChooseFighterTest, OnlyCompletedVideosCountTowardAnUnlock) {
  Open();
  const ConfigFighterRecord& fighter = Focus(CurrencyType::ADS);
  // The skipped video comes before the loop, whose first pass still expects a count of 0. With a
  // price of 3 the labels run 0/3, 1/3, 2/3, and the third full video unlocks.
  Play("ads skip\ntap BuyButton2\nwait 8\nads complete");
  for (int watched = 0; watched < fighter.unlock_price; ++watched) {
    EXPECT_EQ(ButtonText("BuyButton2"), fmt::format("{}/{} Ads", watched, fighter.unlock_price));
    Play("tap BuyButton2\nwait 8");
  }
  EXPECT_TRUE(Profile().IsUnlockedFighter(fighter.id));
  EXPECT_THAT(Screens(), ElementsAre("ChooseFighter", "Popup/RewardPopup"));
}

TEST_F(ChooseFighterTest, CasinoAndStoryPricesPointTheWay) {
  Open();
  const int spins = Focus(CurrencyType::CASINO).unlock_price;
  // Added while the fighter is already in focus, so the label has to follow without another tap.
  Profile().AddCasinoSpinTime(2);
  EXPECT_EQ(ButtonText("BuyButton5"), fmt::format("2/{} Spins", spins));
  // For this price type the number is a stage, not an amount to pay.
  const int stage = Focus(CurrencyType::STORY_MAP).unlock_price;
  Play("tap BuyButton6");
  EXPECT_TRUE(
      Shows(fmt::format("Defeat Boss at Story Mode Stage {} to ask the hero join your team.", stage)));
}

TEST_F(ChooseFighterTest, AWatchedTrialTakesTheLockedFighterIntoTheFight) {
  Open();
  const int id = Focus(CurrencyType::ZENIE).id;
  // A failed video must leave the player on the page with the trial still on offer, as the next
  // script taps the same button.
  Play("ads fail\ntap FreeTry_FightButton\nwait 8");
  EXPECT_THAT(Screens(), ElementsAre("ChooseFighter"));
  Play("ads complete\ntap FreeTry_FightButton\nuntil PreBattle");
  EXPECT_EQ(GameManager::I()->P1FighterID[0], id);
  EXPECT_FALSE(Profile().IsUnlockedFighter(id));
}

TEST_F(ChooseFighterTest, WithNoTrialLeftItCountsDownToMidnight) {
  while (DailyTaskManager::I()->CanFreeTry()) DailyTaskManager::I()->UseFreeTry();
  Open();
  Focus(CurrencyType::ZENIE);
  EXPECT_FALSE(ButtonText("FreeTry_FightButton") || Shows("TRY"));
  // With 13:59 left until midnight, the game's clock is just past 10:00. Seconds are left out
  // because they depend on how long the script ran.
  EXPECT_THAT(Texts(), Contains(StartsWith("Next Trial: 13:59:")));
}

TEST_F(ChooseFighterTest, TrainingHasNoTrialsAndNoBoosters) {
  Open(kTraining);
  // The same price type that offers a trial in the tests above, so its absence here comes from the
  // mode.
  Focus(CurrencyType::ZENIE);
  EXPECT_FALSE(Shows("FREE TRY") || Shows("TRY") || ButtonText("BoosterUseButton0"));
}

TEST_F(ChooseFighterTest, ABoosterIsUsedFromStockOrEarnedByAVideo) {
  // Using a booster also switches it on, so it is reset after each use until the stock is gone.
  const auto empty = [] {
    for (; Profile().HasBooster(BoosterType::HP); Profile().ResetCurrentBooster())
      Profile().UseBooster(BoosterType::HP);
  };
  empty();
  Open();
  Play("tap BoosterUseButton1\nwait 8");
  EXPECT_TRUE(Profile().IsBoosterEnabled(BoosterType::HP) && Shows("Enabled"));
  // The video brings 3 and one is used at once, which leaves 2.
  EXPECT_EQ(Profile().GetBoosterNum(BoosterType::HP), 2);

  Profile().ResetCurrentBooster();
  // Takes the stock from 2 to 1, so that the double tap below meets the last one.
  Profile().UseBooster(BoosterType::HP);
  Profile().ResetCurrentBooster();
  Play("tap BackButton\ntap NextButton");
  EXPECT_EQ(ButtonText("BoosterUseButton1"), "Use");
  Play("tap BoosterUseButton1\ntap BoosterUseButton1\nwait 8");
  // The first tap uses the last booster. Had the second started a video, the wait would have let
  // it finish and add to the stock.
  EXPECT_EQ(Profile().GetBoosterNum(BoosterType::HP), 0) << "a double tap must not start a video";

  Profile().ResetCurrentBooster();
  Play("tap BackButton\ntap NextButton");
  EXPECT_EQ(ButtonText("BoosterUseButton1"), "+3");
}

}  // namespace
}  // namespace zen
