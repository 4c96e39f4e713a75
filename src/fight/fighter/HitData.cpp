/*
 * Pairs each field of a hit with a key of the same name, for the entries of a fighter's
 * hitDataList.
 */
#include "fight/fighter/HitData.h"

#include "engine/scene/Behaviour.h"

namespace zen {

void HitData::Describe(Fields& fields) {
  fields("index", index)("hitType", hitType)("hitDirection", hitDirection)("dame", dame);
  fields("hitFx", hitFx)("hitSound", hitSound);
  fields("pushVector", pushVector)("friction", friction)("stunTime", stunTime)("moveTime", moveTime);
  fields("canCounter", canCounter)("canBreakBlock", canBreakBlock)("showSlowMotion", showSlowMotion);
}

}  // namespace zen
