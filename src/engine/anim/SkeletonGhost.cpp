/*
 * Takes snapshots of the puppet on the same object and draws them as they fade. LateUpdate ages
 * the images and, when a new one is due, stores the puppet's transform, bones, hidden slots and
 * bounds in the next place of a small ring. Draw shows them with the puppet's current outfit, so a
 * new skin changes the old images too.
 */
#include "engine/anim/SkeletonGhost.h"

#include "engine/anim/SkeletonAnimation.h"

namespace zen {
namespace {

/// The images overlap and add up, so each one is faint.
constexpr float kOpacity = 0.6F;

}  // namespace

ZEN_REGISTER(SkeletonGhost);

void SkeletonGhost::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("ghostingEnabled", ghostingEnabled)("color", color)("interval", interval)("lifetime", lifetime);
}

void SkeletonGhost::Need(Needs& needs) {
  Renderer::Need(needs);
  needs.Component<SkeletonAnimation>();
}

void SkeletonGhost::Awake() { mPuppet = Self().Get<SkeletonAnimation>(); }

void SkeletonGhost::OnDisable() {
  Renderer::OnDisable();
  // Drops the images, so that none reappears when this is enabled again.
  for (Image& image : mImages) image.timeLeft = 0;
}

void SkeletonGhost::LateUpdate() {
  if (!mPuppet) return;
  sortingOrder = mPuppet->sortingOrder - 1;
  for (Image& image : mImages) image.timeLeft = std::max(image.timeLeft - Time::Delta(), 0.F);
  mUntilNext = std::max(mUntilNext - Time::Delta(), 0.F);
  if (!ghostingEnabled || mUntilNext > 0 || lifetime <= 0) return;

  mUntilNext = interval;
  const Pose& pose = mPuppet->CurrentPose();
  const Color tint = color.WithAlpha(color.a * pose.opacity * kOpacity);
  mImages[mOldest] = {mPuppet->ToWorld(), mPuppet->Bones(), pose.hidden, mPuppet->Bounds(), tint, lifetime};
  // Once the ring is full, this comes back to the oldest image. With the default times, 0.22 /
  // 0.045 is about 4.9, so that one has faded by then.
  mOldest = (mOldest + 1) % kMaxImages;
}

void SkeletonGhost::Draw(Painter& painter) const {
  if (!mPuppet) return;
  for (const Image& image : mImages) {
    if (image.timeLeft <= 0) continue;
    // Fades in a straight line: with 0.11 of 0.22 seconds left, half the alpha remains.
    const Color faded = image.color.WithAlpha(image.color.a * image.timeLeft / lifetime);
    mPuppet->GetOutfit().Draw(painter, image.toWorld, image.bones, {faded, Blend::Additive}, image.hidden);
  }
}

Rect SkeletonGhost::Bounds() const {
  Rect bounds = Rect::Around(Position(), {});
  for (const Image& image : mImages) {
    if (image.timeLeft > 0) bounds = bounds.Union(image.bounds);
  }
  return bounds;
}

int SkeletonGhost::ImageCount() const {
  return static_cast<int>(std::ranges::count_if(mImages, [](const Image& i) { return i.timeLeft > 0; }));
}

}  // namespace zen
