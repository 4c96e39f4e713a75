#pragma once

#include <AL/alc.h>

#include <array>
#include <map>
#include <span>

#include "engine/audio/AudioDevice.h"

namespace zen {

class OpenAlDevice final : public AudioDevice {
 public:
  static constexpr int kLoopbackRate = 44100;

  /// The system's speakers. Null, with a line in the log, if there are none.
  static std::unique_ptr<OpenAlDevice> Open();
  /// Mixes into memory, and only as `Render` asks.
  static std::unique_ptr<OpenAlDevice> OpenLoopback();
  ~OpenAlDevice() override;

  /// The next mono samples of a loopback device, as they are before the limiter: beyond ±1 they would clip.
  void Render(std::span<float> samples);

  VoiceId Play(const std::shared_ptr<Pcm>& sound, const VoiceSettings& settings) override;
  void Change(VoiceId voice, const VoiceSettings& settings) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Stop(VoiceId voice) override;
  bool IsBusy(VoiceId voice) const override;
  void SetMasterGain(float gain) override;

 private:
  struct Voice {
    unsigned source = 0;
    VoiceId id{};
    bool loop = false;
  };

  static std::unique_ptr<OpenAlDevice> Start(ALCdevice* device, const int* attributes);
  OpenAlDevice(ALCdevice* device, ALCcontext* context);

  /// 0 once the voice has been given to another sound.
  unsigned SourceOf(VoiceId id) const;
  unsigned BufferOf(const std::shared_ptr<Pcm>& sound);

  ALCdevice* mDevice;
  ALCcontext* mContext;
  std::array<Voice, 32> mVoices;
  std::map<std::shared_ptr<Pcm>, unsigned> mBuffers;
  std::uint32_t mLastId = 0;
};

}  // namespace zen
