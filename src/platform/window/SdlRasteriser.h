#pragma once

#include <memory>

#include "engine/render/Rasteriser.h"

namespace zen {

/// Draws vector art with SDL2_image and letters with SDL2_ttf. Fonts are opened when first needed.
std::unique_ptr<Rasteriser> MakeSdlRasteriser();

}  // namespace zen
