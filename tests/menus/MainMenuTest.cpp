/*
 * Plays the main menu and the mode menu behind it: the promo button, the quit question, the
 * currency bar, the choice of mode and difficulty, and the offer to double a reward. Tests change
 * the profile directly and then leave and reopen the menu by taps, because several of the rules
 * concern what is refreshed or kept when a page is shown again. Results are read from visible
 * texts and from the profile.
 */
#include "menus/main/MainMenu.h"

#include "data/DailyTaskManager.h"
#include "data/TournamentManager.h"
#include "data/config/ConfigDataManager.h"
#include "menus/MenuTest.h"
#include "menus/ads/RewardedVideo.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::Optional;
using testing::StartsWith;

using MainMenuTest = MenuTest;

// The list runs from the most urgent offer to the least. Taking up one must uncover the next, so a
// changed priority fails at the first label out of order.
TEST_F(MainMenuTest, ThePromoOffersTheMostUrgentRewardAndHidesWithoutOne) {
  constexpr int kHour = 3600;
  const auto unlockAll = [] {
    for (const int id : ConfigDataManager::availableFighters)
      Profile().UnlockFighter(id, FighterUnlockReason::FREE, "");
  };
  const std::pair<const char*, Action> offers[] = {
      {"DAILY GIFT", [] { DailyTaskManager::I()->ClaimDailyReward(1); }},
      {"FREE ZENIE", [] { Profile().UseFreeZenie(kHour); }},
      {"FREE DIAMONDS", [] { Profile().UseFreeDiamond(kHour); }},
      {"DIAMONDS", [] { MainMenu::SetCurrentBonusPromoStatus(MainMenu::PromoBonusType::AdsDiamond, false); }},
      {"FREE HERO", unlockAll},
      {"GIFTS",
       [] {
         while (Profile().CanClaimAdsGift()) Profile().ClaimOneAdsGift();
       }},
      {"DIAMONDS", [this] { Play("ads none"); }},
  };
  for (const auto& [label, takeUp] : offers) {
    // Matches the start of the label, which keeps DIAMONDS apart from FREE DIAMONDS and allows
    // more text to follow.
    EXPECT_THAT(ButtonText("PromoBonusButton"), Optional(StartsWith(label)));
    takeUp();
    // Taking up an offer may leave a popup open, which would keep the next taps from the menu.
    CanvasManager::PopAllLayer(eUILayer::Popup);
    // Leaves the menu and returns, so that the promo is chosen anew.
    Play("tap StartButton\ntap BackButton");
  }
  EXPECT_FALSE(ButtonText("PromoBonusButton"));
}

TEST_F(MainMenuTest, TheBackKeyAsksBeforeQuitting) {
  EXPECT_FALSE(ButtonText("CharacterButton"));
  // Answers No once and asks again, which shows that a refusal closes the question and leaves the
  // key working.
  Play("back\nwait 0.5\ntap ButtonNo\nback\nwait 0.5");
  EXPECT_TRUE(Shows("Do you want to exit game?"));
  // The button is still on the menu below, but the question keeps it from being pressed.
  EXPECT_FALSE(ButtonText("StartButton"));
  EXPECT_FALSE(World::Current().IsQuitRequested());
  Play("tap ButtonYes");
  EXPECT_TRUE(World::Current().IsQuitRequested());
}

TEST_F(MainMenuTest, TheTopBarCountsWhileShownAndJumpsWhenShownAgain) {
  Profile().AddSoftCurrency(77, "test");
  // Lets the count for the 77 finish, so the label rests on the start value.
  Play("wait 1");
  const int start = Profile().GetSoftCurrency();
  Profile().AddSoftCurrency(20'000'001, "test");
  Play("wait 0.1");
  // A moment into the count, the label shows neither the old amount nor the new one.
  EXPECT_FALSE(Shows(std::to_string(start)) || Shows(std::to_string(start + 20'000'001)));
  // Spent in the middle of the count, which must turn to the new goal: 20,000,001 less 1,000 is
  // 19,999,001 above the start.
  Profile().UseSoftCurrency(1000, "test");
  Play("wait 0.8");
  EXPECT_TRUE(Shows(std::to_string(start + 19'999'001)));

  Play("tap StartButton");
  Profile().UseSoftCurrency(19'000'000, "test");
  // No wait follows, so the bar must show the new amount at once: 19,999,001 less 19,000,000 is
  // 999,001.
  Play("tap BackButton");
  EXPECT_TRUE(Shows(std::to_string(start + 999'001)));
}

TEST_F(MainMenuTest, ModeAndDifficultyAreStoredOnlyByNext) {
  const GameDifficult before = Profile().GetDifficulty(GameMode::VERSUS);
  Play("tap StartButton");
  EXPECT_TRUE(Shows("STORY MODE") && Shows("x???"));
  EXPECT_FALSE(ButtonText("DifficultButton"));
  Play("tap ModeButton4");
  EXPECT_FALSE(Shows("REWARD"));

  // Picks a mode and a difficulty but leaves by the back key, so the profile must keep its old
  // values.
  Play("tap ModeButton1\ntap DifficultButton\nback");
  EXPECT_EQ(Profile().CurrentGameMode(), GameMode::STORY);
  EXPECT_EQ(Profile().GetDifficulty(GameMode::VERSUS), before);

  // Neither mode nor difficulty is tapped again: the choice from the first visit must still be on
  // the page for Next to store.
  Play("tap StartButton\ntap NextButton");
  EXPECT_THAT(Screens(), ElementsAre("ChooseFighter"));
  EXPECT_EQ(Profile().CurrentGameMode(), GameMode::VERSUS);
  // One tap moves one step on and wraps after the third: index 2 becomes 0.
  EXPECT_EQ(IndexOf(Profile().GetDifficulty(GameMode::VERSUS)), (IndexOf(before) + 1) % 3);
}

TEST_F(MainMenuTest, ARunningTournamentMustBeQuitToChangeItsDifficulty) {
  // The second Next leads straight to the bracket, as the tournament is already running.
  Play("tap StartButton\ntap ModeButton2\ntap NextButton\ntap FightButton\ntap BackButton\ntap NextButton");
  EXPECT_THAT(Screens(), ElementsAre("TournamentMenu"));
  Play("tap BackButton");
  const auto difficulty = ButtonText("DifficultButton");
  // This tap only raises the question. Yes ends the tournament but leaves the difficulty as it
  // was, and it takes the next tap to change it.
  Play("tap DifficultButton\nwait 0.5\ntap ButtonYes");
  EXPECT_FALSE(TournamentManager::I()->IsInTournament());
  EXPECT_EQ(ButtonText("DifficultButton"), difficulty);
  Play("tap DifficultButton");
  EXPECT_NE(ButtonText("DifficultButton"), difficulty);
}

TEST_F(MainMenuTest, ADoubledRewardIsPaidOnceHoweverTheOfferEnds) {
  // Negative, so it can't be mistaken for a multiplier.
  constexpr int kNoVideo = -1;
  const std::pair<const char*, int> cases[] = {
      {"ads complete\ntap ButtonYes", 2},
      {"ads skip\ntap ButtonYes", 1},
      {"ads fail\ntap ButtonYes", 1},
      {"tap ButtonNo", 1},
      {"back", 1},
      {"ads none\ntap ButtonYes", kNoVideo},
  };
  for (const auto& [script, expected] : cases) {
    // Collects the calls in a list, so a reward paid twice shows up as a second element. The
    // callbacks hold a reference to it and must have run before the pass ends.
    std::vector<int> outcomes;
    RewardedVideo::OfferDouble(
        "MainMenu", RewardType::DIAMOND, 35, [&](int multiplier) { outcomes.push_back(multiplier); },
        [&] { outcomes.push_back(kNoVideo); });
    Play("wait 0.5");
    EXPECT_TRUE(Shows("35") && Shows("70"));
    Play(std::string(script) + "\nwait 8");
    EXPECT_THAT(outcomes, ElementsAre(expected)) << script;
    EXPECT_EQ(Shows("No Reward Ads"), expected == kNoVideo) << script;
  }
}

}  // namespace
}  // namespace zen
