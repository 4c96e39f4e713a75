#include "framework/ui/DamageNotice.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace zen::Quillon::UI {
namespace {

/// Unscaled, so that it also goes while the fight is paused.
constexpr double kShowing = 3;
constexpr Vec2 kSize{1100, 110};
/// Below the top bar, clear of the buttons along the foot of most screens.
constexpr float kLowered = 130;
constexpr Vec2 kShadowOffset{8, -8};
constexpr Color kInk = Color::Rgb(0x171226);
constexpr float kFontSize = 40;
constexpr Color kPanel = Color::Rgb(0x221b45);

}  // namespace

void DamageNotice::Awake() {
  Self().SetAnchors({{0.5F, 1}, {0.5F, 1}});
  Self().SetPivot({0.5F, 1});
  Self().SetSize(kSize);
  Self().SetAnchoredPosition({0, -kLowered});
  auto* const shadow = Object::Create("Shadow", &Self())->Add<Image>();
  shadow->Self().Stretch();
  shadow->Self().SetAnchoredPosition(kShadowOffset);
  shadow->color = kInk;
  auto* const panel = Object::Create("Panel", &Self())->Add<Image>();
  panel->Self().Stretch();
  panel->color = kPanel;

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
