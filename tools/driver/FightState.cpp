/*
 * Copies the figures of a running fight into a plain record that can be written out as fields.
 * Current returns nothing until the battle manager and both current characters exist, so callers
 * also use it as the test that those pointers can be followed. The record is a snapshot and
 * doesn't follow the fight.
 */
#include "driver/FightState.h"

#include "engine/render/Camera.h"
#include "fight/BattleManager.h"
#include "fight/fighter/BaseCharacter.h"

namespace zen {
namespace {

FightState::Fighter Snapshot(const BaseCharacter& fighter) {
  return {.id = fighter.CharacterId(),
          .hp = fighter.HP(),
          .maxHp = fighter.maxHP(),
          .ki = fighter.KI(),
          .state = std::string(EnumName(fighter.stateID())),
          .x = fighter.Position().x,
          .y = fighter.Position().y};
}

}  // namespace

void FightState::Fighter::Describe(Fields& fields) {
  fields("id", id)("hp", hp)("max_hp", maxHp)("ki", ki)("state", state)("x", x)("y", y);
}

std::optional<FightState> FightState::Current() {
  const BattleManager* const battle = BattleManager::I();
  if (!battle || !battle->PlayerInfo.CurrentCharacter() || !battle->NPCInfo.CurrentCharacter())
    return std::nullopt;
  FightState fight{battle->GlobalDamageModifier, Snapshot(*battle->PlayerInfo.CurrentCharacter()),
                   Snapshot(*battle->NPCInfo.CurrentCharacter())};
  // Without a main camera the view stays at zero on all sides.
  if (const Camera* const camera = Camera::Main()) {
    const Rect view = camera->View();
    fight.view = {.left = view.min.x, .right = view.max.x, .bottom = view.min.y, .top = view.max.y};
  }
  return fight;
}

}  // namespace zen
