/*
 * Lets the player pick a game mode and its difficulty, and shows the mode's description and
 * reward. Awake copies the saved mode and difficulties into members, and presses change those
 * copies until OnNext writes them to GameData, so going back leaves the saved choice alone.
 * OnSelectMode redraws the cards and passes on to OnSelectDifficult, which shows the reward and
 * stores the difficulty. A mode whose table is missing keeps its card, but Next is disabled for
 * it.
 */
#include "menus/main/GameModeMenu.h"

#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/Material.h"
#include "data/TournamentManager.h"
#include "data/config/ConfigRewards.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/popups/MessagePopup.h"
#include "menus/MenuActions.h"

namespace zen {
namespace {

bool IsTournamentRunning(GameMode mode) {
  return mode == GameMode::TOURNAMENT && TournamentManager::I()->IsInTournament();
}

constexpr const char* kUnavailableText =
    "This mode can't be played, because some of the game's files are damaged. Please pick another mode.";

/// A mode whose table can't be read is unavailable.
bool IsAvailable(GameMode mode) { return GlobalInfo::I()->FindConfigGameMode(mode) != nullptr; }

// A tournament in progress skips the fighter choice and goes straight to its own screen.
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

void GameModeMenu::Need(Needs& needs) {
  BaseUIMenu::Need(needs);
  // A card and its caption for every mode, so that none can't be chosen.
  needs.Entries("ModeButton", ModeButton, mAvailableMode.size())
      .Entries("ModeButtonText", ModeButtonText, mAvailableMode.size());
  // Without one, the cards lie one over another, where only the top one can be pressed.
  needs.HolderCarries<Layout>("ModeButton",
                              !ModeButton.empty() && ModeButton[0] ? &ModeButton[0]->Self() : nullptr, "row",
                              "the cards");
}

void GameModeMenu::Awake() {
  mCurrentGameMode = GameData::I()->CurrentGameMode();
  for (const GameMode mode : mAvailableMode) mCurrentDifficult[mode] = GameData::I()->GetDifficulty(mode);

  for (std::size_t i = 0; i < ModeButton.size(); ++i) {
    // Cards beyond the list of modes are hidden and stay unbound, so a template may carry spare
    // ones.
    ModeButton[i]->SetActive(i < mAvailableMode.size());
    if (i >= mAvailableMode.size()) continue;
    ModeButtonText[i]->SetText(EnumName(mAvailableMode[i]));
    BindButton(*ModeButton[i], MenuSoundIndex::CHOOSE, [this, i] {
      // The press still works on an unavailable mode, so that the player learns why it can't be
      // chosen; the current selection stays.
      if (!IsAvailable(mAvailableMode[i])) return MessagePopup::Show("Unavailable", kUnavailableText);
      OnSelectMode(mAvailableMode[i]);
    });
  }
  BindButton(*DifficultButton, MenuSoundIndex::CHOOSE, [this] { OnDifficultClicked(); });
  BindButton(*NextButton, MenuSoundIndex::CLICK, [this] { OnNext(); });
  BindButton(*BackButton, MenuSoundIndex::BACK, [this] { MoveOn(*this, GlobalInfo::UIMenuMain); });
}

void GameModeMenu::Init(const InitParams& /*params*/) {
  if (!IsAvailable(mCurrentGameMode)) {
    const auto available = std::ranges::find_if(mAvailableMode, IsAvailable);
    // The first available mode takes the place of one that can't be played. If there is none, the
    // mode is kept, and OnSelectMode shows the explanation with Next disabled.
    if (available != mAvailableMode.end()) mCurrentGameMode = *available;
  }
  OnSelectMode(mCurrentGameMode);
}

void GameModeMenu::HandleSafeChoice() { BackButton->Click(); }

void GameModeMenu::OnSelectMode(GameMode newMode) {
  for (std::size_t i = 0; i < std::min(ModeButton.size(), mAvailableMode.size()); ++i) {
    const bool selected = mAvailableMode[i] == newMode;
    Object& card = ModeButton[i]->Self();
    // The selected card can't be pressed again. In the lines below the same bool picks the entry
    // for the look: false for an unselected card, true for the selected one.
    ModeButton[i]->interactable = !selected;
    ModeButtonText[i]->color = GameModeTextColor[selected];
    // The card's face is its backing, which a card can be shown without.
    if (const Ref<Image> face = card.Get<Image>()) {
      face->sprite = GameModeButtonSprite[selected];
      (IsAvailable(mAvailableMode[i]) ? Material{} : GlobalInfo::I()->GreyMaterial).ApplyTo(*face);
    }
    if (const Ref<CanvasGroup> art = card.GetInChildren<CanvasGroup>()) art->tint = GameModeArtTint[selected];
  }
  // Must precede OnSelectDifficult, which uses the current mode to show the button, find the
  // reward and store the difficulty. Set later, the new mode's difficulty would be filed under the
  // old one.
  mCurrentGameMode = newMode;
  OnSelectDifficult(mCurrentDifficult[newMode]);
  ModeName->Format("{} MODE", EnumName(newMode));
  const ConfigGameMode* const sheet = GlobalInfo::I()->FindConfigGameMode(newMode);
  ModeDescription->SetText(sheet ? sheet->Description : kUnavailableText);
  NextButton->interactable = sheet != nullptr;
}

void GameModeMenu::OnSelectDifficult(GameDifficult difficulty) {
  // Training and story hide the button, though their difficulty is still kept and used to look up
  // the reward.
  DifficultButton->SetActive(mCurrentGameMode != GameMode::TRAINING && mCurrentGameMode != GameMode::STORY);
  DifficultButtonText->Format("DIFFICULTY: {}", EnumName(difficulty));
  ShowReward(difficulty);
  mCurrentDifficult[mCurrentGameMode] = difficulty;
}

void GameModeMenu::ShowReward(GameDifficult difficulty) {
  const ConfigGameMode* const sheet = GlobalInfo::I()->FindConfigGameMode(mCurrentGameMode);
  ModeReward->SetActive(sheet && !sheet->Rewards.empty());
  // A missing table or an empty reward list stops here with the reward hidden, so RewardFor isn't
  // asked of either.
  if (!sheet || sheet->Rewards.empty()) return;

  const RewardData& reward = sheet->RewardFor(difficulty);
  const bool varies = mCurrentGameMode == GameMode::SURVIVAL || mCurrentGameMode == GameMode::STORY;
  ModeRewardText->Format("x{}", varies ? "???" : std::to_string(reward.CurrentAmount()));
  ModeRewardImage->SetActive(reward.IsCurrency());
  // Only currencies have their icon looked up here; for other rewards the image is hidden and
  // keeps its old sprite.
  if (reward.IsCurrency()) ModeRewardImage->sprite = GlobalInfo::I()->RewardIcon.at(IndexOf(reward._Type));
}

void GameModeMenu::OnDifficultClicked() {
  // During a tournament a press only asks whether to quit, and the difficulty stays as it is.
  if (IsTournamentRunning(mCurrentGameMode)) {
    MessagePopup::Ask("Quit Tournament",
                      "You have to quit Tournament to change difficulty. Are you sure you want to do it?",
                      nullptr, [] { TournamentManager::I()->ClaimReward(); });
    return;
  }
  // Steps to the next difficulty and wraps at NUM. If NUM had index 3, index 2 would give (2 + 1)
  // % 3 = 0, the first again.
  const std::size_t next = (IndexOf(mCurrentDifficult[mCurrentGameMode]) + 1) % IndexOf(GameDifficult::NUM);
  OnSelectDifficult(static_cast<GameDifficult>(next));
}

void GameModeMenu::OnNext() {
  // Saved before moving on, because the fighter menu reads the mode from GameData when it decides
  // on trials, boosters and the button's text.
  GameData::I()->SetCurrentGameMode(mCurrentGameMode);
  // Writes the difficulty of every mode held, so a change made to one mode before switching to
  // another is kept too.
  for (const auto& [mode, difficulty] : mCurrentDifficult) GameData::I()->SetDifficulty(mode, difficulty);
  MoveOn(*this, ScreenAfter(mCurrentGameMode));
}

}  // namespace zen
