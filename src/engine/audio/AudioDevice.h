#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Service.h"

namespace zen {

/// Mono sound.
struct Pcm {
  std::vector<std::int16_t> samples;
  int sampleRate = 0;
};

/// Names one playing of a sound, and is harmless once that has ended. The default names none.
enum class VoiceId : std::uint32_t {};

struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
};

/// Mixes voices. Where none is provided the game runs silent, and no sound is synthesised.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// When every voice is busy, the oldest that doesn't loop gives way. At a sound's first playing, the device
  /// may take its samples over and leave it empty.
  virtual VoiceId Play(const std::shared_ptr<Pcm>& sound, const VoiceSettings& settings) = 0;
  virtual void Change(VoiceId voice, const VoiceSettings& settings) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void Stop(VoiceId voice) = 0;
  /// Playing or paused.
  virtual bool IsBusy(VoiceId voice) const = 0;
  virtual void SetMasterGain(float gain) = 0;
};

}  // namespace zen
