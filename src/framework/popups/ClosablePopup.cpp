/*
 * Closing by button and by HandleSafeChoice both go through a click on BackButton, which Awake
 * ties to Pop, so the sound is played either way.
 */
#include "framework/popups/ClosablePopup.h"

#include "audio/AudioManager.h"
#include "engine/ui/Button.h"

namespace zen {

void ClosablePopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("BackButton", BackButton);
}

void ClosablePopup::Awake() { BackButton->onClick.Subscribe(this, &ClosablePopup::Pop); }

void ClosablePopup::Pop() {
  BaseUIMenu::Pop();
  AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
}

void ClosablePopup::HandleSafeChoice() { BackButton->Click(); }

}  // namespace zen
