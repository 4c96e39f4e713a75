#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

class BoxCollider;

/// The bounds and spawn points of an arena, on its top object, which is tagged "MAP".
class MapInfo final : public Behaviour {
 public:
  static constexpr float LeftRightOffset = 5;

  /// The arena of the running fight, or null.
  static MapInfo* Find();

  void Describe(Fields& fields) override;
  void Need(Needs& needs) override;

  float left = 0;
  float right = 0;
  float sky = 0;
  float ground = 0;
  Ref<Object> p1SpawmPoint;
  Ref<Object> p2SpawmPoint;
  Rect MapBound;
  Ref<BoxCollider> botCollider;
  Ref<BoxCollider> topCollider;
  Ref<BoxCollider> leftCollider;
  Ref<BoxCollider> rightCollider;
};

}  // namespace zen
