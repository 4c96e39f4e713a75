#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

class BaseCharacter;
class CapsuleCollider;
class MapInfo;

/// Which bounds of the arena a fighter is touching.
struct CharacterCollisionState2D {
  void reset() { right = left = above = below = becameGroundedThisFrame = false; }
  bool hasCollision() const { return below || right || left || above; }

  bool right = false;
  bool left = false;
  bool above = false;
  bool below = false;
  bool becameGroundedThisFrame = false;
  bool wasGroundedLastFrame = false;
};

/// Moves a fighter by one frame's displacement, trimmed by the arena, the opponent's body and the greatest
/// distance that the camera can show. There is no gravity: fighters fly.
class FighterMoveController2D final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  /// The body's collider sizes each move.
  void Need(Needs& needs) override;
  void Awake() override;
  void Update() override;

  /// How far apart the fighters may stand on a screen of that shape.
  static float MaxWidthApart(float aspect);

  /// With `hitHard`, the opponent's body is not in the way.
  void move(Vec2 deltaMovement, bool hitHard);
  /// A falling body. Unless it is a `movement`, it bounces back where the camera's reach ends.
  void move(Vec2 deltaMovement, bool movement, bool dead_);
  /// Stops with the edge of the body at the opponent.
  void moveATK(Vec2 deltaMovement);
  /// One frame of steered flight: eases `from` toward `topSpeed` along `direction`, at `smoothing` a second,
  /// and moves by that. Returns the velocity that it came to.
  Vec2 Steer(Vec2 from, Vec2 direction, Vec2 topSpeed, float smoothing, bool hitHard);
  /// Where a dash at an opponent standing there would stop: beside it, on this fighter's side.
  Vec2 CalDashPosition(Vec2 opPos) const;

  bool isGrounded() const { return collisionState.below; }
  bool becameGroundedThisFrame() const { return collisionState.becameGroundedThisFrame; }
  bool wasGroundedLastFrame() const { return collisionState.wasGroundedLastFrame; }
  bool hitWall() const { return collisionState.left || collisionState.right; }
  bool hitSky() const { return collisionState.above; }
  /// The last move was cut short at a wall, or at the sky. A body too fast to come within touching distance
  /// of a bound still meets it so.
  bool stoppedAtWall() const { return mStoppedAtWall; }
  bool stoppedAtSky() const { return mStoppedAtSky; }
  const Ref<CapsuleCollider>& PhysicCollider() const { return bodyBoxCollider; }

  LayerMask EnemyMask;
  Vec2 colliderSize{};
  CharacterCollisionState2D collisionState;
  /// What the last move came to, per second.
  Vec2 velocity{};

 private:
  /// Which limits a move is subject to.
  struct Rules {
    bool movement = true;
    bool dead = false;
    bool hitHard = false;
  };

  void Trim(Vec2& delta, Rules rules);
  void ClampMovement(Vec2& delta) const;
  void moveHorizontally(Vec2& delta, Rules rules);
  void moveVertically(Vec2& delta, Rules rules);
  void moveEnemy(Vec2& delta) const;
  void Apply(Vec2 delta);

  Ref<MapInfo> mapInfo;
  Ref<CapsuleCollider> bodyBoxCollider;
  Ref<BaseCharacter> character;
  bool mStoppedAtWall = false;
  bool mStoppedAtSky = false;
};

}  // namespace zen
