#pragma once

#include <future>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"

namespace zen {

/// A sound, synthesised in the background from the recipe assets/sounds/NAME.yaml.
class AudioClip {
 public:
  using Sound = std::shared_ptr<Pcm>;

  /// Never null: one whose recipe isn't there or can't be read is silence, which the loader has reported.
  static const AudioClip* Find(std::string_view name);
  /// What a sound that can't be named plays.
  static const AudioClip* Silence();

  explicit AudioClip(std::shared_future<Sound> sound = {}) : mSound(std::move(sound)) {}

  /// Null until it is ready, and for good where there is no sound device.
  Sound Samples() const;

 private:
  std::shared_future<Sound> mSound;
};

}  // namespace zen
