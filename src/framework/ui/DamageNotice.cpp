#include "framework/ui/DamageNotice.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace zen::Quillon::UI {
namespace {

/// Unscaled, so that it also goes while the fight is paused.
constexpr double kShowing = 3;
constexpr Vec2 kSize{1100, 110};
constexpr float kRaised = 140;
constexpr float kFontSize = 40;
constexpr Color kPanel = Color::Rgb(0x221b45).WithAlpha(0.92F);

}  // namespace

void DamageNotice::Awake() {
  Self().SetAnchors({{0.5F, 0}, {0.5F, 0}});
  Self().SetPivot({0.5F, 0});
  Self().SetSize(kSize);
  Self().SetAnchoredPosition({0, kRaised});
  Self().Add<Image>()->color = kPanel;

  auto* const text = Object::Create("Text", &Self())->Add<Label>();
  text->Self().Stretch();
  text->font = Typeface::Body;
  text->fontSize = kFontSize;
  text->SetText(kText);
}

void DamageNotice::Update() {
  Self().SetAsLastSibling();
  if (Time::UnscaledNow() >= mHideAt) SetActive(false);
}

void DamageNotice::Show() {
  mHideAt = Time::UnscaledNow() + kShowing;
  SetActive(true);
}

}  // namespace zen::Quillon::UI
