/*
 * Works out where a node lies from its parent, anchors, pivot and local values. Queries walk up
 * the parents each time, so a change above shows at once. World setters convert through the parent
 * to local values, and the setters they end in, such as SetAnchoredPosition, keep the old value
 * when the new one isn't finite.
 */
#include "engine/scene/Transform.h"

namespace zen {
namespace {

/// -1 below a mirror, where angles run the other way.
float Handedness(const Transform& transform) {
  const Vec2 scale = transform.WorldScale();
  return Sign(scale.x) * Sign(scale.y);
}

}  // namespace

Transform::Placement Transform::Resolve() const {
  const Placement parent = mParent ? mParent->Resolve() : Placement{};
  const Vec2 position = parent.rect.At(mAnchors.At(mPivot)) + mAnchoredPosition;
  return {parent.toWorld * Affine::From(position, mAngle, mScale),
          RectOfSize(parent.rect.Size() * mAnchors.Size() + mSizeDelta)};
}

Vec2 Transform::AnchorPoint() const {
  return mParent ? mParent->LocalRect().At(mAnchors.At(mPivot)) : Vec2{};
}

void Transform::SetPosition(Vec2 position) {
  SetLocalPosition(mParent ? mParent->ToWorld().Inverse().Point(position) : position);
}

// Below a mirror, local angles count backwards: a parent at 30 degrees with world scale (-1, 1)
// and a local angle of 10 give 20, and SetAngle(20) leads back to 10.
float Transform::Angle() const { return mParent ? mParent->Angle() + Handedness(*mParent) * mAngle : mAngle; }

void Transform::SetAngle(float degrees) {
  SetLocalAngle(mParent ? Handedness(*mParent) * (degrees - mParent->Angle()) : degrees);
}

void Transform::SetRight(Vec2 direction) {
  if (direction != Vec2{}) SetAngle(AngleOf(direction));
}

Vec2 Transform::WorldScale() const { return mParent ? mParent->WorldScale() * mScale : mScale; }

Vec2 Transform::LocalPosition() const { return AnchorPoint() + mAnchoredPosition; }

void Transform::SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }

void Transform::SetLocalAngle(float degrees) {
  if (std::isfinite(degrees)) mAngle = degrees;
}

void Transform::SetScale(Vec2 scale) {
  if (IsFinite(scale)) mScale = scale;
}

void Transform::SetAnchoredPosition(Vec2 position) {
  if (IsFinite(position)) mAnchoredPosition = position;
}

void Transform::SetSizeDelta(Vec2 size) {
  if (IsFinite(size)) mSizeDelta = size;
}

// The anchors take a share of the parent's size and mSizeDelta is added. With a parent 200 wide,
// anchors from 0 to 1 and a delta of -20 give 180, while anchors that coincide leave just the
// delta.
Vec2 Transform::Size() const { return mParent ? mParent->Size() * mAnchors.Size() + mSizeDelta : mSizeDelta; }

Rect Transform::Offsets() const {
  const Rect rect = RectOfSize(mSizeDelta);
  return {rect.min + mAnchoredPosition, rect.max + mAnchoredPosition};
}

void Transform::SetOffsets(const Rect& offsets) {
  SetSizeDelta(offsets.Size());
  SetAnchoredPosition(offsets.At(mPivot));
}

void Transform::Stretch() {
  SetAnchors({{0, 0}, {1, 1}});
  SetOffsets({});
}

Rect Transform::WorldRect() const {
  const Placement placement = Resolve();
  return placement.toWorld.Bounds(placement.rect);
}

}  // namespace zen
