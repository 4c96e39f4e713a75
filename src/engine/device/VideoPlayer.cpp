/*
 * Decodes a video picture by picture into a shared bitmap, while a background job reads its whole
 * sound track. `Prepare` has to come first, and `Play` does nothing until that job has delivered.
 * `Update` then shows what is due, and after the last frame it rewinds or stops before it raises
 * the event.
 */
#include "engine/device/VideoPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/device/Background.h"

namespace zen {

ZEN_REGISTER(VideoPlayer);

void VideoPlayer::Prepare(std::filesystem::path file, std::shared_ptr<Bitmap> target) {
  Stop();
  mFile = std::move(file);
  mTarget = std::move(target);
  const auto promise = std::make_shared<std::promise<AudioClip::Sound>>();
  mSoundTrack = AudioClip(promise->get_future());
  Background::Spawn([promise, file = mFile](const std::stop_token&) {
    Pcm sound;
    Log::Guard("Preparing a video", [&] { sound = Service<VideoDecoder>::Get().ReadSound(file); });
    // Delivered even if reading failed, as empty sound, or the player would never count as
    // prepared.
    promise->set_value(std::make_shared<Pcm>(std::move(sound)));
  });
}

void VideoPlayer::Play(bool loop) {
  if (!IsPrepared()) return;
  mPlaying = true;
  mLooping = loop;
  Rewind();
}

void VideoPlayer::Stop() {
  mPlaying = false;
  mStream.reset();
  mNextFrame.reset();
  if (!audioSource) return;
  audioSource->Stop();
  audioSource->clip = nullptr;
}

void VideoPlayer::Rewind() {
  mTime = 0;
  Log::Guard("Playing a video", [this] {
    mStream = Service<VideoDecoder>::Get().Open(mFile, mTarget->width, mTarget->height);
    mNextFrame = mStream->NextFrame();
  });
  // With no first frame, a loop would start over and raise its event at every update.
  if (!mNextFrame) mLooping = false;
  if (!audioSource) return;
  audioSource->clip = &mSoundTrack;
  audioSource->Play();
}

void VideoPlayer::Update() {
  if (!mPlaying) return;
  if (!mNextFrame) {
    mLooping ? Rewind() : Stop();
    return loopPointReached.Raise();
  }
  // Catches up after a slow frame: at 0.1 s, with pictures due at 0, 0.04 and 0.08, the third one
  // stays.
  for (; mNextFrame && mNextFrame->time <= mTime; mNextFrame = mStream->NextFrame()) {
    *mTarget = std::move(mNextFrame->picture);
  }
  mTime += Time::UnscaledDelta();
}

}  // namespace zen
