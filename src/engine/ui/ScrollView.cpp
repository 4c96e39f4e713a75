/*
 * Keeps one offset along the scrolling axis, 0 at the start and Range() at the far end, and
 * derives the content's position and the thumb from it. Dragging writes the offset while
 * LateUpdate estimates its speed; once the drag ends, Coast carries on with that speed and pulls
 * back whatever lies beyond an end. The wheel and the jumps set the offset directly and stop the
 * motion.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Layout.h"

namespace zen {
namespace {

constexpr float kFriction = 4;         // the rate at which a fling loses speed, per second
constexpr float kSpringBack = 14;      // the same, for the way back from beyond an end
constexpr float kOverstretch = 0.3F;   // how much of a drag beyond an end is followed
constexpr float kSpeedSmoothing = 20;  // per second
constexpr float kRestingSpeed = 5;
constexpr float kWheelStep = 140;

}  // namespace

ZEN_REGISTER(ScrollView);

void ScrollView::Describe(Fields& fields) {
  RectClip::Describe(fields);
  fields("content", content)("horizontal", horizontal)("thumb", thumb);
}

void ScrollView::OnDisable() {
  // A drag left open would keep LateUpdate from ever coasting again.
  mDrag.reset();
  mVelocity = 0;
}

void ScrollView::LateUpdate() {
  const float delta = Time::UnscaledDelta();
  if (!mDrag) {
    // While time stands still the speed isn't sampled, which would divide by zero; lastOffset
    // stays, so the movement counts in the next sample.
    Coast(delta);
  } else if (delta > 0) {
    const float speed = (mOffset - std::exchange(mDrag->lastOffset, mOffset)) / delta;
    mVelocity = Lerp(mVelocity, speed, kSpeedSmoothing * delta);
  }
  Place();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  mDrag = Drag{event.id, mOffset, mOffset};
  mVelocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!mDrag || mDrag->pointer != event.id) return;
  const Vec2 travel = Self().ToWorld().Inverse().Vector(event.position - event.pressPosition);
  const float wanted = mDrag->startOffset + (horizontal ? -travel.x : travel.y);
  // Within the range both ends of the blend are equal. With a range of 500, a wanted 600 becomes
  // 530.
  mOffset = Lerp(std::clamp(wanted, 0.F, Range()), wanted, kOverstretch);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (mDrag && mDrag->pointer == event.id) mDrag.reset();
}

void ScrollView::OnWheel(Vec2 notches) { JumpTo(mOffset + (notches.x - notches.y) * kWheelStep); }

float ScrollView::NormalizedPosition() const { return Range() > 0 ? Clamp01(mOffset / Range()) : 0; }

void ScrollView::SetNormalizedPosition(float position) {
  // Brings the content's size up to date before Range() reads it, for instance after children were
  // added.
  if (Layout* layout = content->Get<Layout>()) layout->Apply();
  JumpTo(position * Range());
}

void ScrollView::Reveal(const Object& item) {
  if (Layout* layout = content->Get<Layout>()) layout->Apply();
  // The item's bounds are only comparable with mOffset once the content stands where mOffset says.
  Place();
  const Rect bounds = (Self().ToWorld().Inverse() * item.ToWorld()).Bounds(item.LocalRect());
  const Rect view = Self().LocalRect();
  const Vec2 beyond = glm::max(bounds.max - view.max, Vec2{}) + glm::min(bounds.min - view.min, Vec2{});
  // An item reaching 30 below the view gives beyond.y = -30, so the offset grows by 30.
  JumpTo(mOffset + (horizontal ? beyond.x : -beyond.y));
}

float ScrollView::Range() const { return std::max(0.F, (content->Size() - Self().Size())[Axis()]); }

void ScrollView::JumpTo(float offset) {
  mOffset = std::clamp(offset, 0.F, Range());
  mVelocity = 0;
  Place();
}

void ScrollView::Coast(float delta) {
  mOffset += mVelocity * delta;
  const float within = std::clamp(mOffset, 0.F, Range());
  const bool stopped = within != mOffset || std::abs(mVelocity) < kRestingSpeed;
  mVelocity = stopped ? 0 : mVelocity * std::exp(-kFriction * delta);
  // Changes nothing within the range. Beyond it the excess decays equally at any frame rate: 30
  // becomes about 23.8 after 1/60 s.
  mOffset = Lerp(within, mOffset, std::exp(-kSpringBack * delta));
}

void ScrollView::Place() const {
  const Rect view = Self().LocalRect();
  const Rect own = content->LocalRect();
  Vec2 position = content->LocalPosition();
  // Lines up the starting edges, wherever the pivots are, and then applies the offset. The other
  // coordinate is left alone.
  position[Axis()] = horizontal ? view.min.x - own.min.x - mOffset : view.max.y - own.max.y + mOffset;
  content->SetLocalPosition(position);
  if (Object* const bar = thumb.Get()) PlaceThumb(*bar);
}

void ScrollView::PlaceThumb(Object& bar) const {
  bar.SetActive(Range() > 0);
  if (Range() <= 0) return;
  const float length = (Self().Size() / content->Size())[Axis()];
  // Anchors count upwards, so a vertical thumb is flipped. A view of 400 on content of 1000 gives
  // a length of 0.4, which spans 0.6 to 1 at the top.
  const float position = horizontal ? NormalizedPosition() : 1 - NormalizedPosition();
  Rect anchors{{0, 0}, {1, 1}};
  anchors.min[Axis()] = position * (1 - length);
  anchors.max[Axis()] = anchors.min[Axis()] + length;
  bar.SetAnchors(anchors);
}

}  // namespace zen
