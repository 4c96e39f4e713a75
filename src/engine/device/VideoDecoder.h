#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Service.h"
#include "engine/render/Bitmap.h"

namespace zen {

struct VideoFrame {
  Bitmap picture;
  /// When it is due, in seconds from the start.
  double time = 0;
};

class VideoStream {
 public:
  virtual ~VideoStream() = default;
  /// Nothing at the end, or where the file breaks off.
  virtual std::optional<VideoFrame> NextFrame() = 0;
};

/// Reads local video files; a still picture is a video of one frame. A file that can't be opened throws.
class VideoDecoder {
 public:
  virtual ~VideoDecoder() = default;

  /// Frames are scaled to `width` × `height`, or keep their own size if that is 0 × 0.
  virtual std::unique_ptr<VideoStream> Open(const std::filesystem::path& file, int width, int height) = 0;
  /// The whole first sound track; empty if there is none.
  virtual Pcm ReadSound(const std::filesystem::path& file) = 0;
};

}  // namespace zen
