#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Behaviour.h"

namespace zen {

/// A shape that queries can find, on its object's layer. It follows the object's transform.
class Collider : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  virtual Shape WorldShape() const = 0;
  Rect Bounds() const { return WorldShape().Bounds(); }

  Vec2 offset{};
  /// When a trigger overlaps any collider of another hierarchy, the behaviours of both objects get
  /// `OnTriggerEnter`, and `OnTriggerStay` in each later frame.
  bool isTrigger = false;
};

class BoxCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;
  Shape WorldShape() const override;

  Vec2 size{1, 1};
};

class CircleCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;
  Shape WorldShape() const override;

  float radius = 0.5F;
};

/// Rounded at the ends of its longer side.
class CapsuleCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;
  Shape WorldShape() const override;

  Vec2 size{1, 2};
};

}  // namespace zen
