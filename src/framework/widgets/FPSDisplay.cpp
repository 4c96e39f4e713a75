/*
 * Builds a canvas and label on waking and writes a smoothed frame time to the label on each
 * update. The average starts at 0 and climbs to the real value over the first frames.
 */
#include "framework/widgets/FPSDisplay.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace zen {
namespace {

constexpr float kSmoothing = 0.1F;
constexpr float kLinesPerScreen = 40;

}  // namespace

ZEN_REGISTER(FPSDisplay);

void FPSDisplay::Awake() {
  auto* const canvas = Object::Create("FPSCanvas", &Self())->Add<Canvas>();
  canvas->matchWidthOrHeight = 1;
  Object* const line = Object::Create("FPS", &canvas->Self());
  line->Stretch();
  mLabel = line->Add<Label>();
  mLabel->font = Typeface::Body;
  mLabel->fontSize = canvas->referenceResolution.y / kLinesPerScreen;
  mLabel->align = TextAlign::Left;
  mLabel->verticalAlign = VerticalAlign::Top;
}

void FPSDisplay::Update() {
  // Each frame moves the average a tenth of the way: from 20 ms, a frame of 30 ms gives 21 ms,
  // shown as 48 fps.
  deltaTime = Lerp(deltaTime, Time::UnscaledDelta(), kSmoothing);
  if (deltaTime > 0) mLabel->Format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime);
}

}  // namespace zen
