/*
 * Packs rectangles in three steps: racks side by side give out rows to shelves, and shelves give
 * out columns to rectangles. Gaps keeps the free stretches in both directions. Freeing goes the
 * other way, and a shelf that becomes empty returns its rows to its rack.
 */
#include "engine/render/ShelfPacker.h"

#include <algorithm>
#include <bit>

namespace zen {
namespace {

/// Four heights to each doubling, so that shelves are shared and little of them is wasted.
int ShelfHeightFor(int height) {
  // The step is a quarter of the power of two at or below the height, but at least 8: a height of
  // 100 has a step of 16 and a shelf of 112.
  const int step = std::max(8, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4);
  return (height + step - 1) / step * step;
}

}  // namespace

std::optional<int> ShelfPacker::Gaps::Take(int length) {
  const auto gap = std::ranges::find_if(mSpans, [length](Span span) { return span.length >= length; });
  if (gap == mSpans.end()) return std::nullopt;
  const int start = gap->start;
  *gap = {start + length, gap->length - length};
  if (gap->length == 0) mSpans.erase(gap);
  return start;
}

// Merges the span with the free neighbours it touches: with 0 to 10 and 30 to 40 free, returning
// 10 to 30 leaves one gap of 40. Covers relies on this, as it looks at the first gap only.
void ShelfPacker::Gaps::Return(Span span) {
  auto next = std::ranges::lower_bound(mSpans, span.start, {}, &Span::start);
  if (next != mSpans.end() && next->start == span.start + span.length) {
    span.length += next->length;
    next = mSpans.erase(next);
  }
  if (next != mSpans.begin() && next[-1].start + next[-1].length == span.start) {
    next[-1].length += span.length;
  } else {
    mSpans.insert(next, span);
  }
}

ShelfPacker::ShelfPacker(int width, int height)
    : mRacks(static_cast<std::size_t>(width / kRackWidth), Gaps(height)) {}

std::optional<PixelRect> ShelfPacker::Allocate(int width, int height) {
  if (width > kRackWidth) return std::nullopt;
  const int shelfHeight = ShelfHeightFor(height);
  if (const auto rect = PutOnShelf(width, height, shelfHeight)) return rect;
  // If no rack has rows for a new shelf, one up to twice as tall will do.
  return PutOnShelf(width, height, AddShelf(shelfHeight) ? shelfHeight : 2 * shelfHeight);
}

std::optional<PixelRect> ShelfPacker::PutOnShelf(int width, int height, int tallestShelf) {
  for (Shelf& shelf : mShelves) {
    if (shelf.rows.length < height || shelf.rows.length > tallestShelf) continue;
    if (const auto left = shelf.columns.Take(width))
      return PixelRect{shelf.rack * kRackWidth + *left, shelf.rows.start, width, height};
  }
  return std::nullopt;
}

bool ShelfPacker::AddShelf(int height) {
  for (std::size_t rack = 0; rack < mRacks.size(); ++rack) {
    const std::optional<int> top = mRacks[rack].Take(height);
    if (!top) continue;
    mShelves.push_back({static_cast<int>(rack), {*top, height}, Gaps(kRackWidth)});
    return true;
  }
  return false;
}

// The rectangle must be one from Allocate that is still in use, since the search for its shelf
// takes a match for granted. An x of 1300 means rack 2, column 276.
void ShelfPacker::Free(const PixelRect& rect) {
  const int rack = rect.x / kRackWidth;
  const auto shelf = std::ranges::find_if(
      mShelves, [&](const Shelf& s) { return s.rack == rack && s.rows.start == rect.y; });
  shelf->columns.Return({rect.x % kRackWidth, rect.width});
  if (!shelf->columns.Covers(kRackWidth)) return;
  mRacks[static_cast<std::size_t>(rack)].Return(shelf->rows);
  mShelves.erase(shelf);
}

}  // namespace zen
