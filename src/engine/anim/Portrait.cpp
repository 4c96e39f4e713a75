/*
 * Draws a still figure into a rectangle of the interface. Awake and SetSkin both go through Dress,
 * which hangs the skin's pieces and places the bones in the setup pose. Draw only reads that
 * result: it picks the part to show, scales it to the surface's area and clips anything but a full
 * figure.
 */
#include "engine/anim/Portrait.h"

namespace zen {
namespace {

constexpr std::string_view kUsualSkeleton = "fighter";

}  // namespace

ZEN_REGISTER(Portrait);

void Portrait::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("skeleton", mSkeleton)("skin", mSkin)("framing", framing)("flip", flip);
}

void Portrait::Awake() { Dress(); }

void Portrait::SetSkin(std::string_view name) {
  mSkin = name.empty() ? nullptr : Skin::Load(name);
  Dress();
}

void Portrait::Dress() {
  if (mSkin && !mSkeleton) mSkeleton = Skeleton::Find(kUsualSkeleton);
  const Skeleton* const skeleton = mSkeleton.Get();
  const Skin* const skin = mSkin.Get();
  if (!skin || !skeleton) return;
  mOutfit = Outfit(*skeleton, *skin);
  skeleton->Place(skeleton->SetupPose(), mPlacements);
}

Rect Portrait::Shown(const Skeleton& skeleton) const {
  const auto framed = skeleton.framings.find(framing);
  if (framed == skeleton.framings.end()) return mOutfit.Bounds(mPlacements);
  // The frame keeps all full figures at one scale, and gives way only to tall hats and long weapons.
  return framing == Framing::Full ? framed->second.Union(mOutfit.Bounds(mPlacements)) : framed->second;
}

void Portrait::Draw(const Surface& surface) const {
  const Skeleton* const skeleton = mSkeleton.Get();
  if (!mSkin || !skeleton) return;
  const Rect shown = Shown(*skeleton);
  const Vec2 fit = surface.area.Size() / shown.Size();
  const bool cropped = framing != Framing::Full;
  // For a 100 by 200 area and a 50 by 50 frame, `fit` is (2, 4). A cropped picture takes 4 to
  // leave no gaps, a full figure 2 to stay inside.
  const float scale = cropped ? std::max(fit.x, fit.y) : std::min(fit.x, fit.y);
  if (!std::isfinite(scale) || scale <= 0) return;
  // Works from the right: the frame's centre goes to zero, is scaled there, then moves to the
  // area's centre. So a flip leaves the picture in its place.
  const Affine toWorld = surface.toWorld *
                         Affine::From(surface.area.Centre(), 0, {flip ? -scale : scale, scale}) *
                         Affine::From(-shown.Centre());
  if (cropped) surface.painter.PushClip(surface.toWorld, surface.area);
  mOutfit.Draw(surface.painter, toWorld, mPlacements, {.color = color, .grey = grey || surface.grey});
  if (cropped) surface.painter.PopClip();
}

}  // namespace zen
