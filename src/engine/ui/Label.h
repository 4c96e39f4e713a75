#pragma once

#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace zen {

/// Text in its rectangle, shrunk as far as it takes to fit; a side of zero sets no limit that way.
/// RichText.h lists the tags. In a template the text is the field `text`.
class Label final : public Graphic {
 public:
  void Describe(Fields& fields) override;
  void Draw(const Surface& surface) const override;

  /// As it was set, with its tags.
  const std::string& Text() const { return mText; }
  const std::string& PlainText() const { return Parsed().plain; }
  void SetText(std::string_view text);
  void SetNumber(std::int64_t number) { Format("{}", number); }
  /// Allocates nothing, so it may be called every frame.
  template <class... Args>
  void Format(fmt::format_string<Args...> format, Args&&... args) {
    SetFormatted(format, fmt::make_format_args(args...));
  }

  /// What the text covers now, without its outline.
  Vec2 TextSize() const { return Arranged(Self().Size()).Size(); }
  /// Makes the rectangle as wide as the text. A `Layout` does this for a label with `fitWidth`.
  void FitWidth();
  /// The address of the link at that world point, or empty.
  std::string_view LinkAt(Vec2 point) const;

  Typeface font = Typeface::Title;
  float fontSize = 48;
  TextAlign align = TextAlign::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;
  bool fitWidth = false;
  float lineSpacing = 1;
  /// With one, the letters run from `color` at the top to this.
  std::optional<Color> bottomColor;
  Color outlineColor = Color::Rgb(0x171226);
  // Fractions of the font size, so that they shrink with it.
  float letterSpacing = 0;
  float outline = 0;
  /// How far the outline is repeated below the letters.
  float shadow = 0;

 private:
  /// Out of line, because the formatter takes seconds to compile.
  void SetFormatted(fmt::string_view format, fmt::format_args args);
  const RichText& Parsed() const;
  const TextLayout& Arranged(Vec2 box) const;
  GlyphPaint FillOf(const TextLayout::Glyph& glyph, bool drawGrey) const;

  std::string mText;
  // Worked out when first needed, and kept until the text or the options change.
  mutable RichText mParsed;
  mutable std::optional<float> mParsedAtSize;
  mutable TextLayout mLayout;
  mutable std::optional<TextLayout::Options> mArrangedFor;
  /// With `fitWidth`, the width that the template gave is the most that it may take.
  std::optional<float> mWidthLimit;
};

}  // namespace zen
