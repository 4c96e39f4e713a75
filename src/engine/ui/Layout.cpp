/*
 * Arranges active children in rows, a grid or a shelf. Apply settles the children's own sizes
 * first, measures them together, optionally resizes this object to that measure plus padding, and
 * then places them. Rows, columns and grids share ForEachRow for both measuring and placing, so
 * the two can't disagree about where a row ends. Shelves have their own pair of methods.
 */
#include "engine/ui/Layout.h"

#include <ranges>

#include "engine/ui/Label.h"

namespace zen {
namespace {

// Must run before anything is measured, since both calls can change the child's size. Nested
// layouts are settled from the innermost outwards, because Apply prepares its own children in
// turn.
void Prepare(Object& child) {
  if (Layout* inner = child.Get<Layout>()) inner->Apply();
  if (Label* label = child.Get<Label>(); label && label->fitWidth) label->FitWidth();
}

}  // namespace

ZEN_REGISTER(Layout);

void Layout::Describe(Fields& fields) {
  fields("direction", direction)("columns", columns)("rows", rows)("spacing", spacing)("padding", padding);
  fields("align", align)("fitWidth", fitWidth)("fitHeight", fitHeight);
}

template <class Visit>
void Layout::ForEachRow(const Visit& visit) const {
  const int perRow = direction == Direction::Row      ? Self().ChildCount()
                     : direction == Direction::Column ? 1
                                                      : std::max(columns, 1);
  const Objects& children = Self().Children();
  for (auto next = children.begin(); next != children.end();) {
    const auto first = next;
    // Starts one gap short, so that n children get n - 1 gaps: two of width 100 with a spacing of
    // 10 give -10 + 110 + 110 = 210.
    Vec2 size{-spacing.x, 0};
    int count = 0;
    for (; next != children.end() && count < perRow; ++next) {
      if (!(*next)->IsActive()) continue;
      const Vec2 childSize = (*next)->Size();
      size = {size.x + spacing.x + childSize.x, std::max(size.y, childSize.y)};
      ++count;
    }
    // The range still holds the inactive children that were passed over, so visitors must skip
    // them again. A tail of inactive children makes no row.
    if (count > 0) visit(std::ranges::subrange(first, next), size);
  }
}

void Layout::Apply() {
  for (const auto& child : Self().Children()) {
    if (child->IsActive()) Prepare(*child);
  }
  const Vec2 content = ContentSize();
  const Vec2 needed = content + 2.F * padding;
  const Vec2 size = Self().Size();
  // Comes before Place, which reads the rectangle that this changes.
  if (fitWidth || fitHeight) Self().SetSize({fitWidth ? needed.x : size.x, fitHeight ? needed.y : size.y});
  Place(content);
}

Vec2 Layout::ContentSize() const {
  if (direction == Direction::Shelf) return ShelfSize();
  Vec2 size{0, -spacing.y};
  ForEachRow([&](const auto& /*row*/, Vec2 rowSize) {
    size = {std::max(size.x, rowSize.x), size.y + spacing.y + rowSize.y};
  });
  // Without any rows the height is still -spacing.y, which would shift everything.
  return glm::max(size, Vec2{});
}

void Layout::Place(Vec2 contentSize) const {
  const Rect area = Self().LocalRect();
  const Vec2 corner = area.min + padding + (area.Size() - 2.F * padding - contentSize) * align;
  float top = corner.y + contentSize.y;
  if (direction == Direction::Shelf) return FillShelf({corner.x, top});
  ForEachRow([&](const auto& row, Vec2 rowSize) {
    // A grid's last row stays under the columns above it.
    float left = corner.x + (direction == Direction::Grid ? 0 : (contentSize.x - rowSize.x) * align.x);
    for (const auto& child : row) {
      if (!child->IsActive()) continue;
      const Vec2 size = child->Size();
      const float bottom = top - rowSize.y + (rowSize.y - size.y) * align.y;
      child->SetLocalPosition(Vec2{left, bottom} + size * child->Pivot());
      left += size.x + spacing.x;
    }
    top -= rowSize.y + spacing.y;
  });
}

Vec2 Layout::ShelfSize() const {
  auto cells = Self().Children() | std::views::filter(&Object::IsActive);
  if (cells.empty()) return {};
  const auto count = static_cast<int>(std::ranges::distance(cells));
  // Needs the early return above, as clamp is undefined when its upper bound is below its lower
  // one.
  const int perColumn = std::clamp(rows, 1, count);
  // Rounds the columns up: 7 cells in 3 rows take (7 + 2) / 3 = 3 columns.
  const Vec2 grid((count + perColumn - 1) / perColumn, perColumn);
  return grid * (cells.front()->Size() + spacing) - spacing;
}

void Layout::FillShelf(Vec2 topLeft) const {
  const int perColumn = std::max(rows, 1);
  for (int i = 0; const auto& cell : Self().Children() | std::views::filter(&Object::IsActive)) {
    const Vec2 size = cell->Size();
    // With 3 rows, cell 4 goes to column 1, row 1; the row is negated because y points up.
    const Vec2 corner = topLeft + Vec2(i / perColumn, -(i % perColumn)) * (size + spacing);
    cell->SetLocalPosition(corner + size * (cell->Pivot() - Vec2(0, 1)));
    ++i;
  }
}

}  // namespace zen
