#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rasteriser.h"
#include "engine/ui/RichText.h"

namespace zen {

class Font;

enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Places the letters of a text in a box, as large as they fit.
class TextLayout {
 public:
  struct Options {
    /// A side of zero sets no limit that way.
    Vec2 box{};
    Typeface face = Typeface::Title;
    float fontSize = 0;
    float letterSpacing = 0;
    float lineSpacing = 1;
    bool wrap = false;
    TextAlign align = TextAlign::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    bool operator==(const Options&) const = default;
  };
  struct Glyph {
    RichText::Letter letter;
    const Font* font;
    float size;
    float advance;
    Vec2 pen;  // from the box's bottom left
  };

  void Arrange(const RichText& text, const Options& options);

  const std::vector<Glyph>& Glyphs() const { return mGlyphs; }
  /// From the top of the first line's capitals to the last baseline.
  Vec2 Size() const { return mSize; }

 private:
  struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
  };

  void Measure(const RichText& text, const Options& options, float fontSize);
  void BreakLines(const Options& options);
  void AddLine(std::size_t begin, std::size_t end);
  void StackLines(const Options& options, float fontSize);
  void Align(const Options& options);

  std::vector<Glyph> mGlyphs;
  std::vector<Line> mLines;
  Vec2 mSize{};
};

}  // namespace zen
