#pragma once

// Small rules that keep an effect in shape while whatever carries it moves and turns.

#include "engine/scene/Behaviour.h"

namespace zen {

/// Pins the chosen axes of the world position.
class ConsistentPosition final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

 private:
  bool XConsistent = false;
  bool YConsistent = false;
  /// The world is flat, so z stays put either way.
  bool ZConsistent = false;
  Vec2 mPinned{};
};

/// Keeps the angle that its parent had when it appeared.
class FixRotation final : public Behaviour {
 public:
  void OnEnable() override;
  void LateUpdate() override { Self().SetAngle(mRotation); }

 private:
  float mRotation = 0;
};

/// Goes back to its first scale whenever it is switched off, so that a pooled object can be resized freely.
class OriginalScaleKeeper final : public Behaviour {
 public:
  void Awake() override { orgnScale = Self().Scale(); }
  void OnDisable() override { Self().SetScale(orgnScale); }

 private:
  Vec2 orgnScale{1, 1};
};

/// Marks the top of `owner`, and flips it if it starts out upside down.
class DetermineUpDirection final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("owner", owner); }
  void Start() override;

 private:
  Ref<Object> owner;
};

}  // namespace zen
