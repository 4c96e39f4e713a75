/*
 * Plays one animation at a time on a puppet and draws the result. Setting or clearing an animation
 * goes through Begin, which rewinds the track and keeps the current pose as the start of a fade.
 * Advance then moves time on, Apply samples, blends and places the pose and moves the followers,
 * and Notify raises the events last. Draw and Bounds only read what these left behind, together
 * with the outfit that Awake builds and SetSkin rebuilds.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/BoneFollower.h"
#include "engine/anim/Smear.h"

namespace zen {

ZEN_REGISTER(SkeletonAnimation);

void SkeletonAnimation::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("skeleton", mSkeleton)("skin", mSkin)("animation", mFirstAnimation)("loop", mLoop);
  fields("timeScale", timeScale)("unscaledTime", unscaledTime);
  fields("unit", unit)("origin", origin)("color", color)("grey", grey);
}

void SkeletonAnimation::Validate(const Data& source, Reader& reader) {
  // One without a skeleton is reported as such.
  if (mSkeleton && !mFirstAnimation.empty() && !mSkeleton->FindAnimation(mFirstAnimation)) {
    reader.Fail(source, "{} has no animation '{}'", mSkeleton->file, mFirstAnimation);
  }
}

void SkeletonAnimation::Awake() {
  if (const Skin* const skin = mSkin.Get()) mOutfit = Outfit(*mSkeleton, *skin);
  // An animation set before waking is kept; the template's is only the default.
  if (!mAnimation) mAnimation = mSkeleton->FindAnimation(mFirstAnimation);
  ResetPose();
}

void SkeletonAnimation::OnEnable() {
  Renderer::OnEnable();
  mTrailing.Reset();
  World::Get<AnimationSystem>().skeletons.Add(*this);
}

void SkeletonAnimation::OnDisable() {
  Renderer::OnDisable();
  World::Get<AnimationSystem>().skeletons.Remove(*this);
}

void SkeletonAnimation::Draw(Painter& painter) const {
  const Skin* const skin = mSkin.Get();
  if (!skin) return;
  const Affine toWorld = ToWorld();
  const Color tint = color.WithAlpha(color.a * mPose.opacity);
  if (mAnimation) {
    // A loop passes its wrapped time, anything else its raw time, which runs on past the end where
    // PoseTime would stop.
    DrawSmears(painter, toWorld, *mSkeleton, mOutfit, *mAnimation, mLoop ? PoseTime() : mTime,
               skin->CoreColor() * tint, skin->GlowColor() * tint);
  }
  mOutfit.Draw(painter, toWorld, mPlacements, {.color = tint, .grey = grey}, mPose.hidden);
}

Rect SkeletonAnimation::Bounds() const { return ToWorld().Bounds(mOutfit.Bounds(mPlacements)); }

void SkeletonAnimation::SetSkin(std::string_view name) {
  const Skin* const skin = Skin::Load(name);
  if (!skin) return;
  mSkin = skin;
  mOutfit = Outfit(*mSkeleton, *skin);
  mFollowers.ForEach([this](BoneFollower& follower) { follower.Bind(*this); });
}

void SkeletonAnimation::SetAnimation(std::string_view name, bool loop) {
  const Animation* const animation = mSkeleton->FindAnimation(name);
  // The animation may have been left out where its library was read, so the skeleton's file is named.
  if (!animation) return Log::Error("{}: {} has no animation '{}'", Self().Path(), mSkeleton->file, name);
  SetAnimation(*animation, loop);
}

void SkeletonAnimation::SetAnimation(const Animation& animation, bool loop) {
  Begin(&animation, loop, animation.fade);
  // Must follow Begin, which fills `mFadeFrom`. An angle of 370 against 5 in the new animation's
  // first pose becomes 10, so the fade turns 5 degrees and not 365.
  mFadeFrom.UnwindToward(animation.PoseAt(0));
}

void SkeletonAnimation::SetEmptyAnimation(float fade) {
  Begin(nullptr, false, fade);
  mFadeFrom.UnwindToward(mSkeleton->SetupPose());
}

void SkeletonAnimation::ClearState() {
  Begin(nullptr, false, 0);
  // Set after Begin, which clears it. As there is no fade either, Apply then leaves the pose
  // alone.
  mHolding = true;
}

void SkeletonAnimation::Begin(const Animation* animation, bool loop, float fade) {
  mAnimation = animation;
  mLoop = loop;
  mTime = 0;
  mAdvanced = false;
  mHolding = false;
  // Fading from what is on screen stays smooth however many animations are set in one frame.
  mFadeFrom = mPose;
  mFade = fade;
}

void SkeletonAnimation::ResetPose() {
  mFade = 0;
  mHolding = false;
  mTrailing.Reset();
  Apply();
}

std::string_view SkeletonAnimation::AnimationName() const {
  return mAnimation ? std::string_view(mAnimation->name) : std::string_view();
}

void SkeletonAnimation::Advance() {
  const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  if (seconds <= 0) return;
  const float from = mTime;
  mTime += seconds * std::max(timeScale, 0.F);
  // Loose parts ignore the time scale, so a cape still settles while its wearer is frozen.
  mTrailing.Advance(*mSkeleton, mPlacements, ToWorld(), seconds);
  Apply();
  // Comes after Apply so that handlers see the new pose. A track that stood still has passed no
  // moment, and so raises nothing.
  if (mAnimation && mTime > from) Notify(from, mTime);
}

// Needs an animation. With a duration of 2 and a track time of 5, a loop is at 1 and anything else
// stays at 2.
float SkeletonAnimation::PoseTime() const {
  const float duration = mAnimation->Duration();
  return mLoop && duration > 0 ? Repeat(mTime, duration) : std::min(mTime, duration);
}

void SkeletonAnimation::Apply() {
  if (!mHolding) mPose = mAnimation ? mAnimation->PoseAt(PoseTime()) : mSkeleton->SetupPose();
  // At 0.1 seconds into a fade of 0.4, the progress is 0.25 before easing. A fade of 0 never gets
  // here, so nothing is divided by zero.
  if (mTime < mFade) mPose = Pose::Between(mFadeFrom, mPose, Eased(Ease::OutSine, mTime / mFade));
  // Loose parts sway a copy. In `mPose` their offsets would become part of the next fade's start
  // and be added a second time.
  Pose shown = mPose;
  mTrailing.AddTo(shown);
  mSkeleton->Place(shown, mPlacements);
  for (const BoneFollower* follower : mFollowers.Items()) follower->Follow(*this);
}

void SkeletonAnimation::Notify(float from, float to) {
  const Animation& animation = *mAnimation;
  const float duration = animation.Duration();
  const bool repeats = mLoop && duration > 0;
  // The first step also takes in a cue at exactly 0, which `time > from` alone would drop.
  const bool first = !std::exchange(mAdvanced, true);
  // A handler that sets another animation clears `mAdvanced`, and this one then has no more to say.
  const auto passed = [&](float time) { return mAdvanced && (first || time > from) && time <= to; };
  // One round early, so that rounding can't lose a moment on the seam.
  const int firstRound = repeats ? std::max(static_cast<int>(from / duration) - 1, 0) : 0;
  // A loop of 1 second that steps from 0.9 to 2.1 visits rounds 0 to 2 and completes twice, at 1
  // and at 2.
  const int lastRound = repeats ? static_cast<int>(to / duration) : 0;
  for (int round = firstRound; round <= lastRound; ++round) {
    const float start = static_cast<float>(round) * duration;
    for (const Animation::Cue& cue : animation.cues) {
      if (passed(start + cue.time)) onEvent.Raise(cue.event);
    }
    if (passed(start + duration)) onComplete.Raise(animation);
  }
}

}  // namespace zen
