#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/render/Rasteriser.h"

namespace zen {

/// A typeface's measures, as fractions of the font size. They need no display.
class Font {
 public:
  /// "Title" (Bebas Neue Bold), "Body" (Lato) or "BodyBold"; null for any other name.
  static const Font* Find(std::string_view name);
  static const Font& Of(Typeface face);

  explicit Font(Typeface face);

  Typeface Face() const { return mFace; }
  /// Above and below the baseline; both are positive.
  float Ascent() const { return mMetrics.ascent; }
  float Descent() const { return mMetrics.descent; }
  float LineHeight() const { return Ascent() + Descent(); }
  /// The height of a capital letter, by which a line is centred for the eye.
  float CapHeight() const { return mMetrics.capHeight; }
  float Advance(char32_t character) const;
  /// To be added to the advance between these two.
  float Kerning(char32_t left, char32_t right) const;

 private:
  Typeface mFace;
  FaceMetrics mMetrics;
  mutable std::unordered_map<char32_t, float> mAdvances;
  mutable std::unordered_map<std::uint64_t, float> mKernings;
};

}  // namespace zen
