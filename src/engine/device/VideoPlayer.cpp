#include "engine/device/VideoPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/device/Background.h"

namespace zen {

ZEN_REGISTER(VideoPlayer);

void VideoPlayer::Prepare(std::filesystem::path file, std::shared_ptr<Bitmap> target) {
  Stop();
  mFile = std::move(file);
  mTarget = std::move(target);
  const auto promise = std::make_shared<std::promise<VideoSound>>();
  mSound = promise->get_future();
  Background::Spawn([promise, file = mFile](const std::stop_token&) {
    VideoSound sound;
    Log::Guard("Preparing a video", [&] { sound = Service<VideoDecoder>::Get().ReadSound(file); });
    promise->set_value(std::move(sound));
  });
}

bool VideoPlayer::IsPrepared() const {
  return mSound.valid() && mSound.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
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
  if (audioSource) audioSource->Stop();
}

void VideoPlayer::Rewind() {
  mTime = 0;
  Log::Guard("Playing a video", [this] {
    mStream = Service<VideoDecoder>::Get().Open(mFile, mTarget->width, mTarget->height);
    mNextFrame = mStream->NextFrame();
  });
  if (!mNextFrame) mLooping = false;
  if (audioSource) audioSource->PlaySamples(mSound.get().samples, VideoSound::kSampleRate);
}

void VideoPlayer::Update() {
  if (!mPlaying) return;
  if (!mNextFrame) {
    mLooping ? Rewind() : Stop();
    return loopPointReached.Raise();
  }
  for (; mNextFrame && mNextFrame->time <= mTime; mNextFrame = mStream->NextFrame()) {
    *mTarget = std::move(mNextFrame->picture);
  }
  mTime += Time::UnscaledDelta();
}

}  // namespace zen
