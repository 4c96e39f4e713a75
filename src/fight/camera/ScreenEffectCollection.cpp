/*
 * Remembers the object's scale when it wakes, so that ResetScale can restore it.
 */
#include "fight/camera/ScreenEffectCollection.h"

namespace zen {

ZEN_REGISTER(ScreenEffectCollection, EffectScreen, TimeController);

void ScreenEffectCollection::Awake() {
  ManualSingletonMono::Awake();
  originalScale = Self().Scale();
}

}  // namespace zen
