/*
 * Shows one popup either as a plain message or as a question, depending on how many parameters it
 * is opened with. Init fills in the texts and callbacks and picks the buttons, and a click then
 * reaches Answer through OnNo or OnYes. The same popup can be shown again while its own callback
 * runs, which is why the showings are counted.
 */
#include "framework/popups/MessagePopup.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "data/GlobalInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/ui/CanvasManager.h"

namespace zen {
namespace {

// Positions in the parameter list, so they must keep the order in which Show and Ask pass them.
enum Param : std::size_t { kTitle, kText, kOnNo, kOnYes };

/// Leaves out the bytes that continue a UTF-8 character.
auto CountCharacters(std::string_view text) {
  // Continuation bytes start with the bits 10. The two bytes C3 A9 make one character: C3 is
  // counted and A9 is not.
  return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace

ZEN_REGISTER(MessagePopup);

void MessagePopup::Show(std::string title, std::string text, Action onOk) {
  CanvasManager::Open(GlobalInfo::UIPopupMessage, {std::move(title), std::move(text), std::move(onOk)});
}

void MessagePopup::Ask(std::string title, std::string text, Action onNo, Action onYes) {
  CanvasManager::Open(GlobalInfo::UIPopupMessage,
                      {std::move(title), std::move(text), std::move(onNo), std::move(onYes)});
}

void MessagePopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("PopupTitleText", PopupTitleText)("ContentText", ContentText);
  fields("ButtonOk", ButtonOk)("ButtonNo", ButtonNo)("ButtonYes", ButtonYes);
}

void MessagePopup::Awake() {
  // OK shares OnNo, because the action of a plain message is stored in the place of the one for
  // No.
  ButtonOk.IfSet([this](Button& ok) { ok.onClick.Subscribe(this, &MessagePopup::OnNo); });
  ButtonNo->onClick.Subscribe(this, &MessagePopup::OnNo);
  ButtonYes->onClick.Subscribe(this, &MessagePopup::OnYes);
}

void MessagePopup::Init(const InitParams& params) {
  if (params.Size() <= kOnNo) Log::Error("[MessagePopup] Not enough params");
  ShowMessage(params);
  // The number of parameters decides, not the action itself, so Ask with an empty onYes still
  // shows both buttons.
  const bool isQuestion = params.Size() > kOnYes;
  ButtonOk.IfSet([isQuestion](Button& ok) { ok.SetActive(!isQuestion); });
  ButtonNo->SetActive(isQuestion);
  ButtonYes->SetActive(isQuestion);
}

bool MessagePopup::HasWayOut(const InitParams& params) const {
  // ButtonOk is optional, so a layout without it can ask questions but can't close a plain
  // message.
  return params.Size() > kOnYes ? ButtonNo && ButtonYes : ButtonOk != nullptr;
}

void MessagePopup::ShowMessage(const InitParams& params) {
  ++mShowings;
  const auto title = params.Get<std::string>(kTitle);
  PopupTitleText->SetText(title);
  // A title of one character or none hides the whole frame, not just the label.
  PopupTitleText->Self().Parent()->SetActive(CountCharacters(title) > 1);
  ContentText->SetText(params.Get<std::string>(kText));
  mNoCallback = params.Callback(kOnNo);
  mYesCallback = params.Callback(kOnYes);
}

void MessagePopup::HandleSafeChoice() { ButtonNo->Click(); }

void MessagePopup::OnNo() {
  AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
  Answer(mNoCallback);
}

void MessagePopup::OnYes() {
  AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
  Answer(mYesCallback);
}

void MessagePopup::Answer(Action callback) {
  // Cleared before the callback runs, because the callback may show a new message here, whose
  // actions would be lost if this came later. `callback` is a copy and isn't affected.
  mNoCallback = mYesCallback = nullptr;
  // If this is showing 1 and the callback opens another message in this popup, the count becomes 2
  // and the popup stays open.
  const int showing = mShowings;
  Guard("Answer", [&] { RunIfSet(std::move(callback)); });
  // The callback may have closed this popup and reused it for a message that hasn't been read yet.
  if (mShowings == showing) Pop();
}

}  // namespace zen
