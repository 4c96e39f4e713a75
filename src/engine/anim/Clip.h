#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Keys.h"
#include "engine/scene/Behaviour.h"

namespace zen {

/// What a clip does to one object. ClipAnimator.h explains the channels.
class ClipTrack {
 public:
  void Describe(Fields& fields);
  /// Finds the fields that the channels drive, and returns the name of one that the target lacks.
  std::optional<std::string> Bind(Object& animator);
  void Apply(float time) const;
  float EndTime() const;

 private:
  template <class T, class Field = T>
  struct Binding {
    Ref<Behaviour> owner;
    Field* field;
    const Keys<T>* keys;
  };

  bool BindNumber(std::string_view name, const Keys<float>& keys);
  bool BindFlag(std::string_view name, const Keys<float>& keys);
  bool BindTints();
  void ApplyPlacement(Object& target, float time) const;

  Maybe<Ref<Object>> mTarget;
  Keys<Vec2> mAt, mSize, mScale;
  Keys<float> mX, mY, mAngle, mAlpha;
  Keys<bool> mActive;
  Keys<Color> mColor;
  std::map<std::string, Keys<float>> mFields;

  Ref<Object> mBound;
  std::vector<Binding<Color>> mColors;
  std::vector<Binding<float>> mNumbers;
  std::vector<Binding<float, bool>> mFlags;
};

struct Clip {
  void Describe(Fields& fields) { fields("length", length)("loop", loop)("next", next)("tracks", tracks); }
  float Length() const;

  std::optional<float> length;
  bool loop = false;
  std::string next;
  std::vector<ClipTrack> tracks;
};

}  // namespace zen
