#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/device/VideoDecoder.h"
#include "engine/scene/Behaviour.h"

namespace zen {

class AudioSource;

/// Plays a local video file into a bitmap, in unscaled time.
class VideoPlayer final : public Behaviour {
 public:
  /// Opens the file on another thread. The frames take the size of `target`, unless that is empty.
  void Prepare(std::filesystem::path file, std::shared_ptr<Bitmap> target);
  /// Also true for a file that couldn't be opened, which then ends as soon as it is played.
  bool IsPrepared() const { return mSoundTrack.Samples() != nullptr; }
  void Play(bool loop = false);
  void Stop();
  bool IsPlaying() const { return mPlaying; }

  void Update() override;
  void OnDestroy() override { Stop(); }

  /// Plays the sound track, if set.
  Ref<AudioSource> audioSource;
  /// Raised at the end of each pass.
  Event<> loopPointReached;

 private:
  void Rewind();

  std::filesystem::path mFile;
  std::shared_ptr<Bitmap> mTarget;
  AudioClip mSoundTrack;
  std::unique_ptr<VideoStream> mStream;
  std::optional<VideoFrame> mNextFrame;
  double mTime = 0;
  bool mPlaying = false;
  bool mLooping = false;
};

}  // namespace zen
