/*
 * Moves the image's alpha at a steady rate and reverses whenever the timer runs past its limit. By
 * default a swing covers roughly 1.25 * 0.25 = 0.31 of alpha.
 */
#include "battle/hud/LowHealthIndicator.h"

#include "engine/ui/Image.h"

namespace zen {

ZEN_REGISTER(LowHealthIndicator);

void LowHealthIndicator::Describe(Fields& fields) {
  fields("fadeSpeed", fadeSpeed)("direction", direction);
  fields("img", img);
  fields("changeDirectionTimer", changeDirectionTimer);
}

void LowHealthIndicator::Update() {
  img->color.a += Time::Delta() * static_cast<float>(direction) * fadeSpeed;
  curChangeDirTimer += Time::Delta();
  if (curChangeDirTimer <= changeDirectionTimer) return;
  curChangeDirTimer = 0;
  direction = -direction;
}

}  // namespace zen
