#include "engine/render/ShelfPacker.h"

#include <algorithm>
#include <bit>

namespace zen {
namespace {

/// Four heights to each doubling, so that shelves are shared and little of them is wasted.
int ShelfHeightFor(int height) {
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

ShelfPacker::ShelfPacker(int width, int height) : mWidth(width), mRows(height) {}

std::optional<PixelRect> ShelfPacker::Allocate(int width, int height) {
  if (width > mWidth) return std::nullopt;
  const int shelfHeight = ShelfHeightFor(height);
  if (const auto rect = PutOnShelf(width, height, shelfHeight)) return rect;
  if (const auto top = mRows.Take(shelfHeight)) mShelves.push_back({{*top, shelfHeight}, Gaps(mWidth)});
  const auto rect = PutOnShelf(width, height, shelfHeight);
  return rect ? rect : PutOnShelf(width, height, 2 * shelfHeight);
}

std::optional<PixelRect> ShelfPacker::PutOnShelf(int width, int height, int tallestShelf) {
  for (Shelf& shelf : mShelves) {
    if (shelf.rows.length < height || shelf.rows.length > tallestShelf) continue;
    if (const auto left = shelf.columns.Take(width)) return PixelRect{*left, shelf.rows.start, width, height};
  }
  return std::nullopt;
}

void ShelfPacker::Free(const PixelRect& rect) {
  const auto shelf = std::ranges::find(mShelves, rect.y, [](const Shelf& s) { return s.rows.start; });
  shelf->columns.Return({rect.x, rect.width});
  if (!shelf->columns.Covers(mWidth)) return;
  mRows.Return(shelf->rows);
  mShelves.erase(shelf);
}

}  // namespace zen
