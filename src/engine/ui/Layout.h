#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

/// Lines its active children up, at their own sizes, at the end of every frame. It fills rows from the left
/// and from the top.
class Layout final : public Behaviour {
 public:
  /// `Shelf` is a grid of equal cells that is filled column by column, for scrolling sideways.
  enum class Direction { Row, Column, Grid, Shelf };

  void Describe(Fields& fields) override;
  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }

  /// For when the positions are needed at once.
  void Apply();

  Direction direction = Direction::Row;
  /// Of a grid.
  int columns = 1;
  /// Of a shelf.
  int rows = 1;
  Vec2 spacing{};
  /// Kept clear on both sides.
  Vec2 padding{};
  /// Where the children sit when there is room to spare: (0, 0) is bottom left, (1, 1) top right.
  Vec2 align{0.5F, 0.5F};
  /// Makes this object just large enough for them, as a scroll view's content must be.
  bool fitWidth = false;
  bool fitHeight = false;

 private:
  /// Calls `visit` with each row's children and the size that they take together.
  template <class Visit>
  void ForEachRow(const Visit& visit) const;
  Vec2 ContentSize() const;
  void Place(Vec2 contentSize) const;
  Vec2 ShelfSize() const;
  void FillShelf(Vec2 topLeft) const;
};

}  // namespace zen
