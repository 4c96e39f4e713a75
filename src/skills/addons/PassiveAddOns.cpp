/*
 * Registers two add-ons that only carry data, and describes the spawner's effect lists as
 * optional.
 */
#include "skills/addons/PassiveAddOns.h"

namespace zen {

ZEN_REGISTER(BezierMoveObjectAddon, SpawnEffectAddOn);

void SpawnEffectAddOn::Describe(Fields& fields) {
  fields.Optional()("effectTemplates", effectTemplates)("effects", effects);
  fields("effectSpawnTimers", effectSpawnTimers);
}

}  // namespace zen
