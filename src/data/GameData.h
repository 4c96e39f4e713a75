#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameEnums.h"
#include "data/ProfileRecord.h"
#include "data/RewardData.h"
#include "framework/Singleton.h"
#include "framework/Utility.h"
#include "framework/save/SavedComponent.h"

namespace zen {

/// The player's profile: currencies, fighters, boosters, story progress, settings and tutorials. Wherever
/// they appear, `reason` and `location` (the calling screen's UI id) only go to analytics.
class GameData final : public Singleton<GameData>, public SavedComponent<ProfileRecord> {
 public:
  using SaveGameData = ProfileRecord;

  static constexpr int CURRENT_SAVE_VERSION = ProfileRecord::kVersion;
  static constexpr int MaxAdsGift = ProfileRecord::kMaxAdsGift;

  static inline Event<> EventOnSoftCurrencyChanged;
  static inline Event<> EventOnHardCurrencyChanged;
  static inline Event<> EventOnCharacterUnlocked;
  static inline Event<> EventOnCasinoSpineUpdated;
  static inline Event<> EventOnAdsGiftClaimed;

  GameData();

  // Currencies and rewards.
  int GetSoftCurrency() const { return mData.SoftCurrency; }
  int GetHardCurrency() const { return mData.HardCurrency; }
  /// With `delayUpdateEvent`, it is left to the reward popup to raise the event when it closes.
  void AddSoftCurrency(int amount, const std::string& reason, bool delayUpdateEvent = false);
  void AddHardCurrency(int amount, const std::string& reason, bool delayUpdateEvent = false);
  /// False, with nothing changed, if the balance is too low.
  bool UseSoftCurrency(int amount, const std::string& reason);
  bool UseHardCurrency(int amount, const std::string& reason);
  /// A new fighter is always shown in the reward popup, and an empty reward never. `callback` runs when the
  /// popup closes, or at once if there is none.
  void ClaimReward(RewardType rewardType, int amount, const std::string& reason, const std::string& location,
                   bool hasPopup, Action callback = nullptr, bool delayUpdateCurrency = false);
  /// `reward`, unless that is a fighter whom the player owns.
  const RewardData& UnlessOwned(const RewardData& reward, const RewardData& alternative);

  /// The story reward about to be shown was doubled by a video. The reward popup clears this.
  bool storyModeAdReward = false;

  // The free offers. Each is free again once the clock reaches its time; cooldowns are in seconds.
  DateTime NextFreeZenieTime() const {
    return Utility::FromFileTime(mData.NextFreeZenieTime).value_or(DateTime{});
  }
  DateTime NextFreeDiamondTime() const {
    return Utility::FromFileTime(mData.NextFreeDiamondTime).value_or(DateTime{});
  }
  DateTime NextCasinoTime() const { return Utility::FromFileTime(mData.NextCasinoTime).value_or(DateTime{}); }
  void UseFreeZenie(int cooldownTime);
  void UseFreeDiamond(int cooldownTime);
  void UseFreeCasino(int cooldownTime);

  // The casino, the ad gifts and the shop.
  int CasinoSpinTime() const { return mData.CasinoSpinTime; }
  void AddCasinoSpinTime(int amount);
  /// Which milestones are paid.
  const ProfileRecord::CasinoMilestones& casinoRewardStatus() const { return mData.casinoRewardClaimStatus; }
  void SetCasinoRewardClaimed(std::size_t milestone) { Edit().casinoRewardClaimStatus.at(milestone) = true; }
  int GetAdsGiftClaimed() const { return mData.AdsGiftClaimed; }
  bool CanClaimAdsGift() const { return mData.AdsGiftClaimed < MaxAdsGift; }
  void ClaimOneAdsGift();
  int GetPurchaseTime(std::string_view packName) const;
  void PurchasePackage(const std::string& packName) { ++Edit().PurchaseData[packName]; }
  bool LocalPushHeroClaimed() const { return mData.LocalPushHeroClaimed; }
  void SetLocalPushHeroClaimed(bool claimed) { Edit().LocalPushHeroClaimed = claimed; }

  // Fighters.
  /// Adds a locked row for an id that has none, which invalidates references to the others.
  const CharacterSaveInfo& GetCharacterProgress(int id);
  bool IsUnlockedFighter(int id) { return GetCharacterProgress(id).CurrentLevel() > 0; }
  /// False for a fighter who is unknown or already owned.
  bool UnlockFighter(int id, FighterUnlockReason reason, const std::string& location);
  std::vector<int> GetUnlockedFighters() const;
  /// Counts one more video. True once there are enough, and the fighter is owned.
  bool AddAdsUnlockProgress(int id, const std::string& location);
  int GetAdsUnlockProgress(int id) const;
  /// One id: -1 before the first fight, and 0 in some old profiles.
  const std::vector<int>& LastSelectFighter() const { return *mData.LastSelectFighters; }
  void SetLastSelectFighter(const std::vector<int>& newData);

  // Boosters.
  int GetBoosterNum(BoosterType type) const { return mData.BoosterNum.at(IndexOf(type)); }
  void GainBooster(BoosterType type, int amount);
  bool HasBooster(BoosterType type) const { return GetBoosterNum(type) > 0; }
  bool IsPermanentBooster(BoosterType type) const {
    return GetBoosterNum(type) >= ProfileRecord::kPermanentBoosterStock;
  }
  /// Switched on for this fight.
  bool BoosterStatus(BoosterType type) const { return mBoosterStates.at(IndexOf(type)); }
  bool IsBoosterEnabled(BoosterType type) const { return BoosterStatus(type) || IsPermanentBooster(type); }
  /// Takes one from the stock and switches it on, unless it is enabled already.
  void UseBooster(BoosterType type);
  void ResetCurrentBooster();

  // The story. Progress is the first stage not yet won; it and the ranks only ever rise.
  int GetStoryModeProgress() const { return mData.StoryModeProgress; }
  void SetStoryModeProgress(int newProgress);
  int GetStoryMissionRank(int missionId) const { return mData.StoryModeCompleteRank.at(missionId); }
  void SetStoryMissionRank(int missionId, int newRank);
  int TotalStoryStar() const;
  int GetStoryMissionPlayTime(int missionId) const { return mData.StoryModePlayTime.at(missionId); }
  void AddStoryMissionPlayTime(int missionId) {
    Utility::AddSaturating(Edit().StoryModePlayTime.at(missionId), 1);
  }
  int GetStoryBonusClaimTime() const { return mData.StoryBonusClaimed; }
  /// Pays the next star bonus, if it is due.
  void ClaimStoryBonusReward();

  // Fights.
  void StartBattle() { ++Edit().MatchCount; }
  void WinBattle() { ++Edit().WinRecord; }
  void LoseBattle() { ++Edit().LostRecord; }
  int GetMatchCount() const { return mData.MatchCount; }
  int GetWinCount() const { return mData.WinRecord; }
  GameMode CurrentGameMode() const { return mData.CurrentGameMode; }
  void SetCurrentGameMode(GameMode mode) { Edit().CurrentGameMode = mode; }
  GameDifficult GetDifficulty(GameMode mode) const { return mData.ModeDifficult.at(IndexOf(mode)); }
  void SetDifficulty(GameMode mode, GameDifficult newDifficulty);

  // Settings, rating and sessions.
  bool GetMusicStatus() const { return mData.MusicStatus; }
  void SetMusicStatus(bool on) { Edit().MusicStatus = on; }
  bool GetSoundStatus() const { return mData.SoundStatus; }
  void SetSoundStatus(bool on) { Edit().SoundStatus = on; }
  bool GetVibrationStatus() const { return mData.VibrationStatus; }
  void SetVibrationStatus(bool on) { Edit().VibrationStatus = on; }
  bool RateStatus() const { return mData.RateStatus; }
  void SetRateStatus(bool rated) { Edit().RateStatus = rated; }
  int GetCurrentSessionNumber() const { return mData.SessionNumber; }
  void IncreaseCurrentSession() { ++Edit().SessionNumber; }

  // Tutorials. Each fight group and each menu step has one bit.
  bool IsDoneTutorial() const { return mData.IsDoneTutorial; }
  bool IsAllTutorialCompleted() const { return IsDoneTutorial(); }
  void VerifyAllTutorialComplete();
  bool IsFightTutorialCompleted(int group) const { return (mData.FightTutorialStep & Bit(group)) != 0; }
  bool IsUITutorialCompleted(int step) const { return (mData.UITutorialStep & Bit(step)) != 0; }
  void CompleteFightTutorial(int group) { Edit().FightTutorialStep |= Bit(group); }
  void CompleteUITutorial(int step) { Edit().UITutorialStep |= Bit(step); }
  /// Completes a menu step and reports it.
  void CompleteTutorial(int step, bool skip);
  bool DoneFightTutorial() const { return mData.doneFightTutorial; }
  void SetDoneFightTutorial(bool done) { Edit().doneFightTutorial = done; }

 private:
  static constexpr int Bit(int number) { return static_cast<int>(1U << (number & 31)); }

  void OnLoaded(SaveRepairs& repairs) override;
  /// For changing the row: the profile is marked as changed.
  CharacterSaveInfo& EditCharacterProgress(int id);
  int& Balance(RewardType currency);
  void Earn(RewardType currency, int amount, const std::string& reason, bool delayUpdateEvent);
  bool Spend(RewardType currency, int amount, const std::string& reason);

  std::array<bool, kBoosterCount> mBoosterStates{};
};

}  // namespace zen
