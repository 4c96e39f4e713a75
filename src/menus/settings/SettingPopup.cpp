/*
 * Fills the settings window's foot with links and opens them through the device. Awake passes each
 * button, its configured address and a static opener to BindLink, which hides the button if the
 * address is empty. A press runs the opener after a short delay, and the opener reads the address
 * from the settings again.
 */
#include "menus/settings/SettingPopup.h"

#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "menus/MenuActions.h"
#include "menus/settings/FeedbackMail.h"
#include "services/Settings.h"

namespace zen {
namespace {

/// Lets the click be heard before another program comes to the front.
constexpr float kLinkDelay = 0.33F;

}  // namespace

ZEN_REGISTER(SettingPopup);

void SettingPopup::OpenFanpage() { Device::Current().OpenUrl(Settings::Current().fanPageUrl); }

void SettingPopup::OpenPolicy() { Device::Current().OpenUrl(Settings::Current().policyUrl); }

void SettingPopup::OpenTermOfUse() { Device::Current().OpenUrl(Settings::Current().termsUrl); }

void SettingPopup::OpenMailToFeedback() {
  Device& device = Device::Current();
  device.OpenUrl(FeedbackMailLink(Settings::Current().supportMail, device.Info()));
}

void SettingPopup::Describe(Fields& fields) {
  ClosablePopup::Describe(fields);
  fields("Links", Links);
  fields("FanpageButton", FanpageButton);
  fields("PrivatePolicyButton", PrivatePolicyButton)("TermButton", TermButton);
  fields("FeedbackButton", FeedbackButton);
  fields("CheatUnlockAll", CheatUnlockAll)("CheatMoney", CheatMoney);
}

void SettingPopup::Awake() {
  ClosablePopup::Awake();

  const Settings& settings = Settings::Current();
  BindLink(*FanpageButton, settings.fanPageUrl, OpenFanpage);
  BindLink(*PrivatePolicyButton, settings.policyUrl, OpenPolicy);
  BindLink(*TermButton, settings.termsUrl, OpenTermOfUse);
  BindLink(*FeedbackButton, settings.supportMail, OpenMailToFeedback);
  // Has to follow the BindLink calls, since they decide which buttons are left to find. With none,
  // the window loses the height of the foot: 600 with a foot of 100 becomes 500.
  if (!Links->GetInChildren<Button>()) Self().SetSize(Self().Size() - Vec2(0, Links->Size().y));

  Destroy(CheatUnlockAll.Get());
  Destroy(CheatMoney.Get());
}

// The address only decides whether the button shows. It isn't captured, so the reference needn't
// outlive this call.
void SettingPopup::BindLink(Button& button, const std::string& address, void (*open)()) {
  button.SetActive(!address.empty());
  BindButton(button, MenuSoundIndex::CLICK, [this, open] { Invoke(kLinkDelay, open); });
}

}  // namespace zen
