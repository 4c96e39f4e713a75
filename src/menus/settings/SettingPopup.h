#pragma once

#include <array>
#include <string>

#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;

/// The switches for sound, music and vibration, and whichever links this build has an address for.
class SettingPopup final : public BaseUIMenu {
 public:
  static void OpenFanpage();
  static void OpenPolicy();
  static void OpenTermOfUse();
  static void OpenMailToFeedback();

  SettingPopup() : BaseUIMenu(eUILayer::Popup) {}

  void Describe(Fields& fields) override;
  void Awake() override;
  void Init(const InitParams& params) override;
  void Pop() override;
  void HandleSafeChoice() override;

 private:
  /// The button shown while the setting is on, and the one shown while it is off.
  using Switch = std::array<Ref<Button>, 2>;

  void BindSwitch(const Switch& buttons, void (*toggle)());
  void BindLink(Button& button, const std::string& address, void (*open)());
  void ShowSwitches() const;

  Ref<Button> BackButton;
  Switch SoundButton;
  Switch MusicButton;
  Switch VibrationButton;
  /// The foot of the window, which is cut off when it holds no link.
  Ref<Object> Links;
  Ref<Button> FanpageButton;
  Ref<Button> PrivatePolicyButton;
  Ref<Button> TermButton;
  Ref<Button> FeedbackButton;
  // Should a template have these, they never reach a player.
  Ref<Object> CheatUnlockAll;
  Ref<Object> CheatMoney;
};

}  // namespace zen
