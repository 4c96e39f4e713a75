/*
 * Pairs every field of a fighter's definition with a key, which throughout is the field's own
 * name. The values of the state structs aren't spelled out here: each struct names its own fields
 * in its own Describe.
 */
#include "fight/fighter/CharacterInfo.h"

#include "engine/assets/Assets.h"

namespace zen {

void CharacterInfo::Describe(Fields& fields) {
  fields("Index", Index)("characterName", characterName)("fighterName", fighterName)("isFemale", isFemale);
  fields("hasShortWeapon", hasShortWeapon)("hasPoleArmWeapon", hasPoleArmWeapon);
  fields("maxHP", maxHP)("def", def)("maxKI", maxKI)("moveSpd", moveSpd)("TotalDamage", TotalDamage);

  fields("animatorController", animatorController)("skinConfigs", skinConfigs);
  fields("normalSkillAnim", normalSkillAnim)("kiColor", kiColor)("kiColor2", kiColor2);
  fields("ghostColor", ghostColor)("colorOfCharge", colorOfCharge)("ultFxType", ultFxType);
  fields("soundData", soundData);

  // ComboAtkAnim, atkData and hitRange each hold kComboSteps entries, so one index means the same
  // step in all three.
  fields("mCombo", mCombo)("ComboAtkAnim", ComboAtkAnim)("atkData", atkData)("hitRange", hitRange);
  fields("normalMoveData", normalMoveData)("ultimateMoveData", ultimateMoveData);
  fields("superMoveData", superMoveData)("chargeEnergyData", chargeEnergyData);
  fields("counterStateData", counterStateData)("teleportStateData", teleportStateData);
  fields("dashStateData", dashStateData)("hitDataList", hitDataList);
}

}  // namespace zen
