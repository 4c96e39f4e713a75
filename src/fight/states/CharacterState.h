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

  CharacterState(StateID id, BaseCharacter& parent) : BasicState(id), _parent(parent) {}

  const Controller& Input() const;
  FighterMoveController2D& Mover() const;
  void GoIdle() const;
  /// Changes to that state if it can be entered now.
  bool TryEnter(BasicState* state) const;
  /// Starts the ultimate, with its banner, if it can be cast now.
  bool TryUltimate() const;
  void TeleportOrSwitch() const;
  void KeepInsideArena(Inset inset) const;
  void SetPlaySpeed(float speed) const;
  void StartTrail() const;
  void StopTrail() const;
  void SetTrailBehind(bool behind) const;

  BaseCharacter& _parent;
  /// Seconds since the state began, for the states that count them.
  float _runStateTime = 0;
};

}  // namespace zen
