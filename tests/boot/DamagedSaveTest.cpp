/*
 * Damages save files in many ways and checks that the game still loads a usable profile, reports
 * the trouble and keeps a copy of the damaged file. RichSave produces one good save, Damage spoils
 * a fresh copy of it for each round, and ExpectSaneProfile checks the loaded values and then plays
 * on with them. A last test starts the whole game from a damaged save and checks what was
 * salvaged.
 */
#include "data/DailyTaskManager.h"
#include "data/GlobalInfo.h"
#include "data/TournamentManager.h"
#include "engine/core/Random.h"
#include "framework/ui/CanvasManager.h"
#include "support/ProfileTest.h"

namespace zen {
namespace {

using testing::Contains;
using testing::HasSubstr;

class DamagedSaveTest : public ProfileTest {
 protected:
  // Count is the number of kinds and not a kind itself, so a new one belongs before it.
  enum class Harm { Cut, FlippedBit, WrongType, ExtremeValue, Count };

  /// A save with something in every record.
  std::string RichSave() {
    // Values other than the defaults give the damage something to hit, and the purchase, ads and
    // tournament calls below fill further records.
    BootVeteran({{"SoftCurrency", 900}, {"StoryModeProgress", 7}, {"BoosterNum", {1, 2, 3}}});
    profile.PurchasePackage("pack");
    profile.AddAdsUnlockProgress(29, "here");
    TournamentManager::I()->EnterTournament({1});
    TournamentManager::I()->OnMatchResult(true);
    SaveGameManager::I()->Save(true, true, /*hasBackup=*/false);
    return SaveCodec::ReadFile(SavePath());
  }

  std::string Damage(std::string bytes, Harm harm) {
    // Range leaves out its upper end, so the place is a valid index and a cut loses at least one
    // byte. A cut at 0 leaves an empty file.
    const int place = mDice.Range(0, static_cast<int>(bytes.size()));
    if (harm == Harm::Cut) return bytes.substr(0, place);
    if (harm == Harm::FlippedBit) {
      // Picks one of the byte's eight bits, 0 to 7.
      bytes[place] ^= static_cast<char>(1 << mDice.Range(0, 8));
      return bytes;
    }
    const std::vector<Json> extremes{-1,      -2,        3,         255,   40'000, INT_MAX,
                                     INT_MIN, INT64_MAX, INT64_MIN, 1e300, nullptr};
    SaveCodec::Records records = SaveCodec::Decode(bytes);
    // A reference into records, so that writing the text back below changes what gets encoded.
    std::string& text = Pick(records).second;
    Json record = Json::parse(text);
    // Starts at a random member and goes a level deeper three times in four, so both whole lists
    // and single values get hit. For a wrong type, a list or object becomes true and a plain value
    // becomes a list, so the type always changes.
    Json* value = &Pick(record);
    while (value->is_structured() && !value->empty() && mDice.Range(0, 4) > 0) value = &Pick(*value);
    *value = harm == Harm::ExtremeValue ? Pick(extremes)
             : value->is_structured()   ? Json(true)
                                        : Json::array({1});
    text = record.dump();
    return SaveCodec::Encode(records);
  }

  static bool IsFighter(int id) { return ConfigDataManager::configFighter->GetRecord(id) != nullptr; }

  /// Checks the ranges that the screens rely on, and then plays on from there.
  void ExpectSaneProfile() {
    // If the smallest of these isn't negative, none of them is.
    EXPECT_GE(std::min({profile.GetSoftCurrency(), profile.GetHardCurrency(), profile.GetMatchCount(),
                        profile.GetBoosterNum(BoosterType::KI), profile.GetStoryModeProgress(),
                        profile.CasinoSpinTime()}),
              0);
    EXPECT_LE(profile.GetStoryModeProgress(), GlobalInfo::MaxStoryMission);
    EXPECT_LE(profile.GetAdsGiftClaimed(), GameData::MaxAdsGift);
    EXPECT_TRUE(profile.IsUnlockedFighter(1));
    // Zero or less passes as no choice made; a positive id must be in the fighter table.
    EXPECT_TRUE(profile.LastSelectFighter().at(0) <= 0 || IsFighter(profile.LastSelectFighter()[0]));
    EXPECT_LE(profile.GetDifficulty(profile.CurrentGameMode()), GameDifficult::HARD);
    for (int stage = 0; stage < GlobalInfo::MaxStoryMission; ++stage)
      EXPECT_LE(profile.GetStoryMissionRank(stage), 3);

    TournamentManager& tournament = *TournamentManager::I();
    // Wins whatever is left of a loaded tournament, so the opponent of each remaining round gets
    // looked up and not just the current one.
    while (tournament.IsInTournament() && tournament.GetOpponent()) {
      EXPECT_TRUE(IsFighter(tournament.GetOpponent()->at(0)));
      tournament.OnMatchResult(true);
    }
    tournament.ClaimReward();
    DailyTaskManager::I()->ClaimDailyReward(1);
    profile.ClaimStoryBonusReward();
    profile.StartBattle();
    // Starting a battle raises the count, so this also catches a loaded count so close to INT_MAX
    // that one more would overflow.
    EXPECT_GT(profile.GetMatchCount(), 0);
    // Clears the popups that claiming may have opened, so that they don't pile up over the rounds.
    CanvasManager::PopAllLayer(eUILayer::Popup);
  }

 private:
  template <class Range>
  auto Pick(Range& range) -> decltype(*range.begin()) {
    // The range must not be empty, or this would read past its end.
    return *std::next(range.begin(), mDice.Range(0, static_cast<int>(range.size())));
  }

  // The fixed seed gives the same damage on every run, so a failure can be repeated.
  RandomStream mDice{7};
};

TEST_F(DamagedSaveTest, WhateverTheDamageTheProfileIsSaneAndTheFileIsKept) {
  constexpr int kFiles = 1000;
  const std::string whole = RichSave();
  // Stops after the first bad file, so that the log is about that one alone.
  for (int i = 0; i < kFiles && !HasFailure(); ++i) {
    // The kinds take turns, which gives each of the four 250 files.
    const auto harm = static_cast<Harm>(i % static_cast<int>(Harm::Count));
    const std::string damaged = Damage(whole, harm);
    SCOPED_TRACE(SaveCodec::Xor(damaged));
    // Removes the copy kept in the round before, so that one can't stand in for this round's.
    std::filesystem::remove(SavePath().concat(".damaged-1"));
    SaveCodec::WriteFile(SavePath(), damaged);

    SaveGameManager::I()->Load(true, true, true);
    const std::string log = errors.Take();
    EXPECT_THAT(log, testing::Not(HasSubstr("failed")));
    // A flipped bit or a large number may well make another valid save.
    if (harm == Harm::Cut || harm == Harm::WrongType || !log.empty()) {
      // A cut or a wrong type must be reported; for the other kinds the condition has already seen
      // a report.
      EXPECT_NE(log, "");
      EXPECT_THAT(SaveCodec::KeptFiles(DataFolder()), Contains(damaged));
    }
    ExpectSaneProfile();
    // Playing on from the repaired profile must not turn up anything that loading missed.
    EXPECT_EQ(errors.Take(), "");
  }
  Play("until MainMenu");
}

TEST_F(DamagedSaveTest, TheGameStartsFromOneAndKeepsAllThatWasSound) {
  // One record is cut off in the middle, and the other is readable but mixes bad values with sound
  // ones such as the 77.
  const std::string damaged =
      SaveCodec::Encode({{"tournament", "{\"Curr"},
                         {"SaveGameData", Veteran({{"CurrentGameMode", 9},
                                                   {"StoryModeProgress", 500},
                                                   {"HardCurrency", "lots"},
                                                   {"casinoRewardClaimStatus", {true}},
                                                   {"SoftCurrency", 77}})}});
  SaveCodec::WriteFile(SavePath(), damaged);
  Play("until MainMenu\nwait 6");
  EXPECT_THAT(errors.Take(), testing::AllOf(HasSubstr("tournament"), HasSubstr("CurrentGameMode"),
                                            HasSubstr("StoryModeProgress"), HasSubstr("HardCurrency")));
  EXPECT_EQ(Stored()["SoftCurrency"], 77);
  // The one stored entry survives, and the list is filled up to its four places with false.
  EXPECT_EQ(Stored()["casinoRewardClaimStatus"].dump(), "[true,false,false,false]");
  EXPECT_THAT(SaveCodec::KeptFiles(DataFolder()), testing::ElementsAre(damaged));
}

}  // namespace
}  // namespace zen
