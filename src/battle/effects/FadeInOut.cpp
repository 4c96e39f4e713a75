#include "battle/effects/FadeInOut.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace zen {

ZEN_REGISTER(FadeInOut);

void FadeInOut::Describe(Fields& fields) {
  fields("img", img)("srpiteRenderer", srpiteRenderer)("max", max)("min", min)("fadeAway", fadeAway);
}

Routine FadeInOut::CRFade() {
  while (true) {
    const bool falling = fadeAway;
    for (float alpha = falling ? 1 : 0; alpha >= 0 && alpha <= 1;) {
      img.IfSet([alpha](Image& image) { image.color = Color::White().WithAlpha(alpha); });
      srpiteRenderer.IfSet(
          [alpha](SpriteRenderer& sprite) { sprite.color = Color::White().WithAlpha(alpha); });
      co_await NextFrame();
      // Judged after the step, or a frame could jump over the limit and the sweep would never turn.
      alpha += falling ? -Time::Delta() : Time::Delta();
      if (falling ? alpha <= min : alpha >= max) fadeAway = !falling;
    }
  }
}

}  // namespace zen
