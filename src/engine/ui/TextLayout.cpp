/*
 * Finds the largest size, in steps of 5%, at which a text fits its box. Each attempt measures the
 * glyphs, splits them into lines and stacks those, with pens relative to the text's own top left.
 * Only the attempt that is kept gets aligned within the box, because Align adds to the pens.
 */
#include "engine/ui/TextLayout.h"

#include "engine/render/Font.h"

namespace zen {
namespace {

constexpr float kShrinkStep = 0.95F;
constexpr float kSmallestSize = 4;
constexpr float kSlack = 0.01F;  // so that a box made to measure always fits

bool IsBlank(char32_t character) { return character == U' ' || character == U'\n'; }
bool Exceeds(float length, float limit) { return limit > 0 && length > limit + kSlack; }

/// 0 for the first member of an alignment and 1 for the last.
template <class Alignment>
float Fraction(Alignment alignment) {
  // Relies on both enums having three members in order, which gives 0, 0.5 and 1.
  return static_cast<float>(alignment) / 2;
}

}  // namespace

void TextLayout::Arrange(const RichText& text, const Options& options) {
  for (float size = options.fontSize;; size *= kShrinkStep) {
    Measure(text, options, size);
    BreakLines(options);
    StackLines(options, size);
    const bool fits = !Exceeds(mSize.x, options.box.x) && !Exceeds(mSize.y, options.box.y);
    // Gives up at the first size of 4 or less, even if the text still overflows.
    if (fits || size <= kSmallestSize) break;
  }
  Align(options);
}

void TextLayout::Measure(const RichText& text, const Options& options, float fontSize) {
  mGlyphs.clear();
  for (const RichText::Letter& letter : text.letters) {
    const bool bold = letter.style.bold && options.face == Typeface::Body;
    const Font& font = Font::Of(bold ? Typeface::BodyBold : options.face);
    const float size = fontSize * letter.style.scale;
    // Kerning belongs to a pair in one font, so none is applied where bold starts or ends. It goes
    // into the previous glyph's advance, which moves this one.
    if (!mGlyphs.empty() && mGlyphs.back().font == &font) {
      mGlyphs.back().advance += font.Kerning(mGlyphs.back().letter.character, letter.character) * size;
    }
    mGlyphs.push_back(
        {letter, &font, size, (font.Advance(letter.character) + options.letterSpacing) * size, {}});
  }
}

void TextLayout::BreakLines(const Options& options) {
  mLines.clear();
  std::size_t begin = 0;
  std::size_t wordBegin = 0;
  float width = 0;
  float wordWidth = 0;
  for (std::size_t i = 0; i < mGlyphs.size(); ++i) {
    const char32_t character = mGlyphs[i].letter.character;
    width += mGlyphs[i].advance;
    wordWidth += mGlyphs[i].advance;
    if (IsBlank(character)) {
      // A blank belongs to the word before it, so after a line break the next line begins just
      // past that break.
      wordBegin = i + 1;
      wordWidth = 0;
    }
    // A word that is too long by itself stays whole, and the text shrinks instead.
    const bool full =
        options.wrap && !IsBlank(character) && wordBegin > begin && Exceeds(width, options.box.x);
    if (full || character == U'\n') {
      AddLine(std::exchange(begin, wordBegin), wordBegin);
      // The word that didn't fit moves down whole, and the part of it already measured becomes the
      // new line's width.
      width = wordWidth;
    }
  }
  // Runs even for an empty text, so there is always at least one line, and a final line break
  // leaves an empty one.
  AddLine(begin, mGlyphs.size());
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
  float x = 0;
  float width = 0;
  for (std::size_t i = begin; i < end; ++i) {
    mGlyphs[i].pen.x = x;
    x += mGlyphs[i].advance;
    // Trailing blanks don't count, or they would push centred and right-aligned lines to the left.
    if (!IsBlank(mGlyphs[i].letter.character)) width = x;
  }
  mLines.push_back({begin, end, width});
}

void TextLayout::StackLines(const Options& options, float fontSize) {
  const Font& font = Font::Of(options.face);
  mSize = {};
  for (const Line& line : mLines) {
    // A line without glyphs has no letter to take its height from.
    float size = line.begin == line.end ? fontSize : 0;
    for (std::size_t i = line.begin; i < line.end; ++i) size = std::max(size, mGlyphs[i].size);
    const bool first = &line == &mLines.front();
    // The first line is only as tall as its capitals. At size 20, with a cap height of 0.7 and a
    // line height of 1.2, the baselines lie at -14 and -38.
    mSize.y += size * (first ? font.CapHeight() : font.LineHeight() * options.lineSpacing);
    mSize.x = std::max(mSize.x, line.width);
    for (std::size_t i = line.begin; i < line.end; ++i) mGlyphs[i].pen.y = -mSize.y;
  }
}

void TextLayout::Align(const Options& options) {
  // In a box 100 high, a text of height 38 in the middle has its top at 100 - 62 / 2 = 69.
  const float top = options.box.y - (options.box.y - mSize.y) * Fraction(options.verticalAlign);
  for (const Line& line : mLines) {
    const float left = (options.box.x - line.width) * Fraction(options.align);
    for (std::size_t i = line.begin; i < line.end; ++i) mGlyphs[i].pen += Vec2{left, top};
  }
}

}  // namespace zen
