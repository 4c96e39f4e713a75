#include "skills/addons/PassiveAddOns.h"

namespace zen {

ZEN_REGISTER(BezierMoveObjectAddon, SpawnEffectAddOn);

void SpawnEffectAddOn::Describe(Fields& fields) {
  fields("effectTemplates", effectTemplates)("effects", effects)("effectSpawnTimers", effectSpawnTimers);
}

}  // namespace zen
