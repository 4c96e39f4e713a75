#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace zen {

/// Flies in a straight line.
class AutoMoveFX final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("moveDirection", moveDirection)("speed", speed); }
  void Update() override { Self().Translate(moveDirection * speed * Time::Delta()); }

 private:
  Vec2 moveDirection{};
  float speed = 0;
};

/// Turns by `Speed` degrees per real second, clockwise by default, also while the game is paused.
class AutoRotate final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("Speed", Speed)("Direction", Direction); }
  void Update() override { Self().Rotate(Speed * static_cast<float>(Direction) * Time::UnscaledDelta()); }

 private:
  float Speed = 1;
  int Direction = -1;
};

/// Turns by `speedZ` degrees per frame. A flat world has no use for the other two axes.
class AutoRotation final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("speedX", speedX)("speedY", speedY)("speedZ", speedZ); }
  void Update() override { Self().Rotate(speedZ); }

 private:
  float speedX = 0;
  float speedY = 0;
  float speedZ = 0;
};

/// Turns by `zRotation` degrees sixty times a second, and can be switched off and on by a button.
class rotation final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override { clickOn(); }
  void OnDisable() override { clickOff(); }

  void clickOn();
  void clickOff() { CancelInvokes(); }
  void rotate() { Self().Rotate(zRotation); }

 private:
  float xRotation = 0;
  float yRotation = 0;
  float zRotation = 0;
};

struct SequenceMoveData {
  void Describe(Fields& fields) {
    fields("DelayTime", DelayTime)("MoveOffset", MoveOffset)("MoveTime", MoveTime);
  }

  float DelayTime = 0;
  /// From where the move before it ended.
  Vec2 MoveOffset{};
  float MoveTime = 1;
};

/// Makes a list of moves, once.
class SequenceMoveFX final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("MoveData", MoveData); }
  void Start() override;

 private:
  std::vector<SequenceMoveData> MoveData;
};

}  // namespace zen
