#pragma once

#include "engine/device/VideoDecoder.h"

namespace zen {

/// Loads the real decoder, a module beside the program, when a video is first opened. Its libraries take a
/// tenth of a second to load, which a launch must not pay.
class ModuleVideoDecoder final : public VideoDecoder {
 public:
  std::unique_ptr<VideoStream> Open(const std::filesystem::path& file, int width, int height) override;
  Pcm ReadSound(const std::filesystem::path& file) override;
};

}  // namespace zen
