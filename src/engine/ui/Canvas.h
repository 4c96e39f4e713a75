#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace zen {

/// The root of a tree of graphics; it fills the screen and is drawn over every camera. Below it, world
/// positions are canvas units from the screen's bottom left, at any resolution, and the world scale is 1.
/// Particles, sprites and skeletons below it are drawn in their place in the tree. Canvases don't nest.
class Canvas final : public Overlay {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void Draw(Painter& painter) const override;

  /// Pixels per canvas unit.
  float ScaleFactor() const;
  Vec2 Size() const { return Screen::Size() / ScaleFactor(); }
  Vec2 ScreenToWorld(Vec2 point) const { return point / ScaleFactor(); }
  Vec2 WorldToScreen(Vec2 point) const { return point * ScaleFactor(); }
  /// Gives the object the screen's shape. It is done at the start of every frame.
  void FitScreen();

  /// The topmost object that catches a press at that world point, or null.
  Object* Raycast(Vec2 point) const;

  struct SettledPress {
    /// The target's centre lies on the screen.
    bool onScreen = false;
    /// The topmost of the root's objects that catches a press there, and the one whose handlers it reaches;
    /// either may be null.
    const Object* hit = nullptr;
    const Object* receiver = nullptr;
  };
  /// A press at the centre of `target`, an object below `root`, with every object below the canvas at its
  /// laid-out place and unscaled, as they are once whatever pops or pulses them has finished. Only `root`'s
  /// own objects can catch it.
  SettledPress PressSettled(const Object& root, const Object& target) const;

  Vec2 referenceResolution{1920, 1080};
  /// 0 keeps the reference width and 1 its height. With none, the canvas is never smaller than either.
  std::optional<float> matchWidthOrHeight;
  /// With one, its background is laid under the canvas; without, the scene shows through.
  Maybe<Ref<Camera>> renderCamera;
};

}  // namespace zen
