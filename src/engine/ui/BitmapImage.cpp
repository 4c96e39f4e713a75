/*
 * Draws a shared bitmap over its object's rectangle in the graphic's colour, or nothing while no
 * bitmap is set.
 */
#include "engine/ui/BitmapImage.h"

namespace zen {

ZEN_REGISTER(BitmapImage);

void BitmapImage::Draw(const Surface& surface) const {
  if (bitmap) surface.painter.Draw(*bitmap, surface.toWorld, surface.area, {color});
}

}  // namespace zen
