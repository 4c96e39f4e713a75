/*
 * Starts the motions that need more than one line: a turn repeated on a timer, and a chain of
 * moves queued as one tween sequence.
 */
#include "battle/effects/EffectMotion.h"

#include "engine/tween/Tween.h"

namespace zen {

ZEN_REGISTER(AutoMoveFX, AutoRotate, AutoRotation, rotation, SequenceMoveFX);

void rotation::Describe(Fields& fields) {
  fields("xRotation", xRotation)("yRotation", yRotation)("zRotation", zRotation);
}

void rotation::clickOn() {
  constexpr float kInterval = 0.0167F;
  InvokeRepeating(0, kInterval, [this] { rotate(); });
}

void SequenceMoveFX::Start() {
  if (MoveData.empty()) return;
  const Tween sequence = Tweens::Sequence(Self());
  Vec2 end = Position();
  for (const SequenceMoveData& move : MoveData) {
    // Offsets add up: from (2, 2), moves of (10, 0) and (0, 5) end at (12, 2) and (12, 7).
    end += move.MoveOffset;
    if (move.DelayTime > 0) sequence.AppendInterval(move.DelayTime);
    sequence.Append(Tweens::Move(Self(), end, move.MoveTime));
  }
}

}  // namespace zen
