/*
 * Works on premultiplied pixels in plain loops: greying them in place, testing for gradients, and
 * copying them into a larger bitmap with a border.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cstdlib>

namespace zen {
namespace {

/// How far a pixel of a gradient may stray from the mean of its neighbours, doubled.
constexpr int kMaxBend = 8;

bool Bends(Pixel before, Pixel here, Pixel after) {
  const auto bends = [&](std::uint8_t Pixel::*channel) {
    // Doubling avoids a division: 100, 104, 100 gives 8 and passes, while 100, 105, 100 gives 10
    // and bends.
    return std::abs(before.*channel + after.*channel - 2 * here.*channel) > kMaxBend;
  };
  return bends(&Pixel::r) || bends(&Pixel::g) || bends(&Pixel::b) || bends(&Pixel::a);
}

}  // namespace

void Bitmap::MakeGrey() {
  for (Pixel& pixel : pixels) {
    // The weights add up to 256, so white stays 255 and grey never exceeds the premultiplied
    // alpha.
    const auto luma = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
    pixel = {luma, luma, luma, pixel.a};
  }
}

bool Bitmap::IsSmooth() const {
  if (width < 3 || height < 3) return false;
  for (int y = 1; y + 1 < height; ++y) {
    for (int x = 1; x + 1 < width; ++x) {
      if (Bends(At(x - 1, y), At(x, y), At(x + 1, y)) || Bends(At(x, y - 1), At(x, y), At(x, y + 1)))
        return false;
    }
  }
  return true;
}

Bitmap Bitmap::Padded() const {
  Bitmap padded = Filled(width + 2, height + 2);
  for (int y = 0; y < padded.height; ++y) {
    // Clamping reads the first and last rows twice, which makes the upper and lower borders.
    const Pixel* const row = &At(0, std::clamp(y - 1, 0, height - 1));
    std::copy_n(row, width, &padded.At(1, y));
    padded.At(0, y) = row[0];
    padded.At(width + 1, y) = row[width - 1];
  }
  return padded;
}

}  // namespace zen
