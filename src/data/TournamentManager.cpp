/*
 * Runs a knockout bracket in which the player's fighter stands in slot 0 of each round it reaches.
 * EnterTournament draws the first round, OnMatchResult fills the later ones from it, and
 * ClaimReward closes the tournament and pays a champion. All of this state lives in the saved
 * TournamentRecord, so OnLoaded repairs it in steps: first the bracket's shape, then its rounds,
 * then fighters who can't be built. Clearing PlayerFighterIds is how a tournament is ended or
 * given up.
 */
#include "data/TournamentManager.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/config/ConfigDataManager.h"
#include "fight/FightContent.h"
#include "framework/Extensions.h"

namespace zen {
namespace {

// Marks a slot whose fighter is not decided yet.
constexpr int kOpenSlot = -1;

bool IsFighter(int id) { return ConfigDataManager::configFighter->GetRecord(id) != nullptr; }

std::vector<std::size_t> ShapeOf(const std::vector<TournamentRoundResult>& rounds) {
  std::vector<std::size_t> shape;
  for (const TournamentRoundResult& round : rounds) shape.push_back(round.Data.size());
  return shape;
}

}  // namespace

void TournamentRecord::Describe(Fields& fields) {
  fields("SAVE_VERSION", SAVE_VERSION);
  fields("PlayerFighterIds", PlayerFighterIds);
  fields("CurrentRound", CurrentRound);
  fields("RoundResult", RoundResult);
  fields("CurrentDifficult", CurrentDifficult);
}

void TournamentManager::OnLoaded(SaveRepairs& repairs) {
  TournamentRecord& record = Edit();
  if (record.SAVE_VERSION < CURRENT_SAVE_VERSION) {
    record.SAVE_VERSION = CURRENT_SAVE_VERSION;
    record.PlayerFighterIds.clear();
    record.RoundResult.clear();
  }
  // Taken before ShapeBracket resizes the rounds, so that the comparison below can tell whether
  // anything had to change. A record without rounds is no fault and isn't noted.
  const std::vector<std::size_t> storedShape = ShapeOf(record.RoundResult);
  ShapeBracket(storedShape.empty() ? 0 : kOpenSlot);
  if (!storedShape.empty() && storedShape != ShapeOf(record.RoundResult)) {
    repairs.Note("RoundResult", "the rounds have the wrong sizes");
  }
  repairs.Clamp("CurrentDifficult", record.CurrentDifficult, GameDifficult::EASY, GameDifficult::HARD);
  if (IsInTournament()) RepairRunningBracket(repairs);
  // Asked again, because the repair before it may have given the tournament up.
  if (IsInTournament()) ReplaceBrokenFighters(repairs);
  repairs.Clamp("CurrentRound", record.CurrentRound, 0, kChampionRound);
}

// Each round has half the slots of the one before: 8 entrants would give 8, 4, 2 and so on.
// Resizing keeps the ids that are there and puts `filler` only in added slots.
void TournamentManager::ShapeBracket(int filler) {
  mData.RoundResult.resize(EndRound);
  for (int round = 0; round < EndRound; ++round)
    mData.RoundResult[round].Data.resize(MaxParticipation >> round, filler);
}

/// Play resumes from the last round that is whole; only without any is the tournament given up.
void TournamentManager::RepairRunningBracket(SaveRepairs& repairs) {
  // Counts from the first round and stops at the first gap, so a whole round behind a broken one
  // doesn't count.
  int lastWhole = -1;
  while (lastWhole < kChampionRound && std::ranges::all_of(GetRoundFighters(lastWhole + 1), IsFighter))
    ++lastWhole;
  // The player must hold slot 0 of the first round, since PlayRound recognises the player by that
  // slot.
  if (lastWhole < 0 || GetRoundFighters(0)[0] != mData.PlayerFighterIds[0]) {
    repairs.Note("RoundResult", "the first round is beyond repair");
    mData.PlayerFighterIds.clear();
    return;
  }
  // If rounds 0 and 1 are whole and the record says round 3, play goes on from round 1.
  if (mData.CurrentRound < 0 || mData.CurrentRound > lastWhole) {
    repairs.Note("CurrentRound", fmt::format("round {} has not been drawn", mData.CurrentRound));
    mData.CurrentRound = lastWhole;
  }
  // Later rounds are reopened even if they were filled, as PlayRound will draw them anew. This
  // relies on the current round having been corrected above.
  for (int round = mData.CurrentRound + 1; round < EndRound; ++round) {
    std::ranges::fill(mData.RoundResult[round].Data, kOpenSlot);
  }
}

/// A fighter whose content broke since the bracket was drawn could never be fought, so another takes its
/// place wherever it stands.
void TournamentManager::ReplaceBrokenFighters(SaveRepairs& repairs) {
  std::vector<int> broken;
  for (const TournamentRoundResult& round : mData.RoundResult) {
    for (const int id : round.Data) {
      // Each id is listed once, however many slots it fills, so it gets a single replacement
      // throughout the bracket.
      if (id != kOpenSlot && std::ranges::count(broken, id) == 0 && !FightContent::CanBuild(id))
        broken.push_back(id);
    }
  }
  if (broken.empty()) return;
  // The player's own fighter can't be swapped for another, so the tournament is given up.
  if (std::ranges::count(broken, mData.PlayerFighterIds[0]) > 0) {
    repairs.Note("PlayerFighterIds", fmt::format("fighter {} can't be built", mData.PlayerFighterIds[0]));
    mData.PlayerFighterIds.clear();
    return;
  }
  std::vector<int> spare = Roster();
  // Leaves out whoever is already in the bracket. The first round is enough to check, because
  // later rounds only take their fighters from it.
  std::erase_if(spare, [this](int id) { return std::ranges::count(GetRoundFighters(0), id) > 0; });
  for (const int id : broken) {
    // Once the spare fighters run out, the player's own fighter fills the place; it was found
    // buildable above.
    const int stand = spare.empty() ? mData.PlayerFighterIds[0] : spare.back();
    if (!spare.empty()) spare.pop_back();
    repairs.Note("RoundResult",
                 fmt::format("fighter {} can't be built, so fighter {} takes its place", id, stand));
    for (TournamentRoundResult& round : mData.RoundResult) std::ranges::replace(round.Data, id, stand);
  }
}

std::vector<int> TournamentManager::Roster() {
  std::vector<int> roster = ConfigDataManager::availableFighters;
  std::erase_if(roster, [](int id) { return !FightContent::CanBuild(id); });
  return roster;
}

void TournamentManager::EnterTournament(std::vector<int> playerIds) {
  // Throws on an empty list before the record is touched, so a running tournament isn't lost. The
  // id is also needed after the list has been moved away.
  const int player = playerIds.at(0);
  TournamentRecord& record = Edit();
  // Without this, ShapeBracket would keep the ids of the previous bracket.
  record.RoundResult.clear();
  ShapeBracket(kOpenSlot);

  // Only fighters who can be built, or the bracket could never be played through.
  std::vector<int> roster = Roster();
  if (roster.empty()) roster.push_back(player);
  std::vector<int> pool = roster;
  // The player's fighter is left out of the first draw, so it meets itself only if there are too
  // few others.
  if (const auto own = std::ranges::find(pool, player); own != pool.end()) pool.erase(own);
  Shuffle(pool);
  std::vector<int>& slots = record.RoundResult[0].Data;
  slots[0] = player;
  for (int slot = 1; slot < MaxParticipation; ++slot) {
    // With 8 slots and a roster of five that includes the player, slots 1 to 4 take the four
    // others, and slots 5 to 7 are drawn from all five again. The roster is never empty here, so
    // the draw below always finds someone.
    if (pool.empty()) {
      pool = roster;
      Shuffle(pool);
    }
    slots[slot] = pool.at(pool.size() - 1);
    pool.pop_back();
  }

  record.CurrentRound = 0;
  record.PlayerFighterIds = std::move(playerIds);
  // Copied at entry, so that changing the setting during the tournament doesn't change its prize.
  record.CurrentDifficult = GameData::I()->GetDifficulty(GameMode::TOURNAMENT);
}

// A win moves the bracket on by one round. After a defeat the remaining rounds are played out at
// once, up to the champion.
void TournamentManager::OnMatchResult(bool win) {
  while (mData.CurrentRound < kChampionRound) {
    PlayRound(win);
    if (win) return;
  }
}

void TournamentManager::PlayRound(bool win) {
  const std::vector<int>& current = GetRoundFighters(mData.CurrentRound);
  // Moves the record to the next round. `current` was taken before that and still refers to the
  // round being decided.
  std::vector<int>& next = mData.RoundResult.at(++Edit().CurrentRound).Data;
  const bool playerIsIn = IsInTournament() && current[0] == mData.PlayerFighterIds[0];
  for (std::size_t slot = 0; slot < next.size(); ++slot) {
    // The player's result decides only the first pair. The other pairs, and the first one too once
    // the player is out, are settled by chance.
    const bool firstWins = slot == 0 && playerIsIn ? win : Random::Range(0, 100) < 50;
    // Slots 2 and 3 meet for slot 1 of the next round, for example: the winner is 2 * 1 + 0 or 2 *
    // 1 + 1.
    next[slot] = current[2 * slot + (firstWins ? 0 : 1)];
  }
}

bool TournamentManager::ClaimReward(Action callback) {
  const bool isChampion = CanClaimReward();
  // First, because the callback may ask whether the player is still in.
  Edit().PlayerFighterIds.clear();
  const ConfigGameMode* const sheet = GlobalInfo::I()->FindConfigGameMode(GameMode::TOURNAMENT);
  // The tournament is closed by now in either case. `callback` isn't run when this returns false,
  // so the caller has to carry on by itself.
  if (!isChampion || !sheet) return false;
  const RewardData& prize = sheet->RewardFor(mData.CurrentDifficult);
  // CurrentAmount() doubles a currency prize: a stored 500 pays 1000. The event for the new
  // balance is left to the popup.
  GameData::I()->ClaimReward(prize._Type, prize.CurrentAmount(), "tournament_normal",
                             GlobalInfo::UIMenuTournament,
                             /*hasPopup=*/true, std::move(callback), /*delayUpdateCurrency=*/true);
  return true;
}

std::optional<std::vector<int>> TournamentManager::GetOpponent() const {
  // The champion's round has nobody left to fight.
  if (mData.CurrentRound >= kChampionRound) return std::nullopt;
  // The player stands in slot 0, so the opponent is the other half of the first pair.
  return std::vector{GetRoundFighters(mData.CurrentRound).at(1)};
}

}  // namespace zen
