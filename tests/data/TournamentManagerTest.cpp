/*
 * Plays knockout tournaments of 16 slots without any fights, by handing match results straight to
 * TournamentManager. The fixture stores a difficulty of 2 for the tournament and enters with one
 * fighter. OnMatchResult then moves the bracket on, and ClaimReward ends it. The last test damages
 * single values of a saved bracket to see how much of it survives loading.
 */
#include "data/TournamentManager.h"

#include <set>

#include "data/GlobalInfo.h"
#include "support/ProfileTest.h"

namespace zen {
namespace {

class TournamentManagerTest : public ProfileTest {
 protected:
  static constexpr int kPlayer = 3;

  void SetUp() override {
    BootVeteran({{"ModeDifficult", {0, 2, 0, 0, 0}}});
    tournament.EnterTournament({kPlayer});
  }

  void ExpectEachWinnerToComeFromTheirMatch() const {
    for (int round = 1; round < TournamentManager::EndRound; ++round) {
      const std::vector<int>& before = tournament.GetRoundFighters(round - 1);
      // Match m is between slots 2m and 2m + 1 of the round before, and its winner takes slot m.
      // Slots 6 and 7 therefore feed slot 3.
      for (std::size_t match = 0; match < before.size() / 2; ++match) {
        EXPECT_THAT(tournament.GetRoundFighters(round).at(match),
                    testing::AnyOf(before[2 * match], before[2 * match + 1]));
      }
    }
  }
  std::size_t Entrants() const {
    // A set drops repeats, so this counts distinct fighters and not slots.
    return std::set(tournament.GetRoundFighters(0).begin(), tournament.GetRoundFighters(0).end()).size();
  }

  TournamentManager& tournament = *TournamentManager::I();
};

TEST_F(TournamentManagerTest, FourWinsPayThePrizeOfTheDifficultyEnteredAtOnce) {
  EXPECT_EQ(Entrants(), 16);
  // Changed after entering, so it must not affect the prize, which still comes from Rewards[2].
  profile.SetDifficulty(GameMode::TOURNAMENT, GameDifficult::EASY);
  for (int round = 0; round < 4; ++round) {
    EXPECT_FALSE(tournament.CanClaimReward());
    // The player stays in slot 0 while winning, so the opponent is in slot 1.
    EXPECT_EQ(tournament.GetOpponent(), std::vector{tournament.GetRoundFighters(round)[1]});
    tournament.OnMatchResult(true);
  }
  // With four wins the tournament is over, and a further result must not undo it.
  tournament.OnMatchResult(false);
  EXPECT_FALSE(tournament.GetOpponent());
  ExpectEachWinnerToComeFromTheirMatch();

  EXPECT_TRUE(tournament.ClaimReward());
  EXPECT_FALSE(tournament.ClaimReward());
  EXPECT_EQ(profile.GetHardCurrency(),
            GlobalInfo::I()->GetConfigGameMode(GameMode::TOURNAMENT).Rewards[2].CurrentAmount());
}

TEST_F(TournamentManagerTest, ALossPlaysTheBracketOutAndPaysNothing) {
  tournament.OnMatchResult(true);
  // Has to be read before the loss, which plays the rest of the bracket.
  const int opponent = tournament.GetOpponent()->at(0);
  tournament.OnMatchResult(false);
  EXPECT_EQ(tournament.GetRoundFighters(2)[0], opponent);
  ExpectEachWinnerToComeFromTheirMatch();
  EXPECT_TRUE(tournament.IsInTournament());
  // A claim after a loss pays nothing and skips the callback, but it still leaves the tournament.
  EXPECT_FALSE(tournament.ClaimReward([] { ADD_FAILURE(); }));
  EXPECT_FALSE(tournament.IsInTournament());
}

TEST_F(TournamentManagerTest, ASmallRosterFillsTheBracketTwiceOver) {
  // Ten fighters can't fill 16 slots, so some must appear again.
  ConfigDataManager::availableFighters.resize(10);
  tournament.EnterTournament({kPlayer});
  EXPECT_EQ(Entrants(), 10);
}

TEST_F(TournamentManagerTest, AStoredBracketResumesAsFarAsItIsWhole) {
  tournament.OnMatchResult(true);
  tournament.OnMatchResult(true);
  const Json stored = Json::parse(tournament.GetData().ToJson());
  constexpr int kGivenUp = -1;
  struct Case {
    const char* place;
    Json value;
    int round;
    bool isDamage;
  };
  // The stored bracket stands at round 2. A different version drops it silently. A bad round
  // number or difficulty is reported and round 2 kept. Round 2 should have four fighters, so a
  // list of two falls back to round 1, while an unknown fighter in round 0 leaves nothing to
  // resume.
  for (const Case& test :
       {Case{"/CurrentRound", 2, 2, false}, Case{"/SAVE_VERSION", 2, kGivenUp, false},
        Case{"/CurrentRound", 77, 2, true}, Case{"/CurrentDifficult", 3, 2, true},
        Case{"/RoundResult/2/Data", {3, 5}, 1, true}, Case{"/RoundResult/0/Data/9", 404, kGivenUp, true}}) {
    SCOPED_TRACE(test.place);
    // Starts from the undamaged record, so the cases don't add up.
    Json changed = stored;
    changed[Json::json_pointer(test.place)] = test.value;
    tournament.SetData(changed.dump());
    EXPECT_EQ(tournament.IsInTournament() ? tournament.CurrentRound() : kGivenUp, test.round);
    EXPECT_EQ(!errors.Take().empty(), test.isDamage);
  }
}

}  // namespace
}  // namespace zen
