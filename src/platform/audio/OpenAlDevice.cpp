/*
 * Plays sounds through OpenAL on a fixed set of sources, either to the speakers or into memory.
 * Both ways of opening end in Start, which builds the object only once it has a device and a
 * context. Play takes over a source and gives it a fresh id; the other voice methods look the
 * source up by that id, so an old id can't touch the sound that replaced it. Sample data is
 * uploaded at a sound's first Play, and its buffer is kept until the device is destroyed.
 */
#include "platform/audio/OpenAlDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"

namespace zen {
namespace {

/// Room for a dozen sounds to land together.
constexpr float kHeadroom = 0.5F;

// Source 0, which a failed lookup gives, counts as stopped, so callers need no check of their own.
ALint StateOf(ALuint source) {
  ALint state = AL_STOPPED;
  if (source != 0) alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

// A paused voice counts as sounding, so Play doesn't take it for a free one.
bool IsSounding(ALuint source) { return StateOf(source) == AL_PLAYING || StateOf(source) == AL_PAUSED; }

/// Without a sound card the sound libraries print a screenful of errors, where the game's one line says
/// enough; so what they print while the device opens is passed on only if it opened. The game starts no
/// thread before this, so none of its own lines is held back.
template <class Open>
auto OpenQuietlyIfItFails(Open open) {
  // What was printed earlier must leave the stream before the descriptor points at the file.
  std::fflush(stderr);
  std::FILE* const held = std::tmpfile();
  const int terminal = held ? dup(STDERR_FILENO) : -1;
  if (terminal >= 0) dup2(fileno(held), STDERR_FILENO);
  auto device = open();
  if (terminal >= 0) {
    // Text still in the stream belongs in the file, so it is flushed before the terminal is put
    // back.
    std::fflush(stderr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    // The redirected descriptor shares its position with this file, which now stands at the end of
    // the text.
    std::rewind(held);
    char text[4096];
    for (std::size_t size = 0; device && (size = std::fread(text, 1, sizeof text, held)) > 0;)
      std::fwrite(text, 1, size, stderr);
  }
  if (held) std::fclose(held);
  return device;
}

}  // namespace

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open() {
  const std::array<ALCint, 5> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
  std::unique_ptr<OpenAlDevice> device =
      OpenQuietlyIfItFails([&attributes] { return Start(alcOpenDevice(nullptr), attributes.data()); });
  if (!device) Log::Info("There is no sound device, so the game runs silent");
  return device;
}

// Mono makes a frame one float, so Render can pass the number of samples as the number of frames.
std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback() {
  const std::array<ALCint, 9> attributes{ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,           ALC_FREQUENCY, kLoopbackRate,
                                         ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,     0};
  return Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data());
}

// Takes over the device: it is closed again if no context can be made. A null device gives null.
std::unique_ptr<OpenAlDevice> OpenAlDevice::Start(ALCdevice* device, const int* attributes) {
  ALCcontext* const context = device ? alcCreateContext(device, attributes) : nullptr;
  if (context) return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(device, context));
  if (device) alcCloseDevice(device);
  return nullptr;
}

OpenAlDevice::OpenAlDevice(ALCdevice* device, ALCcontext* context) : mDevice(device), mContext(context) {
  // The calls below act on the current context, so this one must come first.
  alcMakeContextCurrent(mContext);
  for (Voice& voice : mVoices) alGenSources(1, &voice.source);
  SetMasterGain(1);
}

OpenAlDevice::~OpenAlDevice() {
  // Sources go before buffers, because OpenAL won't delete a buffer that a source still uses. The
  // context is released before it is destroyed, and the device is closed last.
  for (const Voice& voice : mVoices) alDeleteSources(1, &voice.source);
  for (const auto& [sound, buffer] : mBuffers) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(mContext);
  alcCloseDevice(mDevice);
}

void OpenAlDevice::Render(std::span<float> samples) {
  alcRenderSamplesSOFT(mDevice, samples.data(), static_cast<ALCsizei>(samples.size()));
}

VoiceId OpenAlDevice::Play(const std::shared_ptr<Pcm>& sound, const VoiceSettings& settings) {
  // The smallest tuple wins: a silent voice before a sounding one, a one-shot before a loop, then
  // the lowest id, which is the oldest. If all sound and the lowest ids are 3 (a loop), 5 and 7
  // (one-shots), 5 is cut off.
  Voice& voice = *std::ranges::min_element(mVoices, {}, [](const Voice& candidate) {
    const bool sounding = IsSounding(candidate.source);
    return std::tuple(sounding, sounding && candidate.loop, candidate.id);
  });
  // The id is set before Change, which searches for it. The source is stopped first because OpenAL
  // refuses a new buffer on one that is playing or paused.
  voice.id = VoiceId{++mLastId};
  alSourceStop(voice.source);
  alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(BufferOf(sound)));
  Change(voice.id, settings);
  alSourcePlay(voice.source);
  return voice.id;
}

void OpenAlDevice::Change(VoiceId voice, const VoiceSettings& settings) {
  const auto found = std::ranges::find(mVoices, voice, &Voice::id);
  if (found == mVoices.end()) return;
  found->loop = settings.loop;
  alSourcef(found->source, AL_GAIN, settings.gain);
  alSourcef(found->source, AL_PITCH, settings.pitch);
  alSourcei(found->source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

void OpenAlDevice::SetPaused(VoiceId voice, bool paused) {
  const ALuint source = SourceOf(voice);
  // Acts only on a real change of state. Otherwise alSourcePlay would restart a playing voice from
  // its beginning or replay a finished one.
  if (StateOf(source) == (paused ? AL_PLAYING : AL_PAUSED))
    paused ? alSourcePause(source) : alSourcePlay(source);
}

void OpenAlDevice::Stop(VoiceId voice) {
  if (const ALuint source = SourceOf(voice)) alSourceStop(source);
}

bool OpenAlDevice::IsBusy(VoiceId voice) const { return IsSounding(SourceOf(voice)); }

void OpenAlDevice::SetMasterGain(float gain) { alListenerf(AL_GAIN, gain * kHeadroom); }

unsigned OpenAlDevice::SourceOf(VoiceId id) const {
  const auto found = std::ranges::find(mVoices, id, &Voice::id);
  return found == mVoices.end() ? 0 : found->source;
}

unsigned OpenAlDevice::BufferOf(const std::shared_ptr<Pcm>& sound) {
  const auto [entry, added] = mBuffers.try_emplace(sound);
  // OpenAL copies the samples, so the shared Pcm is emptied after the upload and has nothing left
  // for other holders to read. The map keeps the pointer alive, so its address can't come to mean
  // another sound.
  if (added) {
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, AL_FORMAT_MONO16, sound->samples.data(),
                 static_cast<ALsizei>(std::span(sound->samples).size_bytes()), sound->sampleRate);
    *sound = {};
  }
  return entry->second;
}

}  // namespace zen
