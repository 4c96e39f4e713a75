/*
 * Picks an image's sprite from the current time instead of counting frames, so slow frames don't
 * delay the animation. Each enabling draws a new random offset into the list.
 */
#include "framework/widgets/UISpriteAnimation.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"

namespace zen {
namespace {

constexpr float kShortestDelay = 0.01F;

}  // namespace

ZEN_REGISTER(UISpriteAnimation);

void UISpriteAnimation::Describe(Fields& fields) { fields("SpriteList", SpriteList)("SwapDelay", SwapDelay); }

void UISpriteAnimation::Need(Needs& needs) { needs.Component<Image>().Entries("SpriteList", SpriteList, 1); }

void UISpriteAnimation::Awake() {
  // `Update` divides by the delay, so a zero, negative or tiny one is replaced first.
  if (SwapDelay <= kShortestDelay) SwapDelay = kDefaultDelay;
  mUIImage = Self().Get<Image>();
  mUIImage->sprite = SpriteList.front();
}

void UISpriteAnimation::OnEnable() {
  mOffsetIndex = Random::Particles().Range(0, static_cast<int>(SpriteList.size()));
}

void UISpriteAnimation::Update() {
  if (SpriteList.empty()) return;
  // With three sprites, offset 1 and a delay of 0.1, a time of 0.52 gives 5 swaps and index (1 +
  // 5) % 3 = 0.
  const auto swaps = static_cast<std::size_t>(std::llrint(Time::Now() / SwapDelay));
  mUIImage->sprite = SpriteList[(mOffsetIndex + swaps) % SpriteList.size()];
}

}  // namespace zen
