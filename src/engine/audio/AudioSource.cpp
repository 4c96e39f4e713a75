/*
 * Play marks the source as waiting, and Update hands the clip to the device once its samples are
 * ready; until then there is no voice, so the other methods touch mVoice only while the state is
 * Sounding.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"

namespace zen {

ZEN_REGISTER(AudioSource);

void AudioSource::Describe(Fields& fields) {
  fields("clip", clip)("volume", volume)("pitch", pitch)("loop", loop);
}

void AudioSource::Play() {
  Stop();
  mState = State::Waiting;
  // A clip that is ready starts now, not at the next update.
  AudioSource::Update();
}

void AudioSource::Update() {
  AudioDevice* const device = Service<AudioDevice>::Find();
  const AudioClip* const sound = clip.Get();
  if (mState != State::Waiting || mPaused || !sound || !device) return;
  if (const AudioClip::Sound samples = sound->Samples()) {
    mVoice = device->Play(samples, Settings());
    mState = State::Sounding;
  }
}

void AudioSource::Stop() {
  if (mState == State::Sounding) Service<AudioDevice>::Get().Stop(mVoice);
  mState = State::Stopped;
  mPaused = false;
}

void AudioSource::SetPaused(bool paused) {
  mPaused = paused;
  if (mState == State::Sounding) Service<AudioDevice>::Get().SetPaused(mVoice, paused);
}

bool AudioSource::IsPlaying() const {
  if (mState == State::Stopped || mPaused) return false;
  return mState == State::Waiting || Service<AudioDevice>::Get().IsBusy(mVoice);
}

void AudioSource::OnDisable() {
  if (loop || mPaused) Stop();
  // Lets go of a voice that rings out, so a later Stop doesn't cut it.
  mState = State::Stopped;
}

}  // namespace zen
