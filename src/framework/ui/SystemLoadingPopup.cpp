/*
 * Builds a dark sheet with a waiting text over it, then on each update keeps itself in front and
 * moves the text on.
 */
#include "framework/ui/SystemLoadingPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace zen::Quillon::UI {
namespace {

constexpr Color kShade = Color::Black().WithAlpha(0.75F);
constexpr float kFontSize = 56;
/// One a second. The blanks keep the centred text from jumping.
constexpr std::array<std::string_view, 3> kTexts{"Loading.  ", "Loading.. ", "Loading..."};

}  // namespace

void SystemLoadingPopup::Awake() {
  auto* const background = Object::Create("Background", &Self())->Add<Image>();
  background->Self().Stretch();
  background->color = kShade;
  // Takes the presses, so that they don't reach the screens beneath.
  background->raycastTarget = true;

  mWaitText = Object::Create("WaitText", &Self())->Add<Label>();
  mWaitText->fontSize = kFontSize;
  mWaitText->SetText(kTexts.back());
}

void SystemLoadingPopup::Update() {
  // Siblings added since the last update would otherwise cover it.
  Self().SetAsLastSibling();
  // At 7.4 seconds, 7 % 3 picks the second text.
  mWaitText->SetText(kTexts[static_cast<std::size_t>(Time::UnscaledNow()) % kTexts.size()]);
}

}  // namespace zen::Quillon::UI
