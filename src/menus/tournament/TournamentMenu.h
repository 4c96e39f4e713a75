/*
 * Declares the bracket screen, whose references are filled through Describe and whose buttons Init
 * switches to suit the state of the tournament.
 */
#pragma once

#include <vector>

#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;
class Image;
class Portrait;
class TournamentCharacterItem;

/// The bracket of the running tournament.
class TournamentMenu final : public BaseUIMenu {
 public:
  void Describe(Fields& fields) override;
  void Need(Needs& needs) override;
  void Awake() override;
  void Init(const InitParams& params) override;
  void HandleSafeChoice() override;

 private:
  void UpdateUI();
  void ShowChampion();
  void OnNext();
  // Serves both Claim and Quit; whether a reward comes first is up to TournamentManager.
  void FinishTournament();

  /// By first-round slot.
  std::vector<Ref<TournamentCharacterItem>> FighterItems;
  Ref<Button> BackButton;
  Ref<Button> NextButton;
  Ref<Button> ClaimButton;
  Ref<Button> QuitButton;
  Ref<Image> GoldCup;
  Ref<Image> ChampionBackgroundAvatar;
  Ref<Portrait> ChampionAvatar;
};

}  // namespace zen
