/*
 * Exercises the player's profile: loading and repairing saved JSON, balances, rewards, boosters,
 * unlocks and story stars. The fixture boots to the main menu, clears the popups and counts soft
 * currency events. Tests then either feed JSON through SetData and read the repaired record back,
 * or call the profile and play the popup that follows. A change of a saved value has to set
 * DataChanged, and a currency event may be held back until its popup closes, so several tests
 * watch when things happen as well as the totals.
 */
#include "data/GlobalInfo.h"
#include "engine/ui/Image.h"
#include "framework/ui/CanvasManager.h"
#include "support/ProfileTest.h"

namespace zen {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

class GameDataTest : public ProfileTest {
 protected:
  void SetUp() override {
    BootVeteran({{"CurrentGameMode", 0}});
    Play("until MainMenu");
    // Popups left from the start would make IsRevealing true or take the taps meant for the
    // reward.
    CanvasManager::PopAllLayer(eUILayer::Popup);
    GameData::EventOnSoftCurrencyChanged.Subscribe(&owner, [this] { ++softEvents; });
  }

  /// One member of the record after loading that JSON.
  Json Loaded(const std::string& json, const std::string& member) {
    // Goes through loading and saving, so the result is the value after any repair.
    profile.SetData(json);
    return Json::parse(profile.GetData().ToJson()).at(member);
  }
  static bool IsRevealing() { return Driver::IsOpen(GlobalInfo::UIPopupReward); }

  Tracked owner;
  int softEvents = 0;
};

TEST_F(GameDataTest, ANewProfileOwnsTheFreeFightersAndHasEveryOfferFree) {
  profile.SetData("");
  EXPECT_THAT(profile.GetUnlockedFighters(), ElementsAre(1, 3));
  // A time one year in the past means that the free spin is already due.
  EXPECT_EQ(profile.NextCasinoTime(), Utility::AddYears(Utility::GetCurrentTime(), -1));
  EXPECT_TRUE(profile.DataChanged);
  profile.UseFreeCasino(14'400);
  // 14,400 seconds are four hours, counted from now and not from the old due time.
  EXPECT_EQ(profile.NextCasinoTime(), Utility::GetCurrentTime() + 4h);
}

TEST_F(GameDataTest, OlderRecordsAreBroughtUpToDateWithoutComplaint) {
  // A missing list, an empty one and a negative entry have different results. Lists of the wrong
  // length are cut or filled with zeros: two difficulties become five, four boosters become three.
  // The last two rows differ just in the version, which decides whether the tutorial counts as
  // done.
  for (const auto& [json, member, expected] : std::vector<std::array<const char*, 3>>{
           {"{}", "LastSelectFighters", "[-1]"},
           {R"({"LastSelectFighters":[]})", "LastSelectFighters", "[0]"},
           {R"({"LastSelectFighters":[5,7]})", "LastSelectFighters", "[5]"},
           {R"({"LastSelectFighters":[-3,7]})", "LastSelectFighters", "[0]"},
           {R"({"ModeDifficult":[2,1]})", "ModeDifficult", "[2,1,0,0,0]"},
           {R"({"BoosterNum":[1,2,3,4]})", "BoosterNum", "[1,2,3]"},
           {R"({"SAVE_VERSION":0})", "IsDoneTutorial", "true"},
           {R"({"SAVE_VERSION":1})", "IsDoneTutorial", "false"}}) {
    EXPECT_EQ(Loaded(json, member).dump(), expected) << json;
  }

  // Three ranks are too few for the 36 stages, so the list is converted. It gives 3 stars although
  // its entries add up to 2, so it isn't merely padded.
  profile.SetData(R"({"StoryModeProgress":2,"StoryModeCompleteRank":[0,2,0]})");
  EXPECT_EQ(profile.TotalStoryStar(), 3);
  EXPECT_EQ(profile.GetStoryMissionPlayTime(1) + profile.GetStoryMissionPlayTime(2), 1);
  profile.SetData(Json{{"StoryModeProgress", 2}, {"StoryModeCompleteRank", std::vector(36, 0)}}.dump());
  EXPECT_EQ(profile.TotalStoryStar(), 0) << "a list of the right length is left alone";
}

// A save that the shipped tables no longer fit was repaired with errors that named no file.
TEST_F(GameDataTest, ARecordThatTheTablesNoLongerFitIsRepairedNamingTheTable) {
  // Drops what was logged earlier, so that the count at the end covers this load alone.
  errors.Take();
  // Progress past the end is brought down to the number of stages, 36.
  EXPECT_EQ(Loaded(R"({"LastSelectFighters":[99],"StoryModeProgress":99})", "StoryModeProgress"), 36);
  const std::string logged = errors.Take();
  EXPECT_THAT(logged, testing::HasSubstr(
                          "LastSelectFighters: there is no fighter 99 in DataTable/ConfigFighter.yaml"));
  EXPECT_THAT(logged, testing::HasSubstr(
                          "StoryModeProgress: 99 is beyond the 36 stages of DataTable/ConfigStoryMode.yaml"));
  EXPECT_EQ(std::ranges::count(logged, '\n'), 2) << logged;
}

TEST_F(GameDataTest, ABalanceNeitherGoesBelowZeroNorWrapsRound) {
  // The delayed event must not show up in the count, and neither may the refused payments after
  // it.
  profile.AddSoftCurrency(30, "test", /*delayUpdateEvent=*/true);
  EXPECT_FALSE(profile.UseSoftCurrency(31, "test"));
  EXPECT_FALSE(profile.UseHardCurrency(1, "test"));
  EXPECT_EQ(softEvents, 0);
  // Spending the exact balance is allowed; 31 out of 30 was not.
  EXPECT_TRUE(profile.UseSoftCurrency(30, "test"));
  EXPECT_EQ(profile.GetSoftCurrency(), 0);
  EXPECT_EQ(softEvents, 1);

  profile.AddHardCurrency(INT_MAX, "test");
  // The sum stops at INT_MAX, where plain int addition would overflow.
  profile.AddHardCurrency(5, "test");
  EXPECT_EQ(profile.GetHardCurrency(), INT_MAX);
}

TEST_F(GameDataTest, ARewardsCallbackRunsOnceAndAfterThePopupIfThereIsOne) {
  struct Case {
    RewardType type;
    int amount;
    bool hasPopup;
    bool revealed;
  };
  using enum RewardType;
  // The order matters. Fighter 12 is new in the fourth case and revealed even without asking for a
  // popup, then already owned in the fifth, so nothing is revealed. An amount of 0, the unknown
  // fighter 99 and a CUSTOM reward show no popup either, but their callbacks still run.
  for (const Case test :
       {Case{ZENIE, 0, true, false}, Case{ZENIE, 9, true, true}, Case{DIAMOND, 5, false, false},
        Case{CHARACTER, 12, false, true}, Case{CHARACTER, 12, true, false}, Case{CHARACTER, 99, true, false},
        Case{CUSTOM, 1, true, false}}) {
    SCOPED_TRACE(fmt::format("{} {}", EnumName(test.type), test.amount));
    int calls = 0;
    // A callback that ran while the popup was open would add 100, so a total of 1 proves both that
    // it ran once and that it ran after closing.
    profile.ClaimReward(
        test.type, test.amount, "test", "here", test.hasPopup, [&] { calls += IsRevealing() ? 100 : 1; },
        true);
    EXPECT_EQ(IsRevealing(), test.revealed);
    // Taken after the claim, so the difference counts just the events raised while the popup is
    // played and closed.
    const int eventsBefore = softEvents;
    if (test.revealed) Play("wait 3\ntap CloseButton");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(softEvents - eventsBefore, test.revealed ? 1 : 0);
  }
  EXPECT_EQ(profile.GetSoftCurrency(), 9);
  EXPECT_EQ(profile.GetHardCurrency(), 5);
  EXPECT_TRUE(profile.IsUnlockedFighter(12));
}

TEST_F(GameDataTest, TheRewardPopupPicksAPileByTheAmountOrInTheStoryByTheVideo) {
  const auto pile = [this](RewardType type, int amount) {
    profile.ClaimReward(type, amount, "test", "here", true);
    Play("wait 1.8");
    const Object& picture = *Game().GetWorld().FindByName("Pile");
    CanvasManager::PopTop(eUILayer::Popup);
    // The last character of the sprite's name is the number of the pile.
    return picture.Get<Image>()->sprite.Get()->Name().back();
  };
  std::string piles;
  // The amounts lie on both sides of each limit. For ZENIE, 20 gives pile 0, 21 and 80 give 1, 81
  // and 250 give 2, and 251 gives 3. For DIAMOND the limits are 10, 30 and 190.
  for (const int amount : {20, 21, 80, 81, 250, 251}) piles += pile(RewardType::ZENIE, amount);
  for (const int amount : {10, 11, 30, 31, 190, 191}) piles += pile(RewardType::DIAMOND, amount);
  EXPECT_EQ(piles, "011223011223");

  profile.SetCurrentGameMode(GameMode::STORY);
  profile.storyModeAdReward = true;
  // In the story the amount doesn't count, or 5000 would give pile 3. The flag lasts for one
  // popup, so the second shows pile 0.
  EXPECT_EQ(pile(RewardType::ZENIE, 5000), '1');
  EXPECT_EQ(pile(RewardType::ZENIE, 5000), '0');
}

TEST_F(GameDataTest, EnoughVideosUnlockAFighterOnce) {
  int unlocks = 0;
  GameData::EventOnCharacterUnlocked.Subscribe(&owner, [&] { ++unlocks; });
  // Lowers the price in the loaded table, so that the third video is the one that unlocks.
  ConfigDataManager::configFighter->GetRecord(16)->unlock_price = 3;
  // The fourth call still answers true, but it must not raise a second unlock event.
  for (const bool owned : {false, false, true, true}) {
    EXPECT_EQ(profile.AddAdsUnlockProgress(16, "here"), owned);
    EXPECT_EQ(profile.IsUnlockedFighter(16), owned);
  }
  EXPECT_EQ(unlocks, 1);
}

TEST_F(GameDataTest, ABoosterIsSpentOncePerFightAndAPermanentOneNever) {
  using enum BoosterType;
  profile.GainBooster(KI, 2);
  // More than the limit of 999,999 is cut down to it, and that amount isn't reduced by use.
  profile.GainBooster(POWER, 2'000'000);
  // KI is used twice but spent once, so 2 becomes 1. The second use finds it already active.
  for (const BoosterType type : {KI, KI, POWER}) profile.UseBooster(type);
  EXPECT_EQ(profile.GetBoosterNum(KI), 1);
  EXPECT_EQ(profile.GetBoosterNum(POWER), 999'999);
  EXPECT_TRUE(profile.BoosterStatus(KI));
  // The reset between fights ends an ordinary booster, while a permanent one stays enabled.
  profile.ResetCurrentBooster();
  EXPECT_FALSE(profile.IsBoosterEnabled(KI));
  EXPECT_TRUE(profile.IsBoosterEnabled(POWER));
}

TEST_F(GameDataTest, StarsOnlyRiseAndPayOneBonusAtATime) {
  const ConfigStoryBonus& bonuses = GlobalInfo::I()->GetConfigStoryBonus();
  // Gives three stars to stage after stage until the third bonus is within reach.
  for (int stage = 0; profile.TotalStoryStar() < bonuses.StarRequirement[2]; ++stage)
    profile.SetStoryMissionRank(stage, 3);
  // A worse result must not lower the stars already earned.
  profile.SetStoryMissionRank(0, 1);
  // With this fighter owned, the third bonus has to pay its alternative.
  ASSERT_TRUE(profile.UnlockFighter(bonuses.OriginReward[2]._Amount, FighterUnlockReason::FREE, "here"));

  // One call claims one bonus although three are due. The fourth call finds none and leaves the
  // count at 3.
  for (const int claimed : {1, 2, 3, 3}) {
    profile.ClaimStoryBonusReward();
    EXPECT_EQ(profile.GetStoryBonusClaimTime(), claimed);
  }
  EXPECT_EQ(profile.GetSoftCurrency(),
            2 * (bonuses.OriginReward[0]._Amount + bonuses.AlternativeReward[2]._Amount));
}

TEST_F(GameDataTest, EveryChangeOfASavedValueMarksTheProfileAndAQueryNone) {
  const std::tuple<std::function<void()>, const char*, Json> changes[] = {
      {[this] { profile.SetCasinoRewardClaimed(2); }, "casinoRewardClaimStatus", {false, false, true, false}},
      {[this] { profile.SetDoneFightTutorial(false); }, "doneFightTutorial", false}};
  for (const auto& [change, member, stored] : changes) {
    // The flag stays set from the change before, so without clearing it the check would prove
    // nothing.
    profile.DataChanged = false;
    change();
    EXPECT_TRUE(profile.DataChanged) << member;
    EXPECT_EQ(Json::parse(profile.GetData().ToJson()).at(member), stored);
  }

  // The unlock comes before the flag is cleared, so what follows measures the two queries alone.
  profile.UnlockFighter(16, FighterUnlockReason::FREE, "here");
  profile.DataChanged = false;
  EXPECT_TRUE(profile.IsUnlockedFighter(16));
  EXPECT_TRUE(profile.casinoRewardStatus()[2]);
  EXPECT_FALSE(profile.DataChanged);
}

}  // namespace
}  // namespace zen
