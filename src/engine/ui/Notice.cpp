/*
 * Shows a title above a body, centred on a plain backdrop. Both texts are arranged before the
 * frame begins, because their heights together decide where the heading starts. All sizes follow
 * from the screen's size at the time of the call, and nothing is kept between calls.
 */
#include "engine/ui/Notice.h"

#include "engine/render/Font.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/ui/TextLayout.h"

namespace zen {
namespace {

constexpr Color kBackdrop = Color::Rgb(0x150f33);
constexpr Color kGold = Color::Rgb(0xffe27a);
constexpr Color kDeepGold = Color::Rgb(0xff9f1c);
constexpr Color kText = Color::Rgb(0xeeeaff);
/// Of the screen's width, and of its height for the letters.
constexpr float kWidth = 0.8F;
constexpr float kTitleSize = 0.08F;
constexpr float kBodySize = 0.04F;

struct Block {
  RichText text;
  TextLayout layout;
};

Block Arrange(std::string_view text, float width, Typeface face, float size) {
  Block block;
  block.text.Parse(text, size);
  // With a height of zero only the width can make the text shrink. Aligned to the top of such a
  // box, the pens count down from 0, which is what Draw expects.
  block.layout.Arrange(
      block.text,
      {.box = {width, 0}, .face = face, .fontSize = size, .wrap = true, .verticalAlign = VerticalAlign::Top});
  return block;
}

/// `top` is the top of the block's first line.
void Draw(Painter& painter, const Block& block, Vec2 top, Color upper, Color lower) {
  for (const TextLayout::Glyph& glyph : block.layout.Glyphs()) {
    // Blanks and control characters such as line breaks have a place in the layout but nothing to
    // draw.
    if (glyph.letter.character <= U' ') continue;
    painter.DrawGlyph(*glyph.font, glyph.letter.character, Affine{}, top + glyph.pen,
                      {.size = glyph.size, .top = upper, .bottom = lower});
  }
}

}  // namespace

void DrawNotice(Painter& painter, std::string_view title, std::string_view body) {
  const Vec2 screen = Screen::Size();
  const float width = screen.x * kWidth;
  // Keeps letters in proportion on tall screens: 1920 x 1080 gives 1080, but 1080 x 1920 gives
  // 607.5, so the title starts at 48.6 instead of 153.6.
  const float letters = std::min(screen.y, screen.x * 9 / 16);
  const Block heading = Arrange(title, width, Typeface::Title, letters * kTitleSize);
  const Block text = Arrange(body, width, Typeface::Body, letters * kBodySize);
  const float gap = letters * kBodySize * 2;
  const float height = heading.layout.Size().y + gap + text.layout.Size().y;

  painter.BeginFrame(kBackdrop, Painter::Art::Sharp);
  painter.SetView(Affine{});
  const Vec2 top{(screen.x - width) / 2, (screen.y + height) / 2};
  Draw(painter, heading, top, kGold, kDeepGold);
  Draw(painter, text, top - Vec2{0, heading.layout.Size().y + gap}, kText, kText);
  painter.EndFrame();
}

}  // namespace zen
