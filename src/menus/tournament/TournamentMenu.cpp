/*
 * Draws the bracket of the running tournament and leads the player on from it. Init redraws
 * everything from TournamentManager and then picks the buttons that fit the state of play. The
 * handlers bound in Awake lead to the booster popup, to the reward or back to the game mode menu.
 * The menu keeps no tournament state of its own, so a redraw can be repeated at will.
 */
#include "menus/tournament/TournamentMenu.h"

#include <algorithm>
#include <ranges>

#include "boot/GameManager.h"
#include "data/GlobalInfo.h"
#include "data/TournamentManager.h"
#include "data/config/ConfigDataManager.h"
#include "engine/anim/Portrait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/CanvasManager.h"
#include "menus/MenuActions.h"
#include "menus/tournament/TournamentCharacterItem.h"

namespace zen {
namespace {

// Counts how often the id occurs in the results after the first entry, which is skipped. An id
// found in entries 0, 1 and 2 has 2 wins, one found only in entry 0 has none.
int WinsOf(int id) {
  int wins = 0;
  for (const TournamentRoundResult& round : TournamentManager::I()->GetAllResult() | std::views::drop(1)) {
    wins += static_cast<int>(std::ranges::count(round.Data, id));
  }
  return wins;
}

}  // namespace

ZEN_REGISTER(TournamentMenu);

void TournamentMenu::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("FighterItems", FighterItems)("BackButton", BackButton)("NextButton", NextButton);
  fields("ClaimButton", ClaimButton)("QuitButton", QuitButton)("GoldCup", GoldCup);
  fields("ChampionBackgroundAvatar", ChampionBackgroundAvatar)("ChampionAvatar", ChampionAvatar);
}

// An item for each first-round slot of the bracket.
void TournamentMenu::Need(Needs& needs) {
  BaseUIMenu::Need(needs);
  needs.Entries("FighterItems", FighterItems, static_cast<std::size_t>(TournamentManager::MaxParticipation));
}

void TournamentMenu::Awake() {
  // The handlers capture this menu, so it must still exist when a button is clicked.
  BindButton(*NextButton, MenuSoundIndex::CLICK, [this] { OnNext(); });
  BindButton(*ClaimButton, MenuSoundIndex::CHOOSE, [this] { FinishTournament(); });
  BindButton(*QuitButton, MenuSoundIndex::CHOOSE, [this] { FinishTournament(); });
  BindButton(*BackButton, MenuSoundIndex::BACK, [this] { MoveOn(*this, GlobalInfo::UIMenuGameMode); });
}

// With an opponent left, Next and Back show; with a reward to claim, Claim and Back; otherwise
// Quit alone. Claim and Quit are therefore never active together.
void TournamentMenu::Init(const InitParams& /*params*/) {
  UpdateUI();
  const bool playing = TournamentManager::I()->GetOpponent().has_value();
  const bool won = !playing && TournamentManager::I()->CanClaimReward();
  NextButton->SetActive(playing);
  ClaimButton->SetActive(won);
  QuitButton->SetActive(!playing && !won);
  BackButton->SetActive(playing || won);
}

// Clicks the first running button in this order, and at most one. Next isn't in the list, so this
// never leads on to a match.
void TournamentMenu::HandleSafeChoice() {
  for (Button* button : {ClaimButton, QuitButton, BackButton}) {
    if (button->IsRunning()) return button->Click();
  }
}

void TournamentMenu::UpdateUI() {
  for (TournamentCharacterItem* item : FighterItems) item->ClearPath();
  const std::vector<int>& entrants = TournamentManager::I()->GetRoundFighters(0);
  // The shorter of the two lists sets the end; an item without an entrant stays cleared. Slot 0 is
  // drawn as the player's.
  for (std::size_t slot = 0; slot < std::min(FighterItems.size(), entrants.size()); ++slot) {
    TournamentCharacterItem& item = *FighterItems[slot];
    item.SetFighter(entrants.at(slot), slot == 0);
    item.WinCount = WinsOf(entrants.at(slot));
    item.UpdateUI();
  }
  ShowChampion();
}

void TournamentMenu::ShowChampion() {
  const int id = TournamentManager::I()->GetWinTournamentCharacter().at(0);
  const ConfigFighterRecord* const champion = ConfigDataManager::configFighter->GetRecord(id);
  GoldCup->color = champion ? GlobalInfo::I()->TournamentWinColor : GlobalInfo::I()->TournamentLoseColor;
  // No record for the winner's id means there is no champion to show: the cup gets the lose
  // colour, the avatar's parent is hidden, and nothing below may use the null record.
  ChampionBackgroundAvatar->Self().Parent()->SetActive(champion != nullptr);
  if (!champion) return;
  ChampionAvatar->SetSkin(champion->avatar);
  ChampionBackgroundAvatar->color = champion->BackgroundColor;
}

// Needs an opponent, since value() throws without one; Init shows Next only when there is one.
// Both fighters are set before the popup opens.
void TournamentMenu::OnNext() {
  GameManager::I()->P1FighterID.at(0) = TournamentManager::I()->GetPlayerIds().at(0);
  GameManager::I()->P2FighterID.at(0) = TournamentManager::I()->GetOpponent().value().at(0);
  CanvasManager::Open(GlobalInfo::UIPopupBooster);
}

void TournamentMenu::FinishTournament() {
  // ClaimReward is handed the way out. If it returns false, the menu leaves here at once.
  const auto leave = [this] { MoveOn(*this, GlobalInfo::UIMenuGameMode); };
  if (!TournamentManager::I()->ClaimReward(leave)) leave();
}

}  // namespace zen
