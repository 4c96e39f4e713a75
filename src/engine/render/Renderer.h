#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Behaviour.h"

namespace zen {

/// Something that cameras draw. Below an `Overlay` they leave it alone, and the overlay calls `Draw` itself.
/// An override of `OnEnable` or `OnDisable` calls the base.
class Renderer : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("sortingOrder", sortingOrder); }
  void OnEnable() override;
  void OnDisable() override;

  /// Must not change the game: a frame may be drawn twice, or not at all.
  virtual void Draw(Painter& painter) const = 0;
  /// In the world, around all that it draws.
  virtual Rect Bounds() const = 0;
  /// Whether a camera sees it now.
  bool IsVisible() const;

  /// Higher is in front; of equals, the one made later.
  int sortingOrder = 0;

 private:
  friend class RenderSystem;

  bool mWasVisible = false;
};

/// Draws over all cameras, as the canvas does. An override of `OnEnable` or `OnDisable` calls the base.
class Overlay : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("sortingOrder", sortingOrder); }
  void OnEnable() override;
  void OnDisable() override;

  /// The painter's world is the screen, in pixels, until `Painter::SetView` says otherwise.
  virtual void Draw(Painter& painter) const = 0;

  int sortingOrder = 0;
};

}  // namespace zen
