/*
 * Turns SVG documents and single letters into premultiplied bitmaps, and measures fonts. Each
 * typeface is opened twice: one copy stays at a large size for measures, which are returned as
 * fractions of the font size, while the other is resized for each letter drawn. A letter is
 * rendered, cropped to its ink and returned with its pen position, counted from the bitmap's top
 * left. An outlined letter is rendered twice and the two are merged at their pens.
 */
#include "platform/window/SdlRasteriser.h"

#include <array>

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/window/Sdl.h"

namespace zen {
namespace {

/// By `Typeface`.
constexpr std::array kFontFiles{ZENTROVA_TITLE_FONT, ZENTROVA_BODY_FONT, ZENTROVA_BODY_BOLD_FONT};
/// Large, because measures come in whole pixels.
constexpr int kMeasuringSize = 1000;

using TtfFont = SdlPointer<TTF_Font, TTF_CloseFont>;

// A measure of 723 pixels at size 1000 becomes 0.723 of the font size.
float Fraction(int measured) { return static_cast<float>(measured) / kMeasuringSize; }

template <class T>
const T* RowOf(const SDL_Surface& surface, int y) {
  return reinterpret_cast<const T*>(static_cast<const std::byte*>(surface.pixels) +
                                    std::ptrdiff_t{y} * surface.pitch);
}

// Adding 127 rounds to the nearest: 201 at alpha 200 is 157.6 and gives 158. Full alpha leaves a
// channel unchanged.
Pixel Premultiplied(Pixel pixel) {
  const auto scaled = [pixel](int channel) {
    return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
  };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

/// Cuts a rendered letter down to its ink and one clear pixel around that.
GlyphBitmap Crop(const SDL_Surface& surface, Vec2 pen) {
  // SDL_ttf's blended letters are 32-bit ARGB, with the coverage in the top byte.
  const auto coverage = [&surface](int x, int y) {
    return static_cast<std::uint8_t>(RowOf<Uint32>(surface, y)[x] >> 24);
  };
  // The box starts inside out, so the first inked pixel sets both corners. If there is no ink, as
  // for a space, max stays at -1 and the glyph comes back empty.
  glm::ivec2 min{surface.w, surface.h};
  glm::ivec2 max{-1, -1};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (coverage(x, y) == 0) continue;
      min = glm::min(min, {x, y});
      max = glm::max(max, {x, y});
    }
  }
  if (max.x < 0) return {};
  // Ink in columns 4 to 9 is 6 wide, and 9 - 4 + 3 = 8 adds the clear column on either side. The
  // bitmap then begins at column 3, so a pen at 0 moves to -3.
  GlyphBitmap glyph{Bitmap::Filled(max.x - min.x + 3, max.y - min.y + 3), pen - Vec2(min - 1)};
  for (int y = min.y; y <= max.y; ++y) {
    for (int x = min.x; x <= max.x; ++x) {
      const std::uint8_t alpha = coverage(x, y);
      glyph.bitmap.At(x - min.x + 1, y - min.y + 1) = {alpha, alpha, alpha, alpha};
    }
  }
  return glyph;
}

class SdlRasteriser final : public Rasteriser {
 public:
  SdlRasteriser() {
    if (TTF_Init() != 0) ThrowSdlError("can't start the font library");
  }
  ~SdlRasteriser() override {
    // The fonts must be closed before the library shuts down, but members are destroyed only after
    // this body.
    mFaces = {};
    TTF_Quit();
  }

  Bitmap RenderSvg(const std::string& document) const override {
    const SdlPointer<SDL_RWops, SDL_RWclose> source(
        SDL_RWFromConstMem(document.data(), static_cast<int>(document.size())));
    // The loader leaves the source open, so its own pointer closes it. A document that can't be
    // read gives an empty bitmap.
    const SdlSurface surface(IMG_LoadSVG_RW(source.get()));
    if (!surface) return {};
    Bitmap bitmap = Bitmap::Filled(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
      const auto* const row = RowOf<Pixel>(*surface, y);
      std::transform(row, row + bitmap.width, &bitmap.At(0, y), Premultiplied);
    }
    return bitmap;
  }

  FaceMetrics Metrics(Typeface face) override {
    TTF_Font* const font = Open(face).measuring.get();
    int capHeight = 0;
    TTF_GlyphMetrics32(font, 'H', nullptr, nullptr, nullptr, &capHeight, nullptr);
    // SDL_ttf gives the descent as a negative number, so the sign is turned.
    return {Fraction(TTF_FontAscent(font)), Fraction(-TTF_FontDescent(font)), Fraction(capHeight)};
  }

  float Advance(Typeface face, char32_t character) override {
    int advance = 0;
    TTF_GlyphMetrics32(Holding(face, character).measuring.get(), character, nullptr, nullptr, nullptr,
                       nullptr, &advance);
    return Fraction(advance);
  }

  float Kerning(Typeface face, char32_t left, char32_t right) override {
    return Fraction(TTF_GetFontKerningSizeGlyphs32(Open(face).measuring.get(), left, right));
  }

  GlyphBitmap RenderGlyph(Typeface face, char32_t character, int pixelSize, int outline) override {
    TTF_Font* const font = Holding(face, character).drawing.get();
    // Size and outline stay set on the font between calls, so both are set anew here.
    TTF_SetFontSize(font, pixelSize);
    TTF_SetFontOutline(font, 0);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // Where the letter's origin lies in SDL_ttf's surface, which grows for ink left of the origin
    // or above the ascent. A left edge of -2, an ascent of 30 and a top of 33 give (2, 33).
    const Vec2 pen(std::max(-left, 0), std::max(TTF_FontAscent(font), top));
    GlyphBitmap letter = Render(font, character, pen);
    if (outline == 0 || letter.bitmap.pixels.empty()) return letter;

    TTF_SetFontOutline(font, outline);
    // The outline widens the surface on its left and top too, which moves the origin by as much.
    GlyphBitmap grown = Render(font, character, pen + Vec2(static_cast<float>(outline)));
    FillIn(grown, letter);
    return grown;
  }

 private:
  struct Face {
    TtfFont measuring;
    TtfFont drawing;
  };

  static GlyphBitmap Render(TTF_Font* font, char32_t character, Vec2 pen) {
    const SdlSurface surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    return surface ? Crop(*surface, pen) : GlyphBitmap{};
  }

  /// An outline comes hollow where the letter is thick.
  static void FillIn(GlyphBitmap& outline, const GlyphBitmap& letter) {
    // Lines up the two pens: with the outline's at (5, 33) and the letter's at (2, 30), letter
    // pixel (x, y) falls on (x + 3, y + 3). The bounds below keep the loop inside both bitmaps.
    const glm::ivec2 shift(outline.pen - letter.pen);
    const glm::ivec2 from = glm::max(-shift, 0);
    const glm::ivec2 to = glm::min(glm::ivec2(letter.bitmap.width, letter.bitmap.height),
                                   glm::ivec2(outline.bitmap.width, outline.bitmap.height) - shift);
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) {
        Pixel& pixel = outline.bitmap.At(x + shift.x, y + shift.y);
        // The stronger coverage wins, so the outline's soft edge isn't thinned.
        if (letter.bitmap.At(x, y).a > pixel.a) pixel = letter.bitmap.At(x, y);
      }
    }
  }

  Face& Open(Typeface face) {
    const auto index = static_cast<std::size_t>(face);
    Face& fonts = mFaces.at(index);
    // Both are checked, so if opening the second throws, a later call tries that one again.
    for (TtfFont* font : {&fonts.measuring, &fonts.drawing}) {
      if (*font) continue;
      font->reset(OrThrow(TTF_OpenFont(kFontFiles[index], kMeasuringSize), kFontFiles[index]));
      TTF_SetFontHinting(font->get(), TTF_HINTING_NONE);  // hinting would shift letters that are then scaled
    }
    return fonts;
  }

  /// The title font has few signs, and borrows the rest.
  Face& Holding(Typeface face, char32_t character) {
    Face& own = Open(face);
    return TTF_GlyphIsProvided32(own.measuring.get(), character) ? own : Open(Typeface::BodyBold);
  }

  std::array<Face, kFontFiles.size()> mFaces;
};

}  // namespace

std::unique_ptr<Rasteriser> MakeSdlRasteriser() { return std::make_unique<SdlRasteriser>(); }

}  // namespace zen
