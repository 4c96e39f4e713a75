#pragma once

#include "engine/core/Math.h"
#include "fight/states/BasicState.h"

namespace zen {

class BaseCharacter;
class Controller;
class FighterMoveController2D;

/// A state that belongs to a fighter, with the operations that most states share.
class CharacterState : public BasicState {
 protected:
  /// How far inside the arena a stray fighter is put back.
  struct Inset {
    float ground;
    float wall;
  };
  /// Where the after-image is drawn relative to the fighter.
  enum class TrailOrder { Behind = 0, InFront = 2 };

  CharacterState(StateID id, BaseCharacter& parent) : BasicState(id), _parent(parent) {}

  const Controller& Input() const;
  FighterMoveController2D& Mover() const;
  void GoIdle() const;
  /// Changes to that state if it can be entered now.
  bool TryEnter(BasicState* state) const;
  /// Starts the ultimate, with its banner, if it can be cast now.
  bool TryUltimate() const;
  void KeepInsideArena(Inset inset) const;
  void SetPlaySpeed(float speed) const;
  void StartTrail() const;
  void StopTrail() const;
  void SetTrailOrder(TrailOrder order) const;

  BaseCharacter& _parent;
  /// Seconds since the state began, for the states that count them.
  float _runStateTime = 0;
};

}  // namespace zen
