/*
 * Writes a bitmap to a PNG file through an SDL surface that borrows its pixels for the call.
 */
#include "platform/window/Png.h"

#include <SDL_image.h>

#include "platform/window/Sdl.h"

namespace zen {

void SavePng(Bitmap bitmap, const std::filesystem::path& file) {
  const SdlSurface surface = SurfaceOver(bitmap);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
    ThrowSdlError("can't write " + file.string());
}

}  // namespace zen
