#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace zen {

/// Makes scenery seem distant, by moving it a fraction of the way with the main camera.
class DepthLayer final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("follow", follow)("eye", eye); }
  void Start() override { mRestPosition = Position(); }
  /// An arena is made after the camera, so the camera has moved by now.
  void LateUpdate() override;

 private:
  /// 0 is as near as the fighters, and 1 infinitely far.
  Vec2 follow{};
  /// Where the camera is when the layer stands as it was placed.
  Vec2 eye{};

  Vec2 mRestPosition{};
};

/// A row of tiles lying flat, whose sides run toward a vanishing point in line with the main camera. The art
/// shows one tile in perspective, as wide as its front edge; slanting that gives any other tile exactly.
/// It neither turns nor scales with its object.
class FloorRenderer final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Draw(Painter& painter) const override;
  Rect Bounds() const override;

 private:
  float ScaleAt(float height) const { return 1 - height / horizon; }
  Vec2 Project(float across, float height, float eyeX) const;
  Quad Tile(int index, float eyeX) const;

  /// With none, plain colour.
  Maybe<const Sprite*> sprite;
  /// At the object's own height.
  float tileWidth = 100;
  int tiles = 1;
  // Heights above the object.
  float front = -50;
  float back = 20;
  float horizon = 70;
  Color backColor;
  Color frontColor;

  mutable std::vector<Vertex> mQuads;  // kept only so that drawing allocates nothing
};

}  // namespace zen
