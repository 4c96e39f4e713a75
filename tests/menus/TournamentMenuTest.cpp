/*
 * Checks the tournament bracket after a given run of wins and losses, along with what the player
 * may do next. OpenAfter starts a tournament, leaves the bracket, reports the results to the
 * manager and returns, so no fight is played. The bracket is then read from its pictures: node
 * sprites for the player's path and active marks for the fighters knocked out.
 */
#include "boot/GameManager.h"
#include "data/GlobalInfo.h"
#include "data/TournamentManager.h"
#include "engine/ui/Image.h"
#include "menus/MenuTest.h"

namespace zen {
namespace {

using testing::ElementsAre;

class TournamentMenuTest : public MenuTest {
 protected:
  // Results are given in match order. They are reported while the bracket is closed, and Next
  // opens it again with them.
  void OpenAfter(std::initializer_list<bool> results) {
    Play("tap StartButton\ntap ModeButton2\ntap NextButton\ntap FightButton\ntap BackButton");
    for (const bool won : results) TournamentManager::I()->OnMatchResult(won);
    Play("tap NextButton");
  }

  /// The player's nodes from the first match to the cup: 0 not reached, 1 reached, 2 lost at.
  static std::vector<int> PlayerPath() {
    // A sprite's place in this list is the status number that goes into the path.
    const auto& sprites = GlobalInfo::I()->TournamentNodeStatus;
    std::vector<int> path;
    const auto add = [&](const Object& node) {
      path.push_back(
          static_cast<int>(std::ranges::find(sprites, node.Get<Image>()->sprite.Get()) - sprites.begin()));
    };
    // Pieces of the bracket are nested, a later round around an earlier one, so climbing the
    // parents visits the player's nodes in match order.
    for (const Object* piece = &OnPage("Entrant"); piece; piece = piece->Parent()) {
      if (const Object* node = piece->FindChild("MatchStatusIcon")) add(*node);
    }
    // The cup's node is the bracket's own picture and is added last.
    add(OnPage("Bracket"));
    return path;
  }

  static int FightersOut() {
    int out = 0;
    // Visits active objects only, so a mark that is present but hidden doesn't count.
    OnPage("Bracket").Visit([&out](const Object& object) { out += object.name == "Lost"; }, Search::Active);
    return out;
  }
};

TEST_F(TournamentMenuTest, NextHandsOverTheFightersOfTheRound) {
  OpenAfter({true});
  EXPECT_THAT(PlayerPath(), ElementsAre(testing::Gt(0), 1, 0, 0, 0));
  // Sixteen fighters enter, and the first round knocks out half of them.
  EXPECT_EQ(FightersOut(), 8);
  Play("tap NextButton");
  EXPECT_THAT(Screens(), ElementsAre("TournamentMenu", "Popup/BoosterPopup"));
  EXPECT_THAT(GameManager::I()->P1FighterID, ElementsAre(1));
  // Rounds count from 0, so after one win this is the second round.
  EXPECT_THAT(GameManager::I()->P2FighterID, ElementsAre(TournamentManager::I()->GetRoundFighters(1)[1]));
}

TEST_F(TournamentMenuTest, ALoserCanOnlyQuitAndTheNextBracketStartsClean) {
  const int diamonds = Profile().GetHardCurrency();
  OpenAfter({true, false});
  // The player's loss settles the rest of the tournament too: of 16 fighters, the champion alone
  // remains.
  EXPECT_EQ(FightersOut(), 15);
  EXPECT_FALSE(ButtonText("NextButton") || ButtonText("BackButton") || ButtonText("ClaimButton"));
  Play("tap QuitButton");
  EXPECT_THAT(Screens(), ElementsAre("GameModeMenu"));
  EXPECT_EQ(Profile().GetHardCurrency(), diamonds);

  // Starts a second tournament, where marks and nodes of the first must not remain.
  Play("tap NextButton\ntap FightButton");
  EXPECT_THAT(PlayerPath(), ElementsAre(1, 0, 0, 0, 0));
  EXPECT_EQ(FightersOut(), 0);
}

TEST_F(TournamentMenuTest, TheBackKeyClaimsAChampionsPrize) {
  const int diamonds = Profile().GetHardCurrency();
  OpenAfter({true, true, true, true});
  EXPECT_EQ(PlayerPath().back(), 1);
  // The first press claims the prize in place of leaving; the second, below, closes the popup and
  // the bracket with it.
  Play("back\nwait 3");
  EXPECT_THAT(Screens(), ElementsAre("TournamentMenu", "Popup/RewardPopup"));
  Play("back");
  EXPECT_THAT(Screens(), ElementsAre("GameModeMenu"));
  EXPECT_GT(Profile().GetHardCurrency(), diamonds);
  EXPECT_FALSE(TournamentManager::I()->IsInTournament());
}

}  // namespace
}  // namespace zen
