#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace zen {

struct Bitmap;
class Atlas;
class Batcher;
class Font;
class Graphics;
class Sprite;

enum class Blend { Normal, Additive };

struct Paint {
  Color color;  // multiplies the art
  Blend blend = Blend::Normal;
  bool grey = false;
};

/// A corner of a free shape.
struct Vertex {
  Vec2 position{};
  Vec2 uv{};    // a fraction of the sprite: (0, 0) is its bottom left and (1, 1) its top right
  Color color;  // multiplies the paint's
};

/// Corners in order around the edge.
using Quad = std::array<Vertex, 4>;

/// The corners of `area`, from the bottom left, counter-clockwise; they show the part `uv` of a sprite.
Quad QuadOf(const Rect& area, const Rect& uv = {{0, 0}, {1, 1}}, Color bottom = {}, Color top = {});

struct GlyphPaint {
  float size = 0;
  Color top;     // at the height of a capital
  Color bottom;  // at the baseline
  /// Above zero, the letter is drawn grown by this much: paint all of a text's outlines, then its letters.
  float outline = 0;
};

/// What everything is drawn into, back to front. Each call takes a shape in its own space and the map from
/// there to the world (usually `Self().ToWorld()`). Clips, blends and colours cost no draw calls.
class Painter {
 public:
  explicit Painter(Graphics& graphics);
  ~Painter();

  /// At its own size, with its pivot at the origin.
  void Draw(const Sprite& sprite, const Affine& toWorld, const Paint& paint = {});
  /// Stretched over `area`.
  void Draw(const Sprite& sprite, const Affine& toWorld, const Rect& area, const Paint& paint = {});
  /// The borders keep their size, times `borderScale`, and shrink only where `area` is too small for them.
  void DrawSliced(const Sprite& sprite, const Affine& toWorld, const Rect& area, const Paint& paint = {},
                  float borderScale = 1);
  /// A null sprite gives plain colour.
  void DrawQuad(const Sprite* sprite, const Affine& toWorld, const Quad& quad, const Paint& paint = {});
  /// Four vertices each. The tiles of large art take fewer draw calls together than one by one.
  void DrawQuads(const Sprite* sprite, const Affine& toWorld, std::span<const Vertex> vertices,
                 const Paint& paint = {});
  /// Three vertices each. A null sprite gives plain colour.
  void DrawTriangles(const Sprite* sprite, const Affine& toWorld, std::span<const Vertex> vertices,
                     const Paint& paint = {});
  /// Pixels that change, such as a video's: they are sent to the back-end at every call.
  void Draw(const Bitmap& bitmap, const Affine& toWorld, const Rect& area, const Paint& paint = {});
  void Fill(const Affine& toWorld, const Rect& area, const Paint& paint);
  /// `pen` is on the baseline, at the letter's left.
  void DrawGlyph(const Font& font, char32_t character, const Affine& toWorld, Vec2 pen,
                 const GlyphPaint& paint);

  /// Until the matching `PopClip`, nothing outside `area` is drawn. Clips nest, and may be turned or skewed.
  void PushClip(const Affine& toWorld, const Rect& area);
  void PopClip();
  /// False if nothing within these world bounds can show, so that costly drawing can be skipped.
  bool CanSee(const Rect& bounds) const;
  /// Multiplies everything drawn from now on, as when a whole panel fades.
  void SetTint(Color tint) { mTint = tint; }
  Color Tint() const { return mTint; }

  /// Makes this part of the world fill the screen.
  void SetView(const Rect& area);
  void SetView(const Affine& worldToScreen) { mView = worldToScreen; }

  /// Whether a frame may show a coarser copy of some art while a sharp one is made in the background.
  enum class Art { Prompt, Sharp };
  void BeginFrame(Color background, Art art);
  /// Returns the number of draw calls.
  int EndFrame();

 private:
  /// Fills `mShape` with the vertices as they are on the screen. False if none of it would show.
  bool Project(const Affine& toWorld, std::span<const Vertex> vertices, const Paint& paint);
  /// Takes polygons of `corners` vertices each.
  void DrawPolygons(const Sprite* sprite, const Affine& toWorld, std::span<const Vertex> vertices,
                    std::size_t corners, const Paint& paint);

  std::unique_ptr<Batcher> mBatcher;
  std::unique_ptr<Atlas> mAtlas;
  Affine mView;
  Color mTint;
  std::vector<Vertex> mShape;
  Rect mShapeBounds;
};

}  // namespace zen
