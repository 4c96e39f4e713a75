/*
 * Plays the first side of a fight through the same controls as a player. Before each driver frame
 * `Play` checks that a fight is on and both sides can go on, and lets go of the pad if not.
 * Otherwise `Fight` steers every frame, but presses a button at most once per interval.
 */
#include "driver/Bot.h"

#include "driver/Driver.h"
#include "engine/input/Controls.h"
#include "fight/BattleManager.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/states/CharacterSkillStates.h"

namespace zen {
namespace {

constexpr float kMeleeRange = 36;
constexpr float kUltimateRange = 70;
constexpr float kBlastRange = 90;
/// About as fast as a thumb.
constexpr double kPressInterval = 0.1;
/// Rarely enough to save up for the ultimate.
constexpr double kBlastInterval = 4;

bool IsFree(const BaseCharacter& fighter) {
  return fighter.stateID() == StateID::IdleStateID || fighter.stateID() == StateID::MoveStateID;
}

}  // namespace

Bot::Bot(Driver& driver) { driver.beforeFrame.Subscribe(this, &Bot::Play); }

void Bot::Steer(Vec2 direction) {
  Controls::SetAxis(Controls::kHorizontal, direction.x);
  Controls::SetAxis(Controls::kVertical, direction.y);
}

void Bot::Play() {
  const BattleManager* const battle = BattleManager::I();
  if (!battle || !battle->FightStarted || battle->IsFightOver()) return Rest();
  const BaseCharacter& self = *battle->PlayerInfo.CurrentCharacter();
  const BaseCharacter& opponent = *battle->NPCInfo.CurrentCharacter();
  if (opponent.isDead()) return Rest();
  Fight(self, opponent.Position() - self.Position());
}

void Bot::Fight(const BaseCharacter& self, Vec2 toOpponent) {
  const float distance = Length(toOpponent);
  // Inside melee range the zero direction makes the bot stand still.
  Steer(distance > kMeleeRange ? Normalized(toOpponent) : Vec2{});

  const double now = Time::UnscaledNow();
  if (now < mNextPress) return;
  mNextPress = now + kPressInterval;
  // The order sets the priority: an ultimate beats a melee attack. A combo under way is continued
  // even if the opponent has been knocked out of range, and between 36 and 90 the bot otherwise
  // only walks.
  if (IsFree(self) && distance < kUltimateRange && self.ultimateSkillState->CanEnterState()) {
    Controls::Press("ULTIMATE");
  } else if (distance <= kMeleeRange || self.stateID() == StateID::AtkComboStateID) {
    Controls::Press("ATK");
  } else if (IsFree(self) && distance > kBlastRange && now >= mNextBlast) {
    mNextBlast = now + kBlastInterval;
    Controls::Press("KI");
  }
}

}  // namespace zen
