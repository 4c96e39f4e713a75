/*
 * Records where the object has been as a list of timed points, which the base class draws as a
 * band.
 */
#include "engine/render/TrailRenderer.h"

namespace zen {
namespace {

constexpr std::size_t kMaxPoints = 64;
constexpr float kMinStep = 0.25F;

}  // namespace

ZEN_REGISTER(TrailRenderer);

TrailRenderer::TrailRenderer() {
  endWidth = 0;
  endColor = Color::White().WithAlpha(0);
  mPath.reserve(kMaxPoints);
  mTimes.reserve(kMaxPoints);
}

void TrailRenderer::Describe(Fields& fields) {
  Ribbon::Describe(fields);
  fields("time", time)("emitting", emitting);
}

void TrailRenderer::OnDisable() {
  Ribbon::OnDisable();
  // Otherwise an object switched on again elsewhere would still trail from its old place.
  Clear();
}

void TrailRenderer::LateUpdate() {
  // The oldest points lie at the back of both lists, which must grow and shrink together. Making
  // room before the insertion keeps them within the reserved 64.
  while (!mTimes.empty() && (Time::Now() - mTimes.back() > time || mTimes.size() == kMaxPoints)) {
    mPath.pop_back();
    mTimes.pop_back();
  }
  const Vec2 here = Position();
  if (!emitting || (!mPath.empty() && Distance(mPath.front(), here) < kMinStep)) return;
  mPath.insert(mPath.begin(), here);
  mTimes.insert(mTimes.begin(), Time::Now());
}

void TrailRenderer::Clear() {
  mPath.clear();
  mTimes.clear();
}

}  // namespace zen
