#include "framework/widgets/ImageAutoFit.h"

#include "engine/ui/Image.h"

namespace zen {

ZEN_REGISTER(ImageAutoFit);

void ImageAutoFit::Describe(Fields& fields) { fields("AutoDestroy", AutoDestroy); }

void ImageAutoFit::Start() {
  const Ref<Image> image = Self().Get<Image>();
  if (image->sprite) {
    const Vec2 stretch = Self().Size() / image->sprite->Size();
    Self().SetScale(Self().Scale() * std::max(stretch.x / stretch.y, stretch.y / stretch.x));
  }
  if (AutoDestroy) Destroy(this);
}

}  // namespace zen
