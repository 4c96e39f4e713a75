/*
 * Cuts a picture into rectangles that leave out its clear parts, and marks those that are wholly
 * opaque. FindPatches goes down the bitmap by rows of cells; RunsInRow joins like neighbours in a
 * row, and Add joins a run to a matching one right above, so that large even areas end up as few
 * patches.
 */
#include "engine/render/Patch.h"

namespace zen {
namespace {

constexpr int kCell = 48;

enum class Cover { Clear, Mixed, Solid };

struct Run {
  PixelRect rect;
  Cover cover;
};

/// Looks one pixel further all around, as filtering does.
Cover CoverOf(const Bitmap& bitmap, const PixelRect& cell) {
  // `any` stays 0 only if all alphas are 0, and `all` stays 255 only if all are 255.
  std::uint8_t any = 0;
  std::uint8_t all = 255;
  const int right = std::min(cell.x + cell.width + 1, bitmap.width);
  const int bottom = std::min(cell.y + cell.height + 1, bitmap.height);
  for (int y = std::max(cell.y - 1, 0); y < bottom; ++y) {
    for (int x = std::max(cell.x - 1, 0); x < right; ++x) {
      any |= bitmap.At(x, y).a;
      all &= bitmap.At(x, y).a;
    }
    if (any != 0 && all != 255) return Cover::Mixed;
  }
  return any == 0 ? Cover::Clear : Cover::Solid;
}

std::vector<Run> RunsInRow(const Bitmap& bitmap, int y) {
  std::vector<Run> runs;
  for (int x = 0; x < bitmap.width; x += kCell) {
    // The last cell takes what is left: a width of 100 splits into 48, 48 and 4.
    const PixelRect cell{x, y, std::min(kCell, bitmap.width - x), std::min(kCell, bitmap.height - y)};
    const Cover cover = CoverOf(bitmap, cell);
    if (!runs.empty() && runs.back().cover == cover) {
      runs.back().rect.width += cell.width;
    } else {
      runs.push_back({cell, cover});
    }
  }
  return runs;
}

/// Lengthens the run above it, if that is its like.
void Add(std::vector<Run>& runs, const Run& run) {
  const auto above = std::ranges::find_if(runs, [&run](const Run& other) {
    // Both edges must match exactly, or the joined shape would be no rectangle.
    return other.cover == run.cover && other.rect.x == run.rect.x && other.rect.width == run.rect.width &&
           other.rect.y + other.rect.height == run.rect.y;
  });
  if (above != runs.end()) {
    above->rect.height += run.rect.height;
  } else {
    runs.push_back(run);
  }
}

}  // namespace

std::vector<Patch> FindPatches(const Bitmap& bitmap) {
  std::vector<Run> runs;
  for (int y = 0; y < bitmap.height; y += kCell) {
    for (const Run& run : RunsInRow(bitmap, y)) {
      if (run.cover != Cover::Clear) Add(runs, run);
    }
  }
  const Vec2 size(bitmap.width, bitmap.height);
  std::vector<Patch> patches;
  for (const auto& [rect, cover] : runs) {
    // Bitmap rows count down from the top, but patches count up: in a height of 100, a run at y 48
    // with height 48 starts at 4.
    const Vec2 min(rect.x, bitmap.height - rect.y - rect.height);
    patches.push_back({{min / size, (min + Vec2(rect.width, rect.height)) / size}, cover == Cover::Solid});
  }
  return patches;
}

}  // namespace zen
