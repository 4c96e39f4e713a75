#pragma once

#include <string>

#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;
class Label;

/// A title and a text, with either OK or No and Yes. Its parameters are the title, the text, the action for
/// OK or No and, to have the pair, the action for Yes. An action runs before the popup closes.
class MessagePopup : public BaseUIMenu {
 public:
  static void Show(std::string title, std::string text, Action onOk = nullptr);
  static void Ask(std::string title, std::string text, Action onNo, Action onYes);

  MessagePopup() : BaseUIMenu(eUILayer::Popup) {}

  void Describe(Fields& fields) override;
  void Awake() override;
  void Init(const InitParams& params) override;
  bool HasWayOut(const InitParams& params) const override;
  void HandleSafeChoice() override;

  void OnNo();
  void OnYes();

 protected:
  /// Takes the title, the text and both actions.
  void ShowMessage(const InitParams& params);

 private:
  void Answer(Action callback);

  /// Its parent is the title's frame.
  Ref<Label> PopupTitleText;
  Ref<Label> ContentText;
  Maybe<Ref<Button>> ButtonOk;
  Ref<Button> ButtonNo;
  Ref<Button> ButtonYes;
  Action mNoCallback;
  Action mYesCallback;
  int mShowings = 0;
};

}  // namespace zen
