/*
 * Writes keyed values to an object and its behaviours for a given moment. Bind looks the driven
 * fields up by name and type and stores pointers to them and to their keys, so that Apply only has
 * to sample and write. Bind must therefore come before Apply, and again after a track is copied,
 * since the copied pointers still lead to the original. Placement and the active flag go through
 * the object's setters instead.
 */
#include "engine/anim/Clip.h"

namespace zen {
namespace {

/// Calls `use` with each of the object's behaviours that has a field of that name and type.
template <class T, class Use>
bool ForEachField(const Object& object, std::string_view name, const Use& use) {
  bool found = false;
  for (const auto& behaviour : object.Behaviours()) {
    const Fields fields = Fields::Of(*behaviour);
    const Fields::Field* const field = fields.Find(name);
    // The type must match exactly: an int field isn't found by a search for float.
    if (!field || field->type->info != typeid(T)) continue;
    use(*behaviour, *static_cast<T*>(field->value));
    found = true;
  }
  return found;
}

}  // namespace

void ClipTrack::Describe(Fields& fields) {
  fields("target", mTarget)("at", mAt)("x", mX)("y", mY)("angle", mAngle)("scale", mScale)("size", mSize);
  fields("active", mActive)("color", mColor)("alpha", mAlpha)("fields", mFields);
}

std::optional<std::string> ClipTrack::Bind(Object& animator) {
  mBound = mTarget ? mTarget.Get() : &animator;
  // Emptied first, so that binding again replaces the old bindings instead of adding to them.
  mColors.clear();
  mNumbers.clear();
  mFlags.clear();
  const auto bindColor = [this](Behaviour& owner, Color& color) {
    mColors.push_back({&owner, &color, &mColor});
  };
  if (mColor && !ForEachField<Color>(*mBound, "color", bindColor)) return "color";
  // The colour's alpha is tried only if no behaviour has an `alpha` number.
  if (mAlpha && !BindNumber("alpha", mAlpha) && !BindTints()) return "alpha";
  for (const auto& [name, keys] : mFields) {
    if (keys && !BindNumber(name, keys) && !BindFlag(name, keys)) return name;
  }
  return std::nullopt;
}

bool ClipTrack::BindNumber(std::string_view name, const Keys<float>& keys) {
  return ForEachField<float>(*mBound, name, [&](Behaviour& owner, float& number) {
    mNumbers.push_back({&owner, &number, &keys});
  });
}

bool ClipTrack::BindFlag(std::string_view name, const Keys<float>& keys) {
  return ForEachField<bool>(*mBound, name, [&](Behaviour& owner, bool& flag) {
    // The float key is converted to bool on writing, so anything but 0 sets the flag. With linear
    // keys of 0 at 0 s and 1 at 1 s, it is already set at 0.1 s.
    mFlags.push_back({&owner, &flag, &keys});
  });
}

bool ClipTrack::BindTints() {
  return ForEachField<Color>(*mBound, "color", [this](Behaviour& owner, Color& color) {
    mNumbers.push_back({&owner, &color.a, &mAlpha});
  });
}

void ClipTrack::Apply(float time) const {
  if (!mBound) return;
  ApplyPlacement(*mBound, time);
  const auto write = [time](const auto& bindings) {
    for (const auto& binding : bindings) {
      // The field lies inside its owner, so the pointer may be followed only while the owner
      // exists.
      if (binding.owner) *binding.field = binding.keys->At(time);
    }
  };
  // Colours go before numbers, because an alpha channel may be bound to the same colour's alpha
  // and would otherwise be overwritten.
  write(mColors);
  write(mNumbers);
  write(mFlags);
  // Takes the key before the moment without blending: with true at 0 s and false at 1 s, the
  // object stays active until 1 s.
  if (mActive) mBound->SetActive(mActive.SpanAt(time).from);
}

void ClipTrack::ApplyPlacement(Object& target, float time) const {
  if (mAt) target.SetAnchoredPosition(mAt.At(time));
  // x and y come after `at` and read the other axis back, so each replaces just its own half.
  if (mX) target.SetAnchoredPosition({mX.At(time), target.AnchoredPosition().y});
  if (mY) target.SetAnchoredPosition({target.AnchoredPosition().x, mY.At(time)});
  if (mAngle) target.SetLocalAngle(mAngle.At(time));
  if (mScale) target.SetScale(mScale.At(time));
  if (mSize) target.SetSizeDelta(mSize.At(time));
}

float ClipTrack::EndTime() const {
  float end = std::max({mAt.EndTime(), mSize.EndTime(), mScale.EndTime(), mX.EndTime(), mY.EndTime(),
                        mAngle.EndTime(), mAlpha.EndTime(), mActive.EndTime(), mColor.EndTime()});
  for (const auto& field : mFields) end = std::max(end, field.second.EndTime());
  return end;
}

float Clip::Length() const {
  // A given length wins even if keys lie beyond it.
  if (length) return *length;
  float end = 0;
  for (const ClipTrack& track : tracks) end = std::max(end, track.EndTime());
  return end;
}

}  // namespace zen
