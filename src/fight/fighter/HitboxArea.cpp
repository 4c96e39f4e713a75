/*
 * Finds the owning fighter once, on waking, for others to read.
 */
#include "fight/fighter/HitboxArea.h"

#include "fight/fighter/BaseCharacter.h"

namespace zen {

ZEN_REGISTER(HitboxArea);

void HitboxArea::Awake() { parent = Self().GetInParent<BaseCharacter>(); }

}  // namespace zen
