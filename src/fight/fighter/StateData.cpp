/*
 * Pairs the tuning values of each fighter state with their keys. CharacterInfo holds most of these
 * structs, and describing one leads on to the projectiles and effects inside it.
 */
#include "fight/fighter/StateData.h"

#include "engine/core/Fields.h"
#include "engine/scene/Behaviour.h"

namespace zen {

void AtkStateData::Describe(Fields& fields) {
  fields("spdMax", spdMax)("atkSound", atkSound)("friction", friction);
  // With a changeTime of 0.3 and an endTime of 0.5, the follow-up is accepted for 0.2 seconds.
  fields("moveTime", moveTime)("endTime", endTime)("changeTime", changeTime);
}

void GuardStateData::Describe(Fields& fields) { fields("blockFx", blockFx); }

void NormalMoveData::Describe(Fields& fields) {
  fields("projectile", projectile)("particleFx", particleFx)("endTime", endTime)("kiCost", kiCost);
}

void UltimateMoveData::Describe(Fields& fields) {
  fields("SkillAnimation", SkillAnimation)("projectiles", projectiles)("endTime", endTime)("kiCost", kiCost);
}

// Several keys start with a capital here, EndTime among them, while the other moves write endTime.
void SuperMoveData::Describe(Fields& fields) {
  fields("Projectiles", Projectiles)("PrepareFx", PrepareFx)("SkillAnimation", SkillAnimation);
  fields("EndTime", EndTime)("moveTime", moveTime)("endMoveTime", endMoveTime)("endAtkTime", endAtkTime);
  fields("spdMax", spdMax)("friction", friction);
}

void ChargeEnergyData::Describe(Fields& fields) {
  fields("recoverySpd", recoverySpd)("waitTime", waitTime)("tranformTime", tranformTime);
}

void CounterStateData::Describe(Fields& fields) {
  fields("spd", spd)("moveTime", moveTime)("friction", friction)("endTime", endTime);
  // Both are lists here, though NormalMoveData uses the same two keys for single values.
  fields("counterTime", counterTime)("projectile", projectile)("particleFx", particleFx);
}

void TeleportStateData::Describe(Fields& fields) {
  fields("waitTime", waitTime)("changeTime", changeTime)("endTime", endTime)("kiCost", kiCost);
}

// KiCost is a whole number, and its key is capitalized, unlike the kiCost of the other moves.
void DashStateData::Describe(Fields& fields) { fields("endTime", endTime)("speed", speed)("KiCost", KiCost); }

}  // namespace zen
