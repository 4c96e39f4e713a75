/*
 * Passes video work on to a decoder in a separate shared library, which is loaded at the first
 * use, so a game that plays no video never needs it.
 */
#include "platform/video/ModuleVideoDecoder.h"

#include <dlfcn.h>

#include <stdexcept>

namespace zen {
namespace {

VideoDecoder* LoadDecoder() {
  // The library is looked for beside the executable, whatever the working directory is.
  const auto file = std::filesystem::read_symlink("/proc/self/exe").replace_filename("libzentrova-video.so");
  void* const module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* const entry = module ? dlsym(module, "ZentrovaVideoDecoder") : nullptr;
  if (!entry) throw std::runtime_error(std::string("can't load the video decoder: ") + dlerror());
  return reinterpret_cast<VideoDecoder* (*)()>(entry)();
}

VideoDecoder& Decoder() {
  // Loaded once, even with several threads calling. If loading throws, the next call tries again.
  static VideoDecoder* const decoder = LoadDecoder();
  return *decoder;
}

}  // namespace

std::unique_ptr<VideoStream> ModuleVideoDecoder::Open(const std::filesystem::path& file, int width,
                                                      int height) {
  return Decoder().Open(file, width, height);
}

Pcm ModuleVideoDecoder::ReadSound(const std::filesystem::path& file) { return Decoder().ReadSound(file); }

}  // namespace zen
