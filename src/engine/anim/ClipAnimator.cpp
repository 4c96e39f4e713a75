/*
 * Plays one clip at a time, picked by name, by hash or through an integer parameter. Each way of
 * starting ends in Begin, which binds the tracks on first use, resets the clock and shows the
 * first frame at once; AnimationSystem then calls Advance while the animator is enabled. mCurrent
 * points at an entry of mClips, and mLength is that clip's length, worked out once at the start.
 */
#include "engine/anim/ClipAnimator.h"

#include "engine/anim/AnimationSystem.h"

namespace zen {

ZEN_REGISTER(ClipAnimator);

void ClipAnimator::Describe(Fields& fields) {
  fields("clips", mClips)("play", mDefaultState)("parameter", mParameter)("states", mParameterStates);
  fields("speed", speed)("unscaledTime", unscaledTime);
}

void ClipAnimator::Validate(const Data& source, Reader& reader) {
  const auto expectClip = [&](const std::string& name) {
    if (!name.empty() && !mClips.contains(name)) reader.Fail(source, "there is no clip '{}'", name);
  };
  expectClip(mDefaultState);
  std::ranges::for_each(mParameterStates, expectClip);
  // Whatever sets the parameter would find no state to play.
  if (!mParameter.empty() && mParameterStates.empty())
    reader.Fail(source, "its parameter {} picks one of its states, and it has none", mParameter);
  for (auto& [name, clip] : mClips) {
    expectClip(clip.next);
    for (ClipTrack& track : clip.tracks) {
      // Binding here only finds out what is missing; mBound stays unset, so Begin binds again
      // before playing.
      if (const auto missing = track.Bind(Self())) {
        reader.Fail(source, "clip '{}' keys '{}' on an object that has no such field", name, *missing);
      }
    }
  }
}

void ClipAnimator::Expect(std::initializer_list<std::string_view> states, const Data& at,
                          Reader& reader) const {
  for (const std::string_view state : states) {
    if (!mClips.contains(state)) reader.Fail(at, "{} has no clip '{}'", Self().name, state);
  }
}

void ClipAnimator::OnEnable() {
  World::Get<AnimationSystem>().clips.Add(*this);
  // A state that outlived a pause goes on where it stopped; otherwise the default one starts
  // afresh.
  if (!mCurrent && !mDefaultState.empty()) Restart(mDefaultState);
}

void ClipAnimator::OnDisable() {
  World::Get<AnimationSystem>().clips.Remove(*this);
  // Disabling the animator alone is a pause; hiding its object ends the state.
  if (!Self().IsActiveInHierarchy()) mCurrent = nullptr;
}

void ClipAnimator::Play(std::string_view state) {
  // A clip that has ended without a next one is still the current state, so Play leaves it alone
  // and only Restart shows it again.
  if (CurrentState() != state) Restart(state);
}

void ClipAnimator::Play(int stateHash) {
  if (!mCurrent || HashName(mCurrent->first) != stateHash) Restart(stateHash);
}

void ClipAnimator::Restart(std::string_view state) {
  const auto found = mClips.find(state);
  if (found == mClips.end()) return Log::Error("{} has no clip '{}'", Self().Path(), state);
  Begin(*found, 0);
}

void ClipAnimator::Restart(int stateHash) {
  const auto found =
      std::ranges::find(mClips, stateHash, [](const auto& state) { return HashName(state.first); });
  if (found == mClips.end()) return Log::Error("{} has no clip with the id {}", Self().Path(), stateHash);
  Begin(*found, 0);
}

void ClipAnimator::SetInteger(std::string_view name, int value) {
  // With states [Touch, Drag, Hold], 2 plays Hold, while 3 and -1 are refused and the current
  // state goes on.
  if (name != mParameter || value < 0 || value >= std::ssize(mParameterStates)) {
    return Log::Error("{} has no state for {} = {}", Self().Path(), name, value);
  }
  Play(mParameterStates[static_cast<std::size_t>(value)]);
}

std::string_view ClipAnimator::CurrentState() const {
  return mCurrent ? std::string_view(mCurrent->first) : std::string_view();
}

float ClipAnimator::CurrentLength() const { return mCurrent ? mLength : 0; }

float ClipAnimator::LengthOf(std::string_view state) const {
  const auto found = mClips.find(state);
  return found == mClips.end() ? -1 : found->second.Length();
}

// CurrentLength is 0 for no clip as well as for an empty one, so this also prevents a division by
// zero.
float ClipAnimator::NormalizedTime() const { return CurrentLength() > 0 ? mTime / mLength : 0; }

void ClipAnimator::Begin(Clips::value_type& state, float time) {
  // A copy's tracks still drive the original's objects until they are bound afresh.
  if (!std::exchange(mBound, true)) {
    for (auto& entry : mClips) {
      for (ClipTrack& track : entry.second.tracks) track.Bind(Self());
    }
  }
  mCurrent = &state;
  mLength = state.second.Length();
  mTime = time;
  Apply();
}

void ClipAnimator::Advance() {
  if (!mCurrent) return;
  const Clip& clip = mCurrent->second;
  // Taken before the clock moves, so that the frame that crosses the end still writes the final
  // values. With a length of 1.5, a step from 1.49 to 1.51 applies the clip at 1.5, and the step
  // after that writes nothing.
  const bool wasOver = !clip.loop && mTime > mLength;
  mTime += speed * (unscaledTime ? Time::UnscaledDelta() : Time::Delta());
  // A finished clip lets go of its objects, so that scripts and tweens can move them.
  if (!wasOver) Apply();
  // Apply can activate or hide objects, which may end this state or start another, so the current
  // clip is checked again before moving on.
  if (!mCurrent || &mCurrent->second != &clip || clip.loop || mTime < mLength) return;
  // The time left over carries into the next clip, so a chain doesn't drift: ending at 1.51 of 1.5
  // starts the next at 0.01.
  if (const auto next = mClips.find(clip.next); next != mClips.end()) Begin(*next, mTime - mLength);
}

void ClipAnimator::Apply() const {
  const Clip& clip = mCurrent->second;
  // A loop wraps, so 3.2 s in a clip of 1.5 s shows 0.2 s. Other clips hold their end, as does a
  // loop of no length, which can't be wrapped.
  const float time = clip.loop && mLength > 0 ? Repeat(mTime, mLength) : std::min(mTime, mLength);
  for (const ClipTrack& track : clip.tracks) track.Apply(time);
}

}  // namespace zen
