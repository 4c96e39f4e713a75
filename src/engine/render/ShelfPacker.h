#pragma once

#include <optional>
#include <vector>

#include "engine/render/Bitmap.h"

namespace zen {

/// Hands out rectangles of an area, in rows of similar height, and takes them back.
class ShelfPacker {
 public:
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
    Span rows;
    Gaps columns;
  };

  std::optional<PixelRect> PutOnShelf(int width, int height, int tallestShelf);

  int mWidth;
  Gaps mRows;
  std::vector<Shelf> mShelves;
};

}  // namespace zen
