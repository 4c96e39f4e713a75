/*
 * Changes and queries the player's profile: currencies, fighters, boosters, story progress,
 * tutorials and the times of free offers. Earn and Spend are the common path for both currencies,
 * and ClaimReward sends a reward either there or to UnlockFighter before it shows a popup. Most
 * changes go through Edit, while code that writes to mData itself sets DataChanged. Events tell
 * listeners after the data has changed. The tables have to be loaded before the save, because
 * OnLoaded reads them.
 */
#include "data/GameData.h"

#include <numeric>

#include "data/GlobalInfo.h"
#include "data/config/ConfigDataManager.h"
#include "framework/popups/RewardPopup.h"
#include "services/analytics/GameTracking.h"
#include "services/analytics/TrackingManager.h"

namespace zen {
namespace {

// Anything but ZENIE counts as the hard currency, here and in Balance, so callers pass one of the
// two currencies and no other reward type.
Event<>& ChangeEventOf(RewardType currency) {
  return currency == RewardType::ZENIE ? GameData::EventOnSoftCurrencyChanged
                                       : GameData::EventOnHardCurrencyChanged;
}

// Stored as a point in time rather than a remaining wait, so a cooldown goes on while the game is
// closed.
std::int64_t FileTimeIn(int seconds) {
  return Utility::ToFileTime(Utility::GetCurrentTime() + std::chrono::seconds(seconds));
}

}  // namespace

GameData::GameData() : SavedComponent("SaveGameData") {
  // What isn't sized by the tables can be asked for before the save is loaded.
  mData.BoosterNum.resize(kBoosterCount);
  mData.ModeDifficult.resize(kGameModeCount);
  // One slot, holding -1 for no fighter. SetLastSelectFighter keeps the size, so the slot has to
  // exist beforehand.
  mData.LastSelectFighters = std::vector{-1};
}

void GameData::OnLoaded(SaveRepairs& repairs) {
  Edit().Normalize(static_cast<int>(GlobalInfo::I()->GetConfigStoryMode().Data.size()), repairs);
  for (const ConfigFighterRecord& fighter : ConfigDataManager::configFighter->records) {
    // Runs at every load. UnlockFighter ignores fighters already owned, so this adds just the free
    // ones that the profile lacks, such as one that became free later.
    if (fighter.IsFree()) UnlockFighter(fighter.id, FighterUnlockReason::FREE, "first_launch");
  }
}

void GameData::AddSoftCurrency(int amount, const std::string& reason, bool delayUpdateEvent) {
  Earn(RewardType::ZENIE, amount, reason, delayUpdateEvent);
}

void GameData::AddHardCurrency(int amount, const std::string& reason, bool delayUpdateEvent) {
  Earn(RewardType::DIAMOND, amount, reason, delayUpdateEvent);
}

bool GameData::UseSoftCurrency(int amount, const std::string& reason) {
  return Spend(RewardType::ZENIE, amount, reason);
}

bool GameData::UseHardCurrency(int amount, const std::string& reason) {
  return Spend(RewardType::DIAMOND, amount, reason);
}

int& GameData::Balance(RewardType currency) {
  return currency == RewardType::ZENIE ? mData.SoftCurrency : mData.HardCurrency;
}

void GameData::Earn(RewardType currency, int amount, const std::string& reason, bool delayUpdateEvent) {
  Utility::AddSaturating(Balance(currency), amount);
  // Balance gives a reference into mData and bypasses Edit, so the change is marked by hand.
  DataChanged = true;
  TrackingManager::I()->TrackEarnVirtualCurrency(std::string(EnumName(currency)), amount, reason);
  // With the delay, the balance has changed but its listeners haven't been told; raising the event
  // is then left to others.
  if (!delayUpdateEvent) ChangeEventOf(currency).Raise();
}

bool GameData::Spend(RewardType currency, int amount, const std::string& reason) {
  // Nothing is taken, tracked or raised if the balance is too small. A balance of 100 covers a
  // price of 100 and ends at 0.
  if (Balance(currency) < amount) return false;
  Utility::AddSaturating(Balance(currency), -amount);
  DataChanged = true;
  TrackingManager::I()->TrackSpendVirtualCurrency(std::string(EnumName(currency)), amount, reason);
  ChangeEventOf(currency).Raise();
  return true;
}

// `amount` is a sum for a currency but a fighter's id for CHARACTER. The callback runs at once if
// no popup is shown; otherwise it is handed to the popup.
void GameData::ClaimReward(RewardType rewardType, int amount, const std::string& reason,
                           const std::string& location, bool hasPopup, Action callback,
                           bool delayUpdateCurrency) {
  bool reveal = false;
  switch (rewardType) {
    case RewardType::ZENIE:
    case RewardType::DIAMOND:
      // An empty reward changes no balance and shows no popup, but the callback still runs.
      if (amount < 1) break;
      Earn(rewardType, amount, reason, delayUpdateCurrency);
      reveal = hasPopup;
      break;
    // False for a fighter who is unknown or already owned, so there is no popup then.
    case RewardType::CHARACTER: reveal = UnlockFighter(amount, FighterUnlockReason::FREE, location); break;
    case RewardType::CUSTOM: break;
    default: Log::Error("Unsupport reward"); reveal = hasPopup;
  }
  if (reveal && RewardPopup::Show(rewardType, amount, callback)) return;
  RunIfSet(std::move(callback));
}

// Returns a reference to one of its arguments, so both have to outlive the result; a temporary
// passed in would leave it dangling.
const RewardData& GameData::UnlessOwned(const RewardData& reward, const RewardData& alternative) {
  return reward.IsFighter() && IsUnlockedFighter(reward.CurrentAmount()) ? alternative : reward;
}

void GameData::UseFreeZenie(int cooldownTime) { Edit().NextFreeZenieTime = FileTimeIn(cooldownTime); }

void GameData::UseFreeDiamond(int cooldownTime) { Edit().NextFreeDiamondTime = FileTimeIn(cooldownTime); }

void GameData::UseFreeCasino(int cooldownTime) { Edit().NextCasinoTime = FileTimeIn(cooldownTime); }

void GameData::AddCasinoSpinTime(int amount) {
  Utility::AddSaturating(Edit().CasinoSpinTime, amount);
  EventOnCasinoSpineUpdated.Raise();
}

void GameData::ClaimOneAdsGift() {
  ++Edit().AdsGiftClaimed;
  EventOnAdsGiftClaimed.Raise();
}

int GameData::GetPurchaseTime(std::string_view packName) const {
  const auto pack = mData.PurchaseData.find(packName);
  // A pack that was never recorded counts as 0.
  return pack == mData.PurchaseData.end() ? 0 : pack->second;
}

// Not const, because asking for a fighter without a row adds one at level 0. The reference points
// into a vector and may dangle once another row is added, so don't hold on to it.
const CharacterSaveInfo& GameData::GetCharacterProgress(int id) {
  const auto row = std::ranges::find(mData.CharacterProgress, id, &CharacterSaveInfo::Id);
  return row != mData.CharacterProgress.end() ? *row : EditCharacterProgress(id);
}

CharacterSaveInfo& GameData::EditCharacterProgress(int id) {
  std::vector<CharacterSaveInfo>& rows = Edit().CharacterProgress;
  const auto row = std::ranges::find(rows, id, &CharacterSaveInfo::Id);
  return row != rows.end() ? *row : rows.emplace_back(id, 0, 0);
}

bool GameData::UnlockFighter(int id, FighterUnlockReason reason, const std::string& location) {
  const ConfigFighterRecord* const fighter = ConfigDataManager::configFighter->GetRecord(id);
  if (!fighter || IsUnlockedFighter(id)) return false;
  // Unlocking is the step from level 0 to 1. The row is created first if there is none, and any
  // pieces in it stay.
  EditCharacterProgress(id).LevelUp();
  // A fighter with a price of 0 is unlocked without being tracked.
  if (fighter->unlock_price > 0) GameTracking::TrackUnlockFighter(id, reason, location);
  EventOnCharacterUnlocked.Raise();
  return true;
}

std::vector<int> GameData::GetUnlockedFighters() const {
  std::vector<int> ids;
  for (const CharacterSaveInfo& row : mData.CharacterProgress) {
    if (row.CurrentLevel() > 0) ids.push_back(row.Id());
  }
  return ids;
}

// Counts a video and unlocks the fighter once the count reaches the price: at a price of 3, the
// third call returns true. Later calls return true as well, though UnlockFighter then does
// nothing.
bool GameData::AddAdsUnlockProgress(int id, const std::string& location) {
  const int videos = ++Edit().AdsUnlockProgress[id];
  const ConfigFighterRecord* const fighter = ConfigDataManager::configFighter->GetRecord(id);
  if (!fighter || videos < fighter->unlock_price) return false;
  UnlockFighter(id, FighterUnlockReason::ADS, location);
  return true;
}

int GameData::GetAdsUnlockProgress(int id) const {
  const auto fighter = mData.AdsUnlockProgress.find(id);
  return fighter == mData.AdsUnlockProgress.end() ? 0 : fighter->second;
}

void GameData::SetLastSelectFighter(const std::vector<int>& newData) {
  std::vector<int>& stored = *Edit().LastSelectFighters;
  // Copies as many ids as both lists hold. With one slot stored, {4, 7} stores 4, and an empty
  // list changes nothing.
  std::copy_n(newData.begin(), std::min(newData.size(), stored.size()), stored.begin());
}

void GameData::GainBooster(BoosterType type, int amount) {
  int& stock = Edit().BoosterNum.at(IndexOf(type));
  Utility::AddSaturating(stock, amount);
  // Whatever goes beyond the cap is lost: the stock is cut to it after the gain.
  stock = std::min(stock, ProfileRecord::kPermanentBoosterStock);
}

void GameData::UseBooster(BoosterType type) {
  // A booster that is already on isn't paid for twice. It stays on until ResetCurrentBooster.
  if (IsBoosterEnabled(type)) return;
  --Edit().BoosterNum.at(IndexOf(type));
  mBoosterStates.at(IndexOf(type)) = true;
}

void GameData::ResetCurrentBooster() {
  mBoosterStates = {};
  DataChanged = true;
}

void GameData::SetStoryModeProgress(int newProgress) {
  // Progress doesn't go back: replaying stage 3 with 5 stored leaves 5.
  Edit().StoryModeProgress = std::max(newProgress, mData.StoryModeProgress);
}

void GameData::SetStoryMissionRank(int missionId, int newRank) {
  std::uint8_t& rank = Edit().StoryModeCompleteRank.at(missionId);
  // Keeps the best rank, so a rank of 1 after a 3 leaves 3. The comparison is made in int, since
  // the stored rank is a single byte. `at` above throws for a mission that has no entry.
  rank = static_cast<std::uint8_t>(std::max<int>(rank, newRank));
}

int GameData::TotalStoryStar() const {
  // The int 0 makes the sum an int, so it can pass 255 although each rank is a byte.
  return std::accumulate(mData.StoryModeCompleteRank.begin(), mData.StoryModeCompleteRank.end(), 0);
}

// Pays one bonus per call, in the order of the list. With 2 claimed, the next is entry 2, and it
// needs that entry's number of stars in total; stars aren't used up.
void GameData::ClaimStoryBonusReward() {
  if (!GlobalInfo::I()->StoryBonuses()) return;
  const ConfigStoryBonus& bonuses = *GlobalInfo::I()->StoryBonuses();
  const int next = mData.StoryBonusClaimed;
  if (next >= bonuses.Count() || TotalStoryStar() < bonuses.StarRequirement.at(next)) return;
  const RewardData& reward = bonuses.RewardAt(next);
  // Counted before it is paid, so anything the payout sets off already finds it claimed.
  ++Edit().StoryBonusClaimed;
  ClaimReward(reward._Type, reward.CurrentAmount(), "", GlobalInfo::UIMenuStoryMode, /*hasPopup=*/true,
              nullptr,
              /*delayUpdateCurrency=*/true);
}

void GameData::SetDifficulty(GameMode mode, GameDifficult newDifficulty) {
  // Choosing the same difficulty again doesn't mark the profile as changed.
  if (GetDifficulty(mode) != newDifficulty) Edit().ModeDifficult.at(IndexOf(mode)) = newDifficulty;
}

// Needs the first fight tutorial and both menu steps, 0 and 1. The flag is set here and not
// cleared if one is missing.
void GameData::VerifyAllTutorialComplete() {
  if (IsFightTutorialCompleted(0) && IsUITutorialCompleted(0) && IsUITutorialCompleted(1))
    Edit().IsDoneTutorial = true;
}

void GameData::CompleteTutorial(int step, bool skip) {
  CompleteUITutorial(step);
  GameTracking::TrackUITutorial(step, skip ? "skip" : "complete");
  TrackingManager::I()->TrackEvent(fmt::format("TUTORIAL_MENU_{}", step));
  // Step 0 sends just its own events; a later step also reports the whole tutorial as complete,
  // even when it was skipped.
  if (step > 0) TrackingManager::I()->TrackTutorialComplete();
}

}  // namespace zen
