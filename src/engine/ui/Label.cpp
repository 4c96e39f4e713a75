/*
 * Draws tagged text through two caches that are filled on demand: the parsed text, which depends
 * on the text and font size, and the layout, which depends on the parsed text, the box and the
 * options. Drawing, measuring and finding links all go through Arranged(), which brings both up to
 * date, so public options can be changed freely without telling the label.
 */
#include "engine/ui/Label.h"

#include <fmt/format.h>

#include "engine/render/Font.h"

namespace zen {
namespace {

Color Greyed(Color color) {
  // The weights add up to 1, so white stays white, while pure red becomes a grey of 0.3.
  const float light = 0.3F * color.r + 0.59F * color.g + 0.11F * color.b;
  return {light, light, light, color.a};
}

}  // namespace

ZEN_REGISTER(Label);

void Label::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", mText)("font", font)("fontSize", fontSize)("align", align)("verticalAlign", verticalAlign);
  fields("wrap", wrap)("fitWidth", fitWidth)("lineSpacing", lineSpacing)("letterSpacing", letterSpacing);
  fields("bottomColor", bottomColor)("outline", outline)("outlineColor", outlineColor)("shadow", shadow);
}

void Label::SetText(std::string_view text) {
  if (text == mText) return;
  mText = text;
  // An empty size equals no font size, so the next Parsed() parses again.
  mParsedAtSize.reset();
}

void Label::SetFormatted(fmt::string_view format, fmt::format_args args) {
  fmt::memory_buffer buffer;
  fmt::vformat_to(std::back_inserter(buffer), format, args);
  // SetText compares before storing, so formatting the same value again keeps both caches.
  SetText({buffer.data(), buffer.size()});
}

void Label::FitWidth() {
  const Vec2 size = Self().Size();
  // Only the first width is kept as the limit. A label 300 wide that shrinks to 120 for a short
  // text can then grow again for a longer one, instead of being held to 120.
  if (!mWidthLimit) mWidthLimit = size.x;
  Self().SetSize({Arranged({*mWidthLimit, size.y}).Size().x, size.y});
}

std::string_view Label::LinkAt(Vec2 point) const {
  // Pens are measured from the rectangle's bottom left corner, so the point is moved to the same
  // origin. Each glyph's cell spans its advance and runs from descent to ascent. The returned view
  // refers to the parsed text, so it shouldn't be kept past a change of text or font size.
  const Vec2 local = Self().ToWorld().Inverse().Point(point) - Self().LocalRect().min;
  for (const TextLayout::Glyph& glyph : Arranged(Self().Size()).Glyphs()) {
    const Rect cell{glyph.pen - Vec2{0, glyph.font->Descent() * glyph.size},
                    glyph.pen + Vec2{glyph.advance, glyph.font->Ascent() * glyph.size}};
    const int link = glyph.letter.style.link;
    if (link != RichText::kNoLink && cell.Contains(local))
      return mParsed.links[static_cast<std::size_t>(link)];
  }
  return {};
}

void Label::Draw(const Surface& surface) const {
  if (mText.empty() || color.a <= 0) return;
  const auto& glyphs = Arranged(surface.area.Size()).Glyphs();
  const auto drawAll = [&](float drop, const auto& paintOf) {
    for (const TextLayout::Glyph& glyph : glyphs) {
      if (glyph.letter.character <= U' ') continue;
      const Vec2 pen = surface.area.min + glyph.pen - Vec2{0, drop * glyph.size};
      surface.painter.DrawGlyph(*glyph.font, glyph.letter.character, surface.toWorld, pen, paintOf(glyph));
    }
  };
  const Color ink = outlineColor.WithAlpha(outlineColor.a * color.a);
  const auto outlineOf = [&](const auto& glyph) {
    return GlyphPaint{glyph.size, ink, ink, outline * glyph.size};
  };

  // Painted from back to front: the lowered outline, the outline in place, then the letters. A
  // shadow of 0.1 drops a glyph of size 40 by 4 units.
  if (shadow > 0) drawAll(shadow, outlineOf);
  if (outline > 0) drawAll(0, outlineOf);
  drawAll(0, [&](const auto& glyph) { return FillOf(glyph, grey || surface.grey); });
}

GlyphPaint Label::FillOf(const TextLayout::Glyph& glyph, bool drawGrey) const {
  const std::optional<Color>& tagged = glyph.letter.style.color;
  // A colour tag replaces both the colour and the gradient, but still fades with the label: a
  // tag's alpha of 0.5 on a label at 0.5 gives 0.25.
  const Color top = tagged ? tagged->WithAlpha(tagged->a * color.a) : color;
  const Color bottom = bottomColor && !tagged ? bottomColor->WithAlpha(color.a) : top;
  return {glyph.size, drawGrey ? Greyed(top) : top, drawGrey ? Greyed(bottom) : bottom, 0};
}

const RichText& Label::Parsed() const {
  if (mParsedAtSize != fontSize) {
    mParsed.Parse(mText, fontSize);
    mParsedAtSize = fontSize;
    // The options may be unchanged although the text isn't, so the layout has to be dropped here
    // as well.
    mArrangedFor.reset();
  }
  return mParsed;
}

const TextLayout& Label::Arranged(Vec2 box) const {
  // Must come before the comparison below, because parsing may reset what it compares.
  const RichText& text = Parsed();
  const TextLayout::Options options{box,         font, fontSize, letterSpacing,
                                    lineSpacing, wrap, align,    verticalAlign};
  if (mArrangedFor != options) {
    mLayout.Arrange(text, options);
    mArrangedFor = options;
  }
  return mLayout;
}

}  // namespace zen
