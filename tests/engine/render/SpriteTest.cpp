/*
 * Feeds small SVG files to the sprite loader and checks lookups, error messages and palettes, then
 * measures and renders font glyphs. Files are added under art/ and found by name; where colour
 * matters, the sprite is rasterised to 20 by 20 pixels and single pixels are compared.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Service.h"
#include "engine/render/Font.h"
#include "support/WorldTest.h"

namespace zen {
namespace {

using testing::HasSubstr;

class SpriteTest : public WorldTest {
 protected:
  static Bitmap Render(const Sprite& sprite) {
    return Service<Rasteriser>::Get().RenderSvg(sprite.ToSvg(20, 20));
  }
};

TEST_F(SpriteTest, FindsFilesAndSymbolsWithTheirPivotsAndBorders) {
  Assets::AddFile("art/t/whole.svg", R"(<svg viewBox="-10 -30 20 40"/>)");
  Assets::AddFile("art/t/sheet.svg", R"(<svg><!-- <symbol id="old" viewBox="0 0 1 1"/> -->
      <symbol data-id="x" id='box' viewBox="0,0,30,30" data-border="1 2 3 4"></symbol></svg>)");

  // In SVG y runs down and in the world it runs up, so -30 to 10 becomes -10 to 30. The origin of
  // the viewBox is the pivot.
  EXPECT_EQ(Sprite::Find("t/whole")->Extent(), (Rect{{-10, -10}, {10, 30}}));
  EXPECT_EQ(Sprite::Find("t/sheet/box")->Borders(), (Sprite::Border{1, 2, 3, 4}));
  EXPECT_THAT(Sprite::NamesIn("t/sheet"), testing::ElementsAre("t/sheet/box"));
  // A sheet is not a sprite itself, and a symbol inside an SVG comment does not exist.
  for (const char* missing : {"t/sheet", "t/sheet/old", "t/none", ""})
    EXPECT_EQ(Sprite::Find(missing), nullptr);
}

TEST_F(SpriteTest, MistakesNameTheFileAndTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<svg>\n<symbol id='a'/></svg>", ":2: expected viewBox"},
      {"<svg viewBox='0 0 9 9'><!--\n-->\n<use href='#a'/></svg>", ":3: <use> can't be drawn"},
      {"<svg viewBox='0 0 9 9'>\n<path fill='url(#sky)'/></svg>", ":2: there is no gradient 'sky'"},
      {"<svg viewBox='0 0 9 9' data-border='5 0 5 0'></svg>", ":1: expected data-border"},
      {"<svg><symbol id='a' viewBox='0 0 9 9'/>\n<symbol id='a' viewBox='0 0 9 9'/></svg>",
       ":2: a second symbol"},
      {"<svg viewBox='0 0 9 9'><path", ":1: expected <svg> and </svg>"}};
  int number = 0;
  for (const auto& [text, expected] : cases) {
    const std::string name = fmt::format("bad{}", ++number);
    Assets::AddFile("art/" + name + ".svg", text);
    Sprite::Find(name);
    EXPECT_THAT(errors.Take(), HasSubstr("art/" + name + ".svg" + expected));
  }
}

TEST_F(SpriteTest, APaletteColoursShapesAndSharedGradients) {
  Assets::AddFile("art/p.svg", R"svg(<svg><defs>
      <linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
        <stop offset="0" stop-color="var(--main)"/><stop offset="1" stop-color="#000"/></linearGradient>
      <linearGradient id="other"><stop stop-color="var(--unused)"/></linearGradient></defs>
    <symbol id="s" viewBox="-50 -50 100 100" fill="var(--trim, #00ff00)">
      <rect x="-50" y="-50" width="50" height="100" fill="url(#g)"/><rect y="-50" width="50" height="100"/>
    </symbol></svg>)svg");
  const Sprite& plain = *Sprite::Find("p/s");
  const Sprite* const red = plain.WithPalette({{"main", Color::Rgb(0xFF0000)}});

  const Bitmap bitmap = Render(*red);
  // The middle of row 2 lies an eighth of the way down, where the gradient still has about 0.88 of
  // its red, and row 10 is near the half. The tolerance of 12 covers the rounded factors.
  EXPECT_NEAR(bitmap.At(5, 2).r, 255 * 0.9, 12);
  EXPECT_NEAR(bitmap.At(5, 10).r, 255 * 0.5, 12);
  // The right half inherits the symbol's fill, and as the palette has no trim, the fallback green
  // applies.
  EXPECT_EQ(bitmap.At(15, 10), (Pixel{0, 255, 0, 255}));
  // The symbol uses no hair, so that entry is ignored and the same sprite object comes back.
  EXPECT_EQ(plain.WithPalette({{"main", Color::Rgb(0xFF0000)}, {"hair", {}}}), red);
  EXPECT_NE(plain.WithPalette({{"main", Color::Rgb(0x0000FF)}}), red);

  plain.WithPalette({});
  EXPECT_THAT(errors.Take(), HasSubstr("art/p.svg:5: the palette has no colour 'main'"));
}

TEST_F(SpriteTest, FontsMeasureWithoutADisplayAndOutlinesSurroundTheirLetters) {
  const Font& body = *Font::Find("Body");
  EXPECT_NEAR(body.CapHeight(), 0.72, 0.03);
  EXPECT_GT(body.Advance('W'), 2 * body.Advance('i'));
  EXPECT_LT(body.Kerning('A', 'V'), -0.02);
  EXPECT_EQ(Font::Find("Fancy"), nullptr);

  for (const char32_t character : {U'H', U'j', U'Á'}) {
    const GlyphBitmap letter = Service<Rasteriser>::Get().RenderGlyph(Typeface::Body, character, 80, 0);
    const GlyphBitmap grown = Service<Rasteriser>::Get().RenderGlyph(Typeface::Body, character, 80, 6);
    // An outline of 6 adds 6 pixels on both sides, hence 12 in width, and moves the pen by 6 along
    // each axis.
    EXPECT_NEAR(grown.bitmap.width, letter.bitmap.width + 12, 1);
    EXPECT_LE(Distance(grown.pen, letter.pen + Vec2(6)), 1);
  }
}

}  // namespace
}  // namespace zen
