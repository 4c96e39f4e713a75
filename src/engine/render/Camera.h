#pragma once

#include <optional>

#include "engine/render/Screen.h"
#include "engine/scene/Behaviour.h"

namespace zen {

/// Fills the screen with the part of the world around its object. It turns with the object, but doesn't
/// scale.
class Camera final : public Behaviour {
 public:
  /// The running camera tagged "MainCamera", or else any running one; the deepest of several. May be null.
  static Camera* Main();

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  static float Aspect() { return Screen::Aspect(); }
  Vec2 ViewSize() const { return Vec2{Aspect(), 1} * (2 * orthographicSize); }
  /// In the world, around all that it sees.
  Rect View() const;
  Affine ToScreen() const;
  Vec2 WorldToScreen(Vec2 point) const { return ToScreen().Point(point); }
  Vec2 ScreenToWorld(Vec2 point) const { return ToScreen().Inverse().Point(point); }

  /// Half the height of the view.
  float orthographicSize = 100;
  /// Deeper cameras draw later.
  int depth = 0;
  LayerMask cullingMask = LayerMask::All();
  /// With one, the camera hides all that those before it drew.
  std::optional<Color> background;
};

}  // namespace zen
