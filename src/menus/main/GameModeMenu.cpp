#include "menus/main/GameModeMenu.h"

#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/TournamentManager.h"
#include "data/config/ConfigRewards.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/popups/MessagePopup.h"
#include "menus/MenuActions.h"

namespace zen {
namespace {

bool IsTournamentRunning(GameMode mode) {
  return mode == GameMode::TOURNAMENT && TournamentManager::I()->IsInTournament();
}

const char* ScreenAfter(GameMode mode) {
  if (IsTournamentRunning(mode)) return GlobalInfo::UIMenuTournament;
  return mode == GameMode::STORY ? GlobalInfo::UIMenuStoryMode : GlobalInfo::UIMenuChooseFighter;
}

}  // namespace

ZEN_REGISTER(GameModeMenu);

void GameModeMenu::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("ModeButton", ModeButton)("ModeButtonText", ModeButtonText);
  fields("DifficultButton", DifficultButton)("DifficultButtonText", DifficultButtonText);
  fields("ModeName", ModeName)("ModeDescription", ModeDescription);
  fields("ModeReward", ModeReward)("ModeRewardText", ModeRewardText);
  fields("ModeRewardImage", ModeRewardImage);
  fields("BackButton", BackButton)("NextButton", NextButton);
  fields("GameModeButtonSprite", GameModeButtonSprite)("GameModeTextColor", GameModeTextColor);
  fields("GameModeArtTint", GameModeArtTint);
}

void GameModeMenu::Awake() {
  mCurrentGameMode = GameData::I()->CurrentGameMode();
  for (const GameMode mode : mAvailableMode) mCurrentDifficult[mode] = GameData::I()->GetDifficulty(mode);

  for (std::size_t i = 0; i < ModeButton.size(); ++i) {
    ModeButton[i]->SetActive(i < mAvailableMode.size());
    if (i >= mAvailableMode.size()) continue;
    ModeButtonText.at(i)->SetText(EnumName(mAvailableMode[i]));
    BindButton(*ModeButton[i], MenuSoundIndex::CHOOSE, [this, i] { OnSelectMode(mAvailableMode[i]); });
  }
  BindButton(*DifficultButton, MenuSoundIndex::CHOOSE, [this] { OnDifficultClicked(); });
  BindButton(*NextButton, MenuSoundIndex::CLICK, [this] { OnNext(); });
  BindButton(*BackButton, MenuSoundIndex::BACK, [this] { MoveOn(*this, GlobalInfo::UIMenuMain); });
}

void GameModeMenu::Init(const InitParams& /*params*/) { OnSelectMode(mCurrentGameMode); }

void GameModeMenu::HandleSafeChoice() { BackButton->Click(); }

void GameModeMenu::OnSelectMode(GameMode newMode) {
  for (std::size_t i = 0; i < std::min(ModeButton.size(), mAvailableMode.size()); ++i) {
    const bool selected = mAvailableMode[i] == newMode;
    Object& card = ModeButton[i]->Self();
    ModeButton[i]->interactable = !selected;
    ModeButtonText[i]->color = GameModeTextColor[selected];
    if (auto* face = card.Get<Image>()) face->sprite = GameModeButtonSprite[selected];
    if (auto* art = card.GetInChildren<CanvasGroup>()) art->tint = GameModeArtTint[selected];
  }
  mCurrentGameMode = newMode;
  OnSelectDifficult(mCurrentDifficult[newMode]);
  ModeName->Format("{} MODE", EnumName(newMode));
  ModeDescription->SetText(GlobalInfo::I()->GetConfigGameMode(newMode).Description);
}

void GameModeMenu::OnSelectDifficult(GameDifficult difficulty) {
  DifficultButton->SetActive(mCurrentGameMode != GameMode::TRAINING && mCurrentGameMode != GameMode::STORY);
  DifficultButtonText->Format("DIFFICULTY: {}", EnumName(difficulty));
  ShowReward(difficulty);
  mCurrentDifficult[mCurrentGameMode] = difficulty;
}

void GameModeMenu::ShowReward(GameDifficult difficulty) {
  const std::vector<RewardData>& rewards = GlobalInfo::I()->GetConfigGameMode(mCurrentGameMode).Rewards;
  ModeReward->SetActive(!rewards.empty());
  if (rewards.empty()) return;

  const RewardData& reward = GlobalInfo::I()->GetConfigGameMode(mCurrentGameMode).RewardFor(difficulty);
  const bool varies = mCurrentGameMode == GameMode::SURVIVAL || mCurrentGameMode == GameMode::STORY;
  ModeRewardText->Format("x{}", varies ? "???" : std::to_string(reward.CurrentAmount()));
  ModeRewardImage->SetActive(reward.IsCurrency());
  if (reward.IsCurrency()) ModeRewardImage->sprite = GlobalInfo::I()->RewardIcon.at(IndexOf(reward._Type));
}

void GameModeMenu::OnDifficultClicked() {
  if (IsTournamentRunning(mCurrentGameMode)) {
    MessagePopup::Ask("Quit Tournament",
                      "You have to quit Tournament to change difficulty. Are you sure you want to do it?",
                      nullptr, [] { TournamentManager::I()->ClaimReward(); });
    return;
  }
  const std::size_t next = (IndexOf(mCurrentDifficult[mCurrentGameMode]) + 1) % IndexOf(GameDifficult::NUM);
  OnSelectDifficult(static_cast<GameDifficult>(next));
}

void GameModeMenu::OnNext() {
  GameData::I()->SetCurrentGameMode(mCurrentGameMode);
  for (const auto& [mode, difficulty] : mCurrentDifficult) GameData::I()->SetDifficulty(mode, difficulty);
  MoveOn(*this, ScreenAfter(mCurrentGameMode));
}

}  // namespace zen
