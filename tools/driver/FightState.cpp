#include "driver/FightState.h"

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
  return FightState{battle->GlobalDamageModifier, Snapshot(*battle->PlayerInfo.CurrentCharacter()),
                    Snapshot(*battle->NPCInfo.CurrentCharacter())};
}

}  // namespace zen
