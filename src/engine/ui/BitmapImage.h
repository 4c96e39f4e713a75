#pragma once

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/ui/Graphic.h"

namespace zen {

/// Shows pixels that aren't art of the game's own, such as a video's, over its rectangle.
class BitmapImage final : public Graphic {
 public:
  void Draw(const Surface& surface) const override;

  std::shared_ptr<const Bitmap> bitmap;
};

}  // namespace zen
