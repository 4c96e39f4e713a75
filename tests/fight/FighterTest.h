#pragma once

#include "engine/input/Controls.h"
#include "fight/MapInfo.h"
#include "fight/fighter/FighterMoveController2D.h"
#include "support/FightTest.h"

namespace zen {

/// A fight that a test steers frame by frame. Roza and Brannoch both have 1000 health and 100 energy.
class FighterTest : public FightTest {
 protected:
  using enum StateID;
  using enum HitDataIndexName;

  /// A fight that can be won and lost, against an opponent who waits.
  void StartDuel(const std::string& mode = "VERSUS") {
    StartFight(mode);
    FreezeNpc();
  }

  /// Runs the frame in which the press acts.
  void Press(std::string_view button) {
    Controls::Press(button);
    Frames();
  }
  void Hold(std::string_view button, bool held = true) {
    Controls::SetHeld(button, held);
    Frames();
  }
  void Pad(float x, float y) { Play(fmt::format("pad {} {}", x, y)); }

  bool Reaches(const BaseCharacter& fighter, StateID state, double seconds = 3) {
    return Eventually([&] { return fighter.stateID() == state; }, seconds);
  }
  /// How long the fighter stays in its present state, up to 10 s.
  float TimeInState(const BaseCharacter& fighter) {
    const BasicState* const state = fighter.currentState;
    const double start = Time::Now();
    Eventually([&] { return fighter.currentState != state; });
    return static_cast<float>(Time::Now() - start);
  }

  static HitData Hit(HitType type, int damage = 10, Vec2 push = {}, float seconds = 0.5F) {
    HitData hit(type, damage);
    hit.pushVector = push;
    hit.moveTime = hit.stunTime = seconds;
    return hit;
  }
  /// Returns the health that it took.
  static int Strike(BaseCharacter& victim, const HitData& hit) {
    const int before = victim.HP();
    victim.OnGetHit(hit, victim.Position());
    return before - victim.HP();
  }
  static int Strike(BaseCharacter& victim, int damage) {
    return Strike(victim, Hit(HitType::Normal, damage));
  }
  static const MapInfo& Arena() { return *Battle().currentMap; }
};

}  // namespace zen
