/*
 * Gives SDL's C resources owners that free them, and turns its error results into exceptions.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/render/Bitmap.h"

namespace zen {

template <auto Release>
struct SdlDeleter {
  template <class T>
  void operator()(T* resource) const {
    Release(resource);
  }
};

template <class T, auto Release>
using SdlPointer = std::unique_ptr<T, SdlDeleter<Release>>;

using SdlSurface = SdlPointer<SDL_Surface, SDL_FreeSurface>;

// Call it straight after the failure, since another SDL call may replace the message.
[[noreturn]] inline void ThrowSdlError(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

template <class T>
T* OrThrow(T* resource, std::string_view what) {
  if (!resource) ThrowSdlError(what);
  return resource;
}

/// Shares the bitmap's pixels.
inline SdlSurface SurfaceOver(Bitmap& bitmap) {
  constexpr int kBytes = sizeof(Pixel);
  // The surface neither copies nor frees the pixels, so the bitmap must outlive it and keep its
  // size. It is null if SDL fails.
  return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                                       8 * kBytes, bitmap.width * kBytes,
                                                       SDL_PIXELFORMAT_RGBA32));
}

}  // namespace zen
