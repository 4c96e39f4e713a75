#pragma once

#include <optional>
#include <vector>

#include "engine/render/Bitmap.h"

namespace zen {

/// Hands out rectangles of an area, on shelves of similar height, and takes them back.
class ShelfPacker {
 public:
  /// Shelves stand in racks this wide: across the whole area, one of each height would use it all up.
  static constexpr int kRackWidth = 512;

  /// `width` is a multiple of the rack's.
  ShelfPacker(int width, int height);

  std::optional<PixelRect> Allocate(int width, int height);
  void Free(const PixelRect& rect);

 private:
  struct Span {
    int start;
    int length;
  };

  /// The free stretches of a line, in order.
  class Gaps {
   public:
    explicit Gaps(int length) : mSpans{{0, length}} {}

    std::optional<int> Take(int length);
    void Return(Span span);
    bool Covers(int length) const { return !mSpans.empty() && mSpans.front().length == length; }

   private:
    std::vector<Span> mSpans;
  };

  struct Shelf {
    int rack;
    Span rows;
    Gaps columns;
  };

  std::optional<PixelRect> PutOnShelf(int width, int height, int tallestShelf);
  bool AddShelf(int height);

  std::vector<Gaps> mRacks;
  std::vector<Shelf> mShelves;
};

}  // namespace zen
