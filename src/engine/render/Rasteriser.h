#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace zen {

enum class Typeface { Title, Body, BodyBold };

/// Fractions of the font size.
struct FaceMetrics {
  float ascent = 0;
  float descent = 0;
  float capHeight = 0;
};

struct GlyphBitmap {
  Bitmap bitmap;  // white, with a clear edge; empty for a space
  Vec2 pen{};     // in pixels from the top left
};

/// Turns vector art and letters into pixels. It needs no display.
class Rasteriser {
 public:
  virtual ~Rasteriser() = default;

  /// Empty if the document can't be read. Any thread may call this.
  virtual Bitmap RenderSvg(const std::string& document) const = 0;

  virtual FaceMetrics Metrics(Typeface face) = 0;
  virtual float Advance(Typeface face, char32_t character) = 0;
  virtual float Kerning(Typeface face, char32_t left, char32_t right) = 0;
  /// With an `outline`, the letter is grown by that many pixels all around.
  virtual GlyphBitmap RenderGlyph(Typeface face, char32_t character, int pixelSize, int outline) = 0;
};

}  // namespace zen
