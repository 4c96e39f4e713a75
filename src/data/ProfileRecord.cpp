/*
 * Binds the saved profile's fields to their names in the file, and repairs a record before the
 * game uses it. Normalize depends on its order: the story progress is brought into range before
 * FitToStory uses it as a bound, and the lists get their lengths before ClampValues goes through
 * their entries. Bad values are noted in SaveRepairs, while a list that merely has another length
 * is fitted without a note.
 */
#include "data/ProfileRecord.h"

#include <limits>

#include "data/config/ConfigDataManager.h"

namespace zen {
namespace {

/// When the story's length has changed, the stages that were won count as played and starred once at least.
template <class T>
void FitToStory(std::vector<T>& perStage, int stages, int progress) {
  // A list of the right length is left alone, even if a stage that was won holds 0.
  if (std::ssize(perStage) == stages) return;
  perStage = Utility::ResizeArray(std::move(perStage), stages, 0);
  // With ranks {3, 2}, 5 stages and progress 3, the list grows to {3, 2, 0, 0, 0} and ends as {3,
  // 2, 1, 0, 0}. `progress` must lie between 0 and `stages`, or this would run past the end.
  std::replace(perStage.begin(), perStage.begin() + progress, T{0}, T{1});
}

// Leaves exactly one id in the list, which is what LastSelectFighter() promises. Needs the fighter
// tables to be loaded.
void NormalizeLastFighter(std::optional<std::vector<int>>& fighters, SaveRepairs& repairs) {
  if (!fighters) fighters = std::vector{-1};
  // An empty list becomes {0} and {5, 7} becomes {5}. A list that was absent already holds the
  // single -1 and skips this, so a first launch can still be told apart.
  if (fighters->size() != 1) fighters = std::vector{std::max(Utility::ResizeArray(*fighters, 1, -1)[0], 0)};
  int& id = fighters->front();
  // Ids of 0 and below mean that no fighter was chosen, so they are kept and not looked up.
  if (id <= 0 || ConfigDataManager::configFighter->GetRecord(id)) return;
  repairs.Note("LastSelectFighters",
               fmt::format("there is no fighter {} in DataTable/ConfigFighter.yaml", id));
  // Throws if no fighter is available at all.
  id = ConfigDataManager::availableFighters.at(0);
}

/// A cooldown that was never used ended a year ago.
void NormalizeCooldown(std::string_view name, std::int64_t& fileTime, SaveRepairs& repairs) {
  // A readable time is kept, so a cooldown that is still running survives loading.
  if (Utility::FromFileTime(fileTime)) return;
  // kNeverSet is what a new profile holds, so it is replaced without a note; other unreadable
  // numbers are noted.
  if (fileTime != ProfileRecord::kNeverSet) repairs.Note(name, fmt::format("{} is no time", fileTime));
  fileTime = Utility::ToFileTime(Utility::AddYears(Utility::GetCurrentTime(), -1));
}

void ClampValues(ProfileRecord& record, SaveRepairs& repairs) {
  repairs.Clamp("SoftCurrency", record.SoftCurrency, 0, std::numeric_limits<int>::max());
  repairs.Clamp("HardCurrency", record.HardCurrency, 0, std::numeric_limits<int>::max());
  repairs.ClampCount("WinRecord", record.WinRecord);
  repairs.ClampCount("LostRecord", record.LostRecord);
  repairs.ClampCount("MatchCount", record.MatchCount);
  repairs.ClampCount("StoryBonusClaimed", record.StoryBonusClaimed);
  repairs.ClampCount("SessionNumber", record.SessionNumber);
  repairs.ClampCount("CasinoSpinTime", record.CasinoSpinTime);
  // The upper bound is the count at which CanClaimAdsGift() turns false.
  repairs.Clamp("AdsGiftClaimed", record.AdsGiftClaimed, 0, ProfileRecord::kMaxAdsGift);

  // A stock of 1,000,000 comes down to 999,999 and still counts as permanent, because
  // IsPermanentBooster() compares with >=.
  for (int& stock : record.BoosterNum)
    repairs.Clamp("BoosterNum", stock, 0, ProfileRecord::kPermanentBoosterStock);
  for (CharacterSaveInfo& row : record.CharacterProgress) row.Repair(repairs);
  // In both maps only the counts are checked. The keys stay, even for a fighter or pack that is no
  // longer offered.
  for (auto& [id, videos] : record.AdsUnlockProgress) repairs.ClampCount("AdsUnlockProgress", videos);
  for (auto& [pack, times] : record.PurchaseData) repairs.ClampCount("PurchaseData", times);
  for (auto& rank : record.StoryModeCompleteRank) {
    repairs.Clamp("StoryModeCompleteRank", rank, 0, ProfileRecord::kMaxRank);
  }
  // The upper bound is the largest value the 16-bit counter can hold, so only negative counts are
  // out of range.
  for (auto& times : record.StoryModePlayTime) {
    repairs.Clamp("StoryModePlayTime", times, 0, std::numeric_limits<std::int16_t>::max());
  }
  // The range ends at HARD because NUM is a count and not a difficulty.
  for (GameDifficult& difficulty : record.ModeDifficult) {
    repairs.Clamp("ModeDifficult", difficulty, GameDifficult::EASY, GameDifficult::HARD);
  }
}

}  // namespace

// The strings are the names in the save file: changing one would cut old profiles off from the
// value stored under it.
void ProfileRecord::Describe(Fields& fields) {
  fields("SAVE_VERSION", SAVE_VERSION);
  fields("SoftCurrency", SoftCurrency);
  fields("HardCurrency", HardCurrency);
  fields("WinRecord", WinRecord);
  fields("LostRecord", LostRecord);
  fields("BoosterNum", BoosterNum);
  fields("CharacterProgress", CharacterProgress);
  fields("MatchCount", MatchCount);
  fields("AdsUnlockProgress", AdsUnlockProgress);
  fields("StoryModeProgress", StoryModeProgress);
  fields("StoryModeCompleteRank", StoryModeCompleteRank);
  fields("StoryModePlayTime", StoryModePlayTime);
  fields("StoryBonusClaimed", StoryBonusClaimed);
  fields("UnlockedFighter", UnlockedFighter);
  fields("RateStatus", RateStatus);
  fields("SoundStatus", SoundStatus);
  fields("MusicStatus", MusicStatus);
  fields("VibrationStatus", VibrationStatus);
  fields("CurrentGameMode", CurrentGameMode);
  fields("ModeDifficult", ModeDifficult);
  fields("LastSelectFighters", LastSelectFighters);
  fields("IsDoneTutorial", IsDoneTutorial);
  fields("FightTutorialStep", FightTutorialStep);
  fields("UITutorialStep", UITutorialStep);
  fields("doneFightTutorial", doneFightTutorial);
  fields("SessionNumber", SessionNumber);
  fields("PurchaseData", PurchaseData);
  fields("NextFreeZenieTime", NextFreeZenieTime);
  fields("NextFreeDiamondTime", NextFreeDiamondTime);
  fields("AdsGiftClaimed", AdsGiftClaimed);
  fields("NextCasinoTime", NextCasinoTime);
  fields("CasinoSpinTime", CasinoSpinTime);
  fields("LocalPushHeroClaimed", LocalPushHeroClaimed);
  fields("casinoRewardClaimStatus", casinoRewardClaimStatus);
}

void ProfileRecord::Normalize(int storyStages, SaveRepairs& repairs) {
  // Whoever played another version has no need of the menu tutorials.
  if (SAVE_VERSION != kVersion) IsDoneTutorial = true;
  // Must come after the test above, which needs the version as it was read. A new record starts
  // out with kVersion, so a new player still gets the tutorials.
  SAVE_VERSION = kVersion;

  NormalizeLastFighter(LastSelectFighters, repairs);
  // Fitted to one entry per mode and per booster, because GameData indexes both lists by enum
  // value with at() and would throw on a short one.
  ModeDifficult = Utility::ResizeArray(std::move(ModeDifficult), kGameModeCount, GameDifficult::EASY);
  BoosterNum = Utility::ResizeArray(std::move(BoosterNum), kBoosterCount, 0);
  // Beyond the end of a story that has grown shorter: the table is what to look at.
  if (StoryModeProgress > storyStages) {
    // Progress 40 in a story of 36 stages is noted with the table's name and becomes 36, which
    // means that every stage is won.
    repairs.Note("StoryModeProgress",
                 fmt::format("{} is beyond the {} stages of DataTable/ConfigStoryMode.yaml",
                             StoryModeProgress, storyStages));
    StoryModeProgress = storyStages;
  }
  // Only a negative progress can still be out of range here.
  repairs.Clamp("StoryModeProgress", StoryModeProgress, 0, storyStages);
  FitToStory(StoryModeCompleteRank, storyStages, StoryModeProgress);
  FitToStory(StoryModePlayTime, storyStages, StoryModeProgress);
  NormalizeCooldown("NextCasinoTime", NextCasinoTime, repairs);
  NormalizeCooldown("NextFreeZenieTime", NextFreeZenieTime, repairs);
  NormalizeCooldown("NextFreeDiamondTime", NextFreeDiamondTime, repairs);
  ClampValues(*this, repairs);
}

}  // namespace zen
