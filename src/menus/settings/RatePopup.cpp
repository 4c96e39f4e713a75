#include "menus/settings/RatePopup.h"

#include "data/GameData.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "menus/MenuActions.h"
#include "services/Settings.h"

namespace zen {

ZEN_REGISTER(RatePopup);

bool RatePopup::HasStore() { return !Settings::Current().storeUrl.empty(); }

void RatePopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("ButtonNo", ButtonNo)("ButtonYes", ButtonYes);
}

void RatePopup::Awake() {
  ButtonNo->onClick.Subscribe(this, &RatePopup::Pop);
  BindButton(*ButtonYes, MenuSoundIndex::CLICK, [this] { RateGame(); });
  ButtonYes->SetActive(HasStore());
}

void RatePopup::Pop() {
  AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
  BaseUIMenu::Pop();
}

void RatePopup::HandleSafeChoice() { ButtonNo->Click(); }

void RatePopup::RateGame() {
  GameData::I()->SetRateStatus(true);
  BaseUIMenu::Pop();
  Device& device = Device::Current();
  device.OpenUrl(Settings::Current().storeUrl + device.Info().appIdentifier);
}

}  // namespace zen
