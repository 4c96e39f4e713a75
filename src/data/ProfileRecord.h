#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/CharacterSaveInfo.h"
#include "data/GameEnums.h"

namespace zen {

/// The player's profile as it is saved. The members' names and order are the file's.
struct ProfileRecord {
  static constexpr int kVersion = 1;
  static constexpr std::int64_t kNeverSet = -1;
  /// A stock this large is never used up.
  static constexpr int kPermanentBoosterStock = 999'999;
  static constexpr int kMaxAdsGift = 3;
  static constexpr int kMaxRank = 3;

  using CasinoMilestones = std::array<bool, 4>;

  int SAVE_VERSION = kVersion;
  int SoftCurrency = 0;
  int HardCurrency = 0;
  int WinRecord = 0;
  int LostRecord = 0;
  std::vector<int> BoosterNum;
  std::vector<CharacterSaveInfo> CharacterProgress;
  int MatchCount = 0;
  std::map<int, int> AdsUnlockProgress;
  int StoryModeProgress = 0;
  std::vector<std::uint8_t> StoryModeCompleteRank;
  std::vector<std::int16_t> StoryModePlayTime;
  int StoryBonusClaimed = 0;
  std::vector<int> UnlockedFighter;
  bool RateStatus = false;
  bool SoundStatus = true;
  bool MusicStatus = true;
  bool VibrationStatus = true;
  GameMode CurrentGameMode = GameMode::STORY;
  std::vector<GameDifficult> ModeDifficult;
  /// Optional, because an absent list means a first launch and an empty one doesn't.
  std::optional<std::vector<int>> LastSelectFighters;
  bool IsDoneTutorial = false;
  int FightTutorialStep = 0;
  int UITutorialStep = 0;
  bool doneFightTutorial = false;
  int SessionNumber = 0;
  std::map<std::string, int, std::less<>> PurchaseData;
  std::int64_t NextFreeZenieTime = kNeverSet;
  std::int64_t NextFreeDiamondTime = kNeverSet;
  int AdsGiftClaimed = 0;
  std::int64_t NextCasinoTime = kNeverSet;
  int CasinoSpinTime = 0;
  bool LocalPushHeroClaimed = false;
  CasinoMilestones casinoRewardClaimStatus{};

  void Describe(Fields& fields);

  /// Brings a new or freshly read record into the shape that `GameData` relies on: this version, lists of
  /// the right lengths, values in range, and a real time for every cooldown.
  void Normalize(int storyStages, SaveRepairs& repairs);
};

}  // namespace zen
