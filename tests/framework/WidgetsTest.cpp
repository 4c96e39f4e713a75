/*
 * Builds one UI object per test from a YAML string with Show, lets time pass through Seconds or
 * Frames, and then reads the object's scale, its sprite or the calls it caused. Pointer input goes
 * straight to Input where a press must be held, and through Tap where a short touch is enough.
 * Each test makes its own object, so none relies on another's result.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/device/HeadlessDevice.h"
#include "support/CanvasTest.h"

namespace zen {
namespace {

using WidgetsTest = CanvasTest;

TEST_F(WidgetsTest, AHeldButtonGrowsWhileTheFingerIsOnItAndRepeatsItsClick) {
  Object& object =
      Show("{size: 200, scale: 0.5, Button: {}, HoldToScaleButton: {}, HoldToTriggerButton: {}}");
  int clicks = 0;
  object.Get<Button>()->onClick.Subscribe(nullptr, [&] { ++clicks; });
  // The object starts at 0.5, and the pressed scale is 1.2 itself, not 1.2 times 0.5.
  Input::PointerDown(0, kCentre);
  Seconds(0.5F);
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(object.Scale(), Vec2(1.2F));
  Input::PointerMove(0, {});
  Frames();
  EXPECT_EQ(object.Scale(), Vec2(0.5F));
  Input::PointerUp(0, {});

  object.Get<Button>()->interactable = false;
  Input::PointerDown(0, kCentre);
  Seconds(0.5F);
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(object.Scale(), Vec2(0.5F));
}

TEST_F(WidgetsTest, OnlyTheLinkInATextOpens) {
  // The service owns the device; this raw pointer only reads openedUrls and is dead once
  // Provide(nullptr) has run.
  auto* const device = new HeadlessDevice({});
  Service<Device>::Provide(std::unique_ptr<Device>(device));
  Show(
      R"({size: [900, 200], TextHyperlink: {}, Label: {text: 'MMMMMMMM<link="https://a.test">MMMMMMMM</link>'}})");
  Tap(kCentre - Vec2{60, 0});
  Tap(kCentre + Vec2{60, 0});
  EXPECT_THAT(device->openedUrls, testing::ElementsAre("https://a.test"));
  Service<Device>::Provide(nullptr);
}

TEST_F(WidgetsTest, ABadgePulsesAndStartsOverWhenShownAgain) {
  Object& badge = Show("NotificationEffect: {}");
  Seconds(2.4F);
  EXPECT_NEAR(badge.Scale().x, 1.2, 0.01);
  badge.SetActive(false);
  badge.SetActive(true);
  Frames();
  EXPECT_NEAR(badge.Scale().x, 1, 0.02);
}

TEST_F(WidgetsTest, AnImageFlipsByTheClockAndCoversItsRectangle) {
  Object& object = Show(R"(
size: [200, 100]
Image: {}
ImageAutoFit: {}
UISpriteAnimation: {SpriteList: [ui/icons/coin, ui/icons/star], SwapDelay: 0})");
  Frames();
  EXPECT_EQ(object.Scale(), Vec2(2));
  const Sprite* const first = object.Get<Image>()->sprite.Get();
  // Two sprites alternate, so each 0.1 s must bring an odd number of swaps.
  Seconds(0.1F);
  EXPECT_NE(object.Get<Image>()->sprite, first);
  Seconds(0.1F);
  EXPECT_EQ(object.Get<Image>()->sprite, first);
}

}  // namespace
}  // namespace zen
