#pragma once

#include <span>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureStore.h"

namespace zen {

/// Clips convex polygons and gathers them into as few draw calls as their textures allow. It takes screen
/// positions and premultiplied colours.
class Batcher {
 public:
  explicit Batcher(Graphics& graphics) : mGraphics(graphics) {}

  void BeginFrame(Color background);
  /// Returns the number of draw calls.
  int EndFrame();

  void PushClip(const Affine& toScreen, const Rect& area);
  void PopClip();
  bool CanSee(const Rect& screenBounds) const;

  /// `vertices` are polygons of `corners` each. With no picture they are of plain colour.
  void Add(const Picture* picture, std::span<const Vertex> vertices, std::size_t corners);
  /// Draws one polygon at once, from a texture that isn't kept.
  void AddNow(const Bitmap& bitmap, std::span<const Vertex> polygon);

 private:
  /// Keeps the side to which `normal` points.
  struct Edge {
    Vec2 normal;
    Vec2 point;
  };

  void AddPatches(const Picture& picture, bool opaque, bool solidPaint);
  /// These work on `mPolygon`.
  void Cut(const Edge& edge, Vec2 Vertex::*coordinate);
  void Emit(const Picture* picture, bool opaque);
  void Flush();

  Graphics& mGraphics;
  std::vector<Edge> mEdges;
  std::vector<Rect> mClipBounds;
  std::vector<Vertex> mPolygon;
  std::vector<Vertex> mUncut;
  std::vector<Vertex> mWhole;

  std::vector<ScreenVertex> mTriangles;
  Texture* mTexture = nullptr;
  bool mOpaque = false;
  int mDrawCalls = 0;
};

}  // namespace zen
