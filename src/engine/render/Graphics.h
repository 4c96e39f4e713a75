#pragma once

#include <memory>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace zen {

/// A corner as the back-end takes it: in pixels from the top left, and in fractions of the texture.
struct ScreenVertex {
  Vec2 position{};
  Vec2 uv{};
  Pixel color;  // with no alpha, it adds light
};

class Texture {
 public:
  virtual ~Texture() = default;
  virtual void Upload(int x, int y, const Bitmap& bitmap) = 0;
};

/// The back-end that puts triangles on the screen. Everything is filtered, and blended as premultiplied.
class Graphics {
 public:
  virtual ~Graphics() = default;

  virtual int MaxTextureSize() const = 0;
  /// It must not outlive this.
  virtual std::unique_ptr<Texture> CreateTexture(int width, int height) = 0;
  virtual void Clear(Pixel color) = 0;
  /// A null texture gives plain colour; `opaque` promises that blending would change nothing.
  virtual void Draw(Texture* texture, bool opaque, std::span<const ScreenVertex> triangles) = 0;
};

}  // namespace zen
