#pragma once

// What a skill counts down or shows once per cast is simply listed among its fields: `RearmFields` and
// `HideEffects` find it there, so no skill keeps twins of its timers or resets them by hand.

#include "engine/scene/Behaviour.h"

namespace zen {

class BaseCharacter;

/// An effect that is made on first use and kept for later casts. It is written as its template.
class EffectSlot {
 public:
  bool IsSet() const { return source != nullptr; }
  bool WasShown() const { return mShown; }
  /// Empty until it has been shown.
  const Ref<Object>& Instance() const { return mInstance; }

  /// Makes it if need be, or anew if it was destroyed with a parent, but doesn't show it. Null if it isn't
  /// set.
  Object* Prepare(const BaseCharacter& owner);
  /// Places and activates it. Null if it isn't set.
  Object* Show(const BaseCharacter& owner, Vec2 position);
  /// The same at the first call of a cast; later calls do nothing and give null.
  Object* ShowOnce(const BaseCharacter& owner, Vec2 position) {
    return mShown ? nullptr : Show(owner, position);
  }
  /// `ShowOnce`, but later calls move it there.
  Object* Follow(const BaseCharacter& owner, Vec2 position);
  void Hide() const;
  void Rearm() { mShown = false; }

  Ref<Object> source;

 protected:
  Ref<Object> mInstance;

 private:
  bool mShown = false;
};

/// Required where it is listed, like any reference field: a template without it isn't built.
class CastEffect : public EffectSlot {
 public:
  bool IsNamed() const { return IsSet(); }
};

/// One that a template may leave out, for an effect that only decorates: every use of it goes without it.
class MaybeEffect : public EffectSlot {};

template <std::derived_from<EffectSlot> T>
struct Codec<T> {
  static void Read(EffectSlot& effect, const Data& data, Reader& reader) {
    ReadValue(effect.source, data, reader);
  }
  static void Repoint(EffectSlot& effect, const CloneMap& clones) { RepointValue(effect.source, clones); }
};

/// Delays that run one after another, each counted from the end of the one before. It is written as a list.
class TimerSeries {
 public:
  /// Counts a frame off the current delay. True if that ends it; the caller acts, then calls `Next`.
  bool Tick() { return !IsOver() && timers[mIndex].Tick(); }
  void Next() { ++mIndex; }
  void Rearm();

  std::size_t Index() const { return mIndex; }
  std::size_t Count() const { return timers.size(); }
  bool IsLast() const { return mIndex + 1 == Count(); }
  bool IsOver() const { return mIndex >= Count(); }

  std::vector<Countdown> timers;

 private:
  std::size_t mIndex = 0;
};

template <>
struct Codec<TimerSeries> {
  static void Read(TimerSeries& series, const Data& data, Reader& reader) {
    ReadValue(series.timers, data, reader);
  }
};

/// Rearms each `Countdown`, `TimerSeries`, `CastEffect` and `MaybeEffect` that the behaviour lists, alone or
/// in a vector.
void RearmFields(Behaviour& behaviour);
/// Hides each `CastEffect` and `MaybeEffect` that the behaviour lists, but none of another derived type.
void HideEffects(Behaviour& behaviour);

}  // namespace zen
