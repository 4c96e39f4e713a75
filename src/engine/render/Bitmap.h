#pragma once

#include <cstdint>
#include <vector>

namespace zen {

/// Eight bits a channel, with premultiplied alpha.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

/// Whole pixels, counted from the top left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int Area() const { return width * height; }
};

/// Rows of pixels, from the top down.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  static Bitmap Filled(int width, int height, Pixel pixel = {}) {
    return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height, pixel)};
  }

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  void MakeGrey();
  /// Whether it has no edges, so that enlarging it loses nothing.
  bool IsSmooth() const;
  /// With its outermost pixels repeated all around, so that filtering never reads a neighbour in the atlas.
  Bitmap Padded() const;
};

}  // namespace zen
