#pragma once

#include <optional>
#include <vector>

#include "data/GameEnums.h"
#include "framework/Action.h"
#include "framework/Singleton.h"
#include "framework/save/SavedComponent.h"

namespace zen {

/// One round of the bracket. Slots 2i and 2i + 1 meet, and the winner takes slot i of the next round.
struct TournamentRoundResult {
  /// Fighter ids; -1 where the winner is still open.
  std::vector<int> Data;

  void Describe(Fields& fields) { fields("Data", Data); }
};

struct TournamentRecord {
  static constexpr int kVersion = 3;

  int SAVE_VERSION = kVersion;
  /// Empty outside a tournament.
  std::vector<int> PlayerFighterIds;
  int CurrentRound = 0;
  std::vector<TournamentRoundResult> RoundResult;
  GameDifficult CurrentDifficult = GameDifficult::MEDIUM;

  void Describe(Fields& fields);
};

/// A knock-out bracket in which the player fights from slot 0 and a coin decides every other match.
class TournamentManager final : public Singleton<TournamentManager>, public SavedComponent<TournamentRecord> {
 public:
  using SaveGameData = TournamentRecord;

  static constexpr int CURRENT_SAVE_VERSION = TournamentRecord::kVersion;
  /// The last round has one slot, the champion's.
  static constexpr int EndRound = 5;
  static constexpr int MaxParticipation = 16;

  TournamentManager() : SavedComponent("tournament") {}

  /// Draws a new bracket around `playerIds[0]`, at the mode's current difficulty.
  void EnterTournament(std::vector<int> playerIds);
  /// Finishes the current round. After a loss, the rest of the bracket is played out at once.
  void OnMatchResult(bool win);
  /// Leaves the tournament. Only for the champion is the prize paid, `callback` run and true returned.
  bool ClaimReward(Action callback = nullptr);

  bool IsInTournament() const { return !mData.PlayerFighterIds.empty(); }
  bool IsTournamentEnded() const { return Champion() >= 0; }
  bool CanClaimReward() const { return IsInTournament() && Champion() == mData.PlayerFighterIds[0]; }
  /// The player's next opponent, or nothing once the bracket is complete.
  std::optional<std::vector<int>> GetOpponent() const;
  std::vector<int> GetWinTournamentCharacter() const { return {Champion()}; }

  int CurrentRound() const { return mData.CurrentRound; }
  const std::vector<int>& GetRoundFighters(int round) const { return mData.RoundResult.at(round).Data; }
  const std::vector<TournamentRoundResult>& GetAllResult() const { return mData.RoundResult; }
  GameDifficult GetCurrentDifficult() const { return mData.CurrentDifficult; }
  const std::vector<int>& GetPlayerIds() const { return mData.PlayerFighterIds; }

 private:
  static constexpr int kChampionRound = EndRound - 1;

  void OnLoaded(SaveRepairs& repairs) override;
  void ShapeBracket(int filler);
  void RepairRunningBracket(SaveRepairs& repairs);
  void ReplaceBrokenFighters(SaveRepairs& repairs);
  /// The fighters who can be built.
  static std::vector<int> Roster();
  void PlayRound(bool win);
  int Champion() const { return GetRoundFighters(kChampionRound).at(0); }
};

}  // namespace zen
