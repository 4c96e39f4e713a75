/*
 * Enlarges an image once, at start, and can then remove itself.
 */
#include "framework/widgets/ImageAutoFit.h"

#include "engine/ui/Image.h"

namespace zen {

ZEN_REGISTER(ImageAutoFit);

void ImageAutoFit::Describe(Fields& fields) { fields("AutoDestroy", AutoDestroy); }

void ImageAutoFit::Need(Needs& needs) { needs.Component<Image>(); }

void ImageAutoFit::Start() {
  const Ref<Image> image = Self().Get<Image>();
  if (const Sprite* const sprite = image->sprite.Get()) {
    const Vec2 stretch = Self().Size() / sprite->Size();
    // The larger of the two ratios is the growth needed: a 200 by 100 rectangle and a 100 by 100
    // sprite stretch by 2 and 1, so the scale doubles.
    Self().SetScale(Self().Scale() * std::max(stretch.x / stretch.y, stretch.y / stretch.x));
  }
  if (AutoDestroy) Destroy(this);
}

}  // namespace zen
