#pragma once

// Clips are written inline, under the behaviour:
//
//   ClipAnimator:
//     play: Open                    starts whenever the object is activated; may be left out
//     unscaledTime: true            keeps going while the game is paused
//     parameter: StateIndex         an integer parameter, whose value picks one of `states`
//     states: [Touch, Drag, Hold]
//     clips:
//       Open:
//         length: 1.5               by default, up to the last key
//         loop: false
//         next: Glow                follows when this one ends
//         tracks:
//           - target: Lid           a reference; this object if left out
//             angle: [[0, 0], [0.3, 40, OutBack]]
//
// A key is [seconds, value] or [seconds, value, ease]; the ease shapes the way to that key, and is Linear
// unless given. Before its first key and after its last, a channel holds that key's value. The channels:
//
//   at, size, scale    [x, y], or one number for both
//   x, y, angle        a number
//   active             true or false
//   color              the `color` field of the target's behaviours
//   alpha              their `alpha` field, or else the alpha of their `color`
//   fields             {name: keys} for any other number field of theirs, such as fillAmount, or for a
//                      flag, which is set unless its value is 0

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/scene/Behaviour.h"

namespace zen {

/// Plays one of its clips at a time on the objects around it. A state is a clip's name, or `HashName` of it.
class ClipAnimator final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void Validate(const Data& source, Reader& reader) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Shows the state's first frame at once. A state that is already playing continues.
  void Play(std::string_view state);
  void Play(int stateHash);
  /// Like `Play`, but always from the start.
  void Restart(std::string_view state);
  void Restart(int stateHash);
  void SetInteger(std::string_view name, int value);
  /// How many values the integer parameter `name` picks a state for: 0 if it isn't this animator's.
  std::size_t StatesFor(std::string_view name) const {
    return name == mParameter ? mParameterStates.size() : 0;
  }

  /// Empty when nothing plays.
  std::string_view CurrentState() const;
  /// Of the current clip, in seconds; 0 when nothing plays.
  float CurrentLength() const;
  /// In seconds; -1 if there is no such clip.
  float LengthOf(std::string_view state) const;
  /// For a behaviour that plays these clips by name, from its `Validate`: each that is missing is
  /// reported at `at`, so that the template is refused rather than the clip failing in play.
  void Expect(std::initializer_list<std::string_view> states, const Data& at, Reader& reader) const;
  /// How many lengths of the current clip have passed; it grows past 1.
  float NormalizedTime() const;

  float speed = 1;
  bool unscaledTime = false;

 private:
  friend class AnimationSystem;
  using Clips = std::map<std::string, Clip, std::less<>>;

  void Begin(Clips::value_type& state, float time);
  void Advance();
  void Apply() const;

  Clips mClips;
  std::string mDefaultState;
  std::string mParameter;
  std::vector<std::string> mParameterStates;
  Clips::value_type* mCurrent = nullptr;
  float mTime = 0;
  float mLength = 0;
  bool mBound = false;
};

}  // namespace zen
