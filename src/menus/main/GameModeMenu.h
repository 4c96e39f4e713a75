#pragma once

#include <array>
#include <map>
#include <vector>

#include "data/GameEnums.h"
#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;
class Image;
class Label;
class Sprite;

/// Picks a mode and its difficulty. Neither reaches the game data until the player goes on.
class GameModeMenu final : public BaseUIMenu {
 public:
  void Describe(Fields& fields) override;
  void Need(Needs& needs) override;
  void Awake() override;
  void Init(const InitParams& params) override;
  void HandleSafeChoice() override;

 private:
  /// In the order of the buttons.
  static constexpr std::array mAvailableMode{GameMode::STORY, GameMode::VERSUS, GameMode::TOURNAMENT,
                                             GameMode::SURVIVAL, GameMode::TRAINING};

  void OnSelectMode(GameMode newMode);
  void OnSelectDifficult(GameDifficult difficulty);
  void ShowReward(GameDifficult difficulty);
  void OnDifficultClicked();
  void OnNext();

  std::vector<Ref<Button>> ModeButton;
  std::vector<Ref<Label>> ModeButtonText;
  Ref<Button> DifficultButton;
  Ref<Label> ModeName;
  Ref<Label> DifficultButtonText;
  Ref<Label> ModeDescription;
  /// Holds the two below, and their caption.
  Ref<Object> ModeReward;
  Ref<Label> ModeRewardText;
  Ref<Image> ModeRewardImage;
  Ref<Button> BackButton;
  Ref<Button> NextButton;
  // Normal, then selected.
  std::array<const Sprite*, 2> GameModeButtonSprite{};
  std::array<Color, 2> GameModeTextColor;
  std::array<Color, 2> GameModeArtTint;

  GameMode mCurrentGameMode = GameMode::STORY;
  std::map<GameMode, GameDifficult> mCurrentDifficult;
};

}  // namespace zen
