#pragma once

#include <optional>

#include "engine/ui/Pointer.h"
#include "engine/ui/RectClip.h"

namespace zen {

/// A window on a larger child, moved along one axis by dragging, flinging and the wheel. It alone places
/// the content along that axis.
class ScrollView final : public RectClip, public DragHandler {
 public:
  void Describe(Fields& fields) override;
  /// A window with no area shows none of its content, which then can't be pressed either.
  void Need(Needs& needs) override {
    if (Self().Parent() && !Self().HasOwnArea())
      needs.Fail("'{}' has no size, so nothing in it could be seen", Self().Path());
  }
  void OnDisable() override;
  void LateUpdate() override;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(Vec2 notches) override;

  /// 0 at the top or the left, 1 at the far end.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  /// Scrolls no further than it takes to show all of something in the content.
  void Reveal(const Object& item);

  Ref<Object> content;
  bool horizontal = false;
  /// Optional: it is stretched and moved within its parent to show which part is in view.
  Maybe<Ref<Object>> thumb;

 private:
  struct Drag {
    int pointer;
    float startOffset;
    float lastOffset;
  };

  int Axis() const { return horizontal ? 0 : 1; }
  /// How far the content can move.
  float Range() const;
  void JumpTo(float offset);
  void Coast(float delta);
  void Place() const;
  void PlaceThumb(Object& bar) const;

  float mOffset = 0;
  float mVelocity = 0;
  std::optional<Drag> mDrag;
};

}  // namespace zen
