#pragma once

#include <span>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureStore.h"

namespace zen {

/// Clips convex polygons and gathers them into as few draw calls as their textures allow. It takes screen
/// positions and premultiplied colours. Nothing is drawn before the frame ends, because a texture can be
/// changed only after waiting for all that was drawn with it.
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
  /// One polygon, from a texture that lasts only for this frame.
  void AddOnce(const Bitmap& bitmap, std::span<const Vertex> polygon);

 private:
  /// Keeps the side to which `normal` points.
  struct Edge {
    Vec2 normal;
    Vec2 point;
  };

  struct Batch {
    Texture* texture;
    bool opaque;
    std::size_t vertexCount = 0;
  };

  void AddPatches(const Picture& picture, bool opaque, bool solidPaint);
  /// These work on `mPolygon`.
  void Cut(const Edge& edge, Vec2 Vertex::*coordinate);
  void Emit(const Picture* picture, bool opaque);

  Graphics& mGraphics;
  std::vector<Edge> mEdges;
  std::vector<Rect> mClipBounds;
  std::vector<Vertex> mPolygon;
  std::vector<Vertex> mUncut;
  std::vector<Vertex> mWhole;

  std::vector<ScreenVertex> mTriangles;
  std::vector<Batch> mBatches;
  std::vector<std::unique_ptr<Texture>> mPassingTextures;
  Pixel mBackground;
};

}  // namespace zen
