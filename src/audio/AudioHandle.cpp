/*
 * Gives each sound of a fighter an audio source of its own and plays them by slot. InitAudio
 * creates the sources and must run before anything can be heard; LoadAudio then only swaps the
 * data in them. Playing and stopping go through Apply, which checks the mute flag that UpdateSound
 * cached.
 */
#include "audio/AudioHandle.h"

#include "data/GameData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"

namespace zen {
namespace {

constexpr float kFadeSeconds = 0.4F;

}  // namespace

ZEN_REGISTER(AudioHandle);

void SoundData::Describe(Fields& fields) {
  fields("soundIndex", soundIndex)("clip", clip)("volume", volume)("pitch", pitch)("isLoop", isLoop);
}

void Sound::SetSource(AudioSource& audioSource) {
  source = &audioSource;
  SetSoundData(soundData);
}

// Clip and loop reach the source at once, but volume and pitch wait for the next Play.
void Sound::SetSoundData(const SoundData& data) {
  soundData = data;
  source->clip = data.clip;
  source->SetLoop(data.isLoop);
}

void Sound::Play() const {
  // A fade left running would go on lowering the volume set below and then stop the sound.
  Tweens::Kill(*source);
  source->SetVolume(soundData.volume);
  source->SetPitch(soundData.pitch);
  source->Play();
}

void Sound::Stop() const { source->Stop(); }

// The volume is left at 0 afterwards, until Play sets it again.
void Sound::StopSmooth() const {
  Tweens::Float(
      *source, [](AudioSource& s) { return s.Volume(); },
      [](AudioSource& s, float volume) { s.SetVolume(volume); }, 0, kFadeSeconds)
      .OnComplete([faded = source.Get()] { faded->Stop(); });
}

void Sound::Pause() const { source->SetPaused(true); }

void Sound::Resume() const { source->SetPaused(false); }

void AudioHandle::InitAudio(std::span<const SoundData> datas) {
  UpdateSound();
  sounds.clear();
  for (const SoundData& data : datas) {
    // Created without a parent, so OnDestroy has to remove it. Names count from 0, since the sound
    // is added afterwards.
    Object* const holder = Object::Create(fmt::format("{}_sound_{}", Self().name, sounds.size()));
    sounds.emplace_back(data).SetSource(*holder->Add<AudioSource>());
  }
}

void AudioHandle::OnDestroy() {
  for (const Sound& sound : sounds) {
    if (sound.source) Destroy(&sound.source->Self());
  }
}

void AudioHandle::LoadAudio(std::span<const SoundData> datas) {
  if (isMute) return;
  // Matched by position, not by slot: with 5 sounds and 3 datas, the last 2 sounds keep what they
  // had.
  for (std::size_t i = 0; i < std::min(datas.size(), sounds.size()); ++i) sounds[i].SetSoundData(datas[i]);
}

void AudioHandle::UpdateSound() { isMute = !GameData::I()->GetSoundStatus(); }

void AudioHandle::PauseSound(SoundIndex /*index*/) const {
  if (!isMute) std::ranges::for_each(sounds, &Sound::Pause);
}

void AudioHandle::ResumeSound(SoundIndex /*index*/) const {
  if (!isMute) std::ranges::for_each(sounds, &Sound::Resume);
}

// Also does nothing when no sound has the slot or its source is gone.
void AudioHandle::Apply(SoundIndex index, void (Sound::*action)() const) const {
  const auto sound = std::ranges::find(sounds, index, [](const Sound& s) { return s.soundData.soundIndex; });
  if (!isMute && sound != sounds.end() && sound->source) (*sound.*action)();
}

}  // namespace zen
