/*
 * Latches the first click on the Button of its own object in Clicked, which nothing here resets,
 * and tells whether that button can be pressed.
 */
#include "battle/tutorial/TutorialButton.h"

#include "engine/ui/Button.h"

namespace zen {

ZEN_REGISTER(TutorialButton);

void TutorialButton::Need(Needs& needs) { needs.Component<Button>(); }

void TutorialButton::StartTutorial() {
  Self().Get<Button>()->onClick.Subscribe(this, [this] { Clicked = true; });
}

bool TutorialButton::IsPressable() const {
  const Ref<Button> button = Self().Get<Button>();
  return button && button->IsRunning() && button->interactable;
}

}  // namespace zen
