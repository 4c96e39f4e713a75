#include "battle/tutorial/TutorialButton.h"
#include "battle/tutorial/TutorialCanvas.h"
#include "battle/tutorial/TutorialManager.h"
#include "data/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/CanvasManager.h"

namespace zen {
namespace {

using UIStep = TutorialManager::eTutorialUIStep;

/// One click of a menu tutorial.
struct UITutorialConfig {
  std::string_view Message;
  std::string_view ButtonName;
  /// The screen that the button is on.
  std::string_view File;
};

constexpr UITutorialConfig kReward[] = {
    {"You have some rewards! Come to get it!", "PromoBonusButton", "UI/MainMenu.yaml"}};
constexpr UITutorialConfig kCasino[] = {
    {"Let try your luck at Lucky Spin!", "CasinoButton", "UI/MainMenu.yaml"},
    {"Go go with free spin!", "FreeButton", "UI/CasinoMenu.yaml"}};
constexpr std::array<std::span<const UITutorialConfig>, IndexOf(UIStep::NUM)> mUIConfig{kReward, kCasino};

/// The part of a button's width and height that stays open.
constexpr float kWindowScale = 0.48F;

TutorialButton* FindButton(std::string_view name) {
  for (TutorialButton* button : CanvasManager::UICanvas()->Self().GetAllInChildren<TutorialButton>()) {
    if (button->Self().name == name && button->IsPressable()) return button;
  }
  return nullptr;
}

/// A button of that name that nothing marks for a lesson: the template has lost its mark.
bool IsUnmarked(std::string_view name) {
  return std::ranges::any_of(CanvasManager::UICanvas()->Self().GetAllInChildren<Button>(),
                             [name](Button* button) {
                               return button->Self().name == name && !button->Self().Get<TutorialButton>();
                             });
}

}  // namespace

void TutorialManager::StartDueUITutorial() {
  const GameData& profile = *GameData::I();
  const bool hasFought = profile.IsFightTutorialCompleted(static_cast<int>(eFightTutorialGroup::Stage1));
  if (profile.IsDoneTutorial() || !hasFought) return;
  for (const UIStep step : {UIStep::Reward, UIStep::Casino}) {
    if (!profile.IsUITutorialCompleted(static_cast<int>(step))) return StartUITutorial(step);
  }
}

void TutorialManager::StartUITutorial(eTutorialUIStep step) {
  if (mTutorialCanvas && !std::exchange(OnTutorial, true)) StartRoutine(CRStartUITutorial(step));
}

Routine TutorialManager::CRStartUITutorial(eTutorialUIStep step) {
  // At once, so that no tap leads away from the button in the frame between.
  Canvas().ShowTutorial();
  co_await NextFrame();
  CanvasManager::PopAllLayer(eUILayer::Popup);
  mTutorialUIStep = step;
  Canvas().ShowFadeBG();

  const std::span clicks = mUIConfig.at(IndexOf(step));
  for (mTutorialUISubStep = 0; mTutorialUISubStep < clicks.size(); ++mTutorialUISubStep) {
    const UITutorialConfig& click = clicks[mTutorialUISubStep];
    const Ref<TutorialButton> button = FindButton(click.ButtonName);
    if (!button) {
      if (IsUnmarked(click.ButtonName)) {
        Log::Error("{}: {} has no TutorialButton, so the lesson that points at it is skipped", click.File,
                   click.ButtonName);
      } else {
        // Its screen wasn't opened, because its template can't be built, which the loader has named.
        Log::Warning("[TutorialManager] There is no button '{}' to point at, so this tutorial is skipped",
                     click.ButtonName);
      }
      co_return EndUITutorial(/*skipped=*/true);
    }
    Canvas().SetMessage(click.Message);
    Canvas().SetMask(button->Self(), button->Self(), eTutorialInputType::Touch, kWindowScale);
    button->StartTutorial();
    while (!button->Clicked) {
      // The back key still works: it may close the button's screen, or ask a question over it.
      if (!button->IsPressable()) co_return SkipTutorial();
      Canvas().Suspend(CanvasManager::IsPopupShown());
      co_await NextFrame();
    }
  }
  EndUITutorial(/*skipped=*/false);
}

void TutorialManager::EndUITutorial(bool skipped) {
  StopAllRoutines();
  OnTutorial = false;
  Canvas().HideTutorial();
  GameData::I()->CompleteTutorial(static_cast<int>(std::exchange(mTutorialUIStep, UIStep::None)), skipped);
}

}  // namespace zen
