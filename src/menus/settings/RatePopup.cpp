/*
 * Asks for a rating, or merely thanks the player, depending on whether a store address is
 * configured. Awake settles this once by hiding the yes button and changing the texts. Declining
 * leaves through Pop, accepting through RateGame.
 */
#include "menus/settings/RatePopup.h"

#include "data/GameData.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menus/MenuActions.h"
#include "services/Settings.h"

namespace zen {

ZEN_REGISTER(RatePopup);

void RatePopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("ButtonNo", ButtonNo)("ButtonYes", ButtonYes);
  fields("TitleText", TitleText)("ContentText", ContentText)("ButtonNoText", ButtonNoText);
}

void RatePopup::Awake() {
  ButtonNo->onClick.Subscribe(this, &RatePopup::Pop);
  BindButton(*ButtonYes, MenuSoundIndex::CLICK, [this] { RateGame(); });
  if (!Settings::Current().storeUrl.empty()) return;
  ButtonYes->SetActive(false);
  TitleText->SetText("THANK YOU");
  ContentText->SetText("Enjoying Zentrova? Tell a friend about it!");
  ButtonNoText->SetText("OK");
}

void RatePopup::Pop() {
  AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
  BaseUIMenu::Pop();
}

void RatePopup::HandleSafeChoice() { ButtonNo->Click(); }

void RatePopup::RateGame() {
  GameData::I()->SetRateStatus(true);
  // Calls the base directly, because this class's own Pop would add the back sound to the click.
  BaseUIMenu::Pop();
  Device& device = Device::Current();
  // The configured address is a prefix that the app identifier completes.
  device.OpenUrl(Settings::Current().storeUrl + device.Info().appIdentifier);
}

}  // namespace zen
