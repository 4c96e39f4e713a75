#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

class SpriteRenderer;

/// Drifts from the mirror image of `TargetPoint` to that point, over and over, starting where it stands.
/// Both are placed within the same layer, which is free to move.
class MovingCloud final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("TargetPoint", TargetPoint)("MovingTime", MovingTime); }
  void Start() override;
  void Update() override;

 private:
  Ref<Object> TargetPoint;
  float MovingTime = 10;

  Vec2 mStartPos{};
  Vec2 mTargetPos{};
  /// The fraction of the pass that is done.
  float mCurrentTime = 0;
};

/// Scrolls its object's sprite sideways, in repeats per second.
class Parallax final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("speed", speed)("offset", offset); }
  void Need(Needs& needs) override;
  void Start() override;
  void Update() override;

 private:
  float speed = 0.5F;
  Vec2 offset{};
  Ref<SpriteRenderer> renderer;
};

/// Grows as the fighters move apart.
class ZoomingForeGround final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

 private:
  Vec2 scalingFactor{};
  float minScale = 0;
  float maxScale = 0;
};

/// Marks a foreground layer, and leaves it where it is.
class MovingForgeGround final : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    fields("MovingPercent", MovingPercent)("CenterPos", CenterPos)("mTarget", mTarget);
  }
  void Awake() override { mOriginPos = Position(); }

 private:
  Vec2 MovingPercent{};
  Vec2 CenterPos{};
  Maybe<Ref<Object>> mTarget;
  Vec2 mOriginPos{};
};

}  // namespace zen
