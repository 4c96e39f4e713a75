#pragma once

#include <string>

#include "framework/popups/ClosablePopup.h"

namespace zen {

class Button;

/// Holds the `SettingSwitches`, and whichever links this build has an address for.
class SettingPopup final : public ClosablePopup {
 public:
  static void OpenFanpage();
  static void OpenPolicy();
  static void OpenTermOfUse();
  static void OpenMailToFeedback();

  void Describe(Fields& fields) override;
  void Awake() override;

 private:
  void BindLink(Button& button, const std::string& address, void (*open)());

  /// The foot of the window, which is cut off when it holds no link.
  Ref<Object> Links;
  Ref<Button> FanpageButton;
  Ref<Button> PrivatePolicyButton;
  Ref<Button> TermButton;
  Ref<Button> FeedbackButton;
  // Should a template have these, they never reach a player.
  Maybe<Ref<Object>> CheatUnlockAll;
  Maybe<Ref<Object>> CheatMoney;
};

}  // namespace zen
