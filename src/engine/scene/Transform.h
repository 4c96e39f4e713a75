#pragma once

#include "engine/core/Math.h"

namespace zen {

/// Where an object is, and on the canvas how large. Every object has a rectangle, anchored in its
/// parent's; in the arena all of them are empty, so the anchored position is simply the local one.
///
/// Nothing is cached, so every answer is current. Setters ignore values that aren't finite.
class Transform {
 public:
  // In the world.
  Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 position);
  void Translate(Vec2 offset) { SetPosition(Position() + offset); }
  float Angle() const;
  void SetAngle(float degrees);
  /// The axes follow the angle alone: mirroring an object doesn't turn its own.
  Vec2 Right() const { return DirectionOf(Angle()); }
  Vec2 Up() const { return Perpendicular(Right()); }
  /// A zero direction changes nothing.
  void SetRight(Vec2 direction);
  void SetUp(Vec2 direction) { SetRight(-Perpendicular(direction)); }
  /// Turns the right axis toward the point.
  void LookAt(Vec2 point) { SetRight(point - Position()); }
  Vec2 WorldScale() const;
  Affine ToWorld() const { return Resolve().toWorld; }

  // Relative to the parent's pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  float LocalAngle() const { return mAngle; }
  void SetLocalAngle(float degrees);
  void Rotate(float degrees) { SetLocalAngle(std::fmod(mAngle + degrees, 360.F)); }
  /// A negative x mirrors everything below.
  Vec2 Scale() const { return mScale; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale(Vec2(scale)); }

  // The rectangle. Anchors and pivot are fractions: (0, 0) is bottom left, (1, 1) top right.
  Rect Anchors() const { return mAnchors; }
  void SetAnchors(const Rect& anchors) { mAnchors = anchors; }
  Vec2 Pivot() const { return mPivot; }
  void SetPivot(Vec2 pivot) { mPivot = pivot; }
  Vec2 AnchoredPosition() const { return mAnchoredPosition; }
  void SetAnchoredPosition(Vec2 position);
  /// How much larger the rectangle is than the area between its anchors.
  Vec2 SizeDelta() const { return mSizeDelta; }
  void SetSizeDelta(Vec2 size);
  Vec2 Size() const;
  /// On each axis it stretches with its parent or has a size of its own, so it has an area wherever it is
  /// put.
  bool HasOwnArea() const {
    return (mAnchors.Size().x != 0 || mSizeDelta.x > 0) && (mAnchors.Size().y != 0 || mSizeDelta.y > 0);
  }
  void SetSize(Vec2 size) { SetSizeDelta(mSizeDelta + size - Size()); }
  /// The corners, each relative to its anchor.
  Rect Offsets() const;
  void SetOffsets(const Rect& offsets);
  /// Makes the rectangle the same as the parent's.
  void Stretch();
  /// Around the pivot.
  Rect LocalRect() const { return RectOfSize(Size()); }
  Rect WorldRect() const;

 protected:
  void SetParentTransform(const Transform* parent) { mParent = parent; }

 private:
  struct Placement {
    Affine toWorld;
    Rect rect;
  };

  Placement Resolve() const;
  Rect RectOfSize(Vec2 size) const { return {-size * mPivot, size * (1.F - mPivot)}; }
  Vec2 AnchorPoint() const;

  const Transform* mParent = nullptr;
  Vec2 mAnchoredPosition{};
  float mAngle = 0;
  Vec2 mScale{1, 1};
  Rect mAnchors{{0.5F, 0.5F}, {0.5F, 0.5F}};
  Vec2 mPivot{0.5F, 0.5F};
  Vec2 mSizeDelta{};
};

}  // namespace zen
