/*
 * Moves itself last among its siblings every frame of a tutorial battle; Pop removes and destroys
 * it.
 */
#include "boot/FlashScreen.h"

#include "fight/BattleManager.h"
#include "framework/ui/CanvasManager.h"

namespace zen {

ZEN_REGISTER(FlashScreen);

void FlashScreen::Pop() { CanvasManager::PopSelf(*this, /*destroy=*/true); }

void FlashScreen::LateUpdate() {
  if (BattleManager::IsTutorialBattle) Self().SetAsLastSibling();
}

}  // namespace zen
