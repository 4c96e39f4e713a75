/*
 * Renders a recipe to 16-bit samples, working in floats until the last step. A layer goes through
 * oscillator, filter, envelope and drive, and its repeats are added into one buffer; a track plays
 * its notes through the same layer code and has an echo of its own. The order at the end matters:
 * the echo lengthens the signal, wrapping folds that tail into the start of the loop, and the peak
 * is measured when nothing more will be added.
 */
#include "engine/audio/Synthesiser.h"

#include <span>

#include "engine/core/Random.h"

namespace zen {
namespace {

using Signal = std::vector<float>;

constexpr int kSampleRate = 32000;
constexpr float kMaxSeconds = 180;
/// Sweeps are worked out once for this many samples.
constexpr std::size_t kControlBlock = 16;

// Clamping first keeps the cast to an unsigned type in range: 0.5 s is 16000 samples, a negative
// time is 0 and the most is 5760000.
std::size_t Samples(float seconds) {
  return static_cast<std::size_t>(RoundToInt(std::clamp(seconds, 0.F, kMaxSeconds) * kSampleRate));
}

float Ratio(float semitones) { return std::exp2(semitones / 12); }

/// As a fraction of the sample rate. It moves evenly in pitch, not in Hz.
float Swept(Vec2 hertz, float progress, float ratio = 1) {
  const Vec2 ends = glm::max(hertz, Vec2(1));
  // Halfway from 200 to 800 Hz this is 400 Hz, or 0.0125. The limit of 0.45 stays below half the
  // sample rate, where the filter's tan() would run away.
  return std::min(ends.x * ratio * std::pow(ends.y / ends.x, Clamp01(progress)) / kSampleRate, 0.45F);
}

class Oscillator {
 public:
  explicit Oscillator(const SoundLayer& layer)
      : mLayer(layer), mNoise(Samples(layer.at + layer.envelope[2])) {}

  // `step` is in cycles per sample. `level` also scales the depth of the frequency modulation, so
  // a sine grows purer as its envelope falls.
  float Next(float step, float level) {
    mPhase = Repeat(mPhase + step, 1);
    mModulatorPhase = Repeat(mModulatorPhase + step * mLayer.fm.x, 1);
    switch (mLayer.wave) {
      case SoundLayer::Wave::Sine:
        return std::sin(2 * kPi * mPhase + mLayer.fm.y * level * std::sin(2 * kPi * mModulatorPhase));
      case SoundLayer::Wave::Triangle: return 4 * std::abs(mPhase - 0.5F) - 1;
      case SoundLayer::Wave::Saw: return Saw(mPhase, step);
      case SoundLayer::Wave::Square: return Saw(mPhase, step) - Saw(Repeat(mPhase + 0.5F, 1), step);
      default: return mNoise.Range(-1.F, 1.F);
    }
  }

 private:
  /// With its jump rounded off over a sample on each side, which keeps high notes from aliasing.
  static float Saw(float phase, float step) {
    // At phase 0 `after` is 1, so the value is -1 + 1 = 0, the middle of the jump; one whole step
    // away the correction has gone.
    const float after = std::max(1 - phase / step, 0.F);
    const float before = std::max(1 - (1 - phase) / step, 0.F);
    return 2 * phase - 1 + after * after - before * before;
  }

  const SoundLayer& mLayer;
  RandomStream mNoise;
  float mPhase = 0;
  float mModulatorPhase = 0;
};

/// A state-variable filter, which stays stable however fast it is swept.
class SweptFilter {
 public:
  explicit SweptFilter(const SoundLayer& layer)
      : mKind(layer.filter), mDamping(1 / std::max(layer.resonance, 0.1F)) {}

  void SetCutoff(float cutoff) { mGain = std::tan(kPi * cutoff); }

  float Next(float input) {
    if (mKind == SoundLayer::Filter::None) return input;
    // The feedback of this very sample is solved for here, not taken from the sample before; mBand
    // and mLow carry integrator state, not the last outputs.
    const float high = (input - (mDamping + mGain) * mBand - mLow) / (1 + mGain * (mGain + mDamping));
    const float band = mGain * high + mBand;
    const float low = mGain * band + mLow;
    mBand = mGain * high + band;
    mLow = mGain * band + low;
    return mKind == SoundLayer::Filter::Low    ? low
           : mKind == SoundLayer::Filter::Band ? band * mDamping
                                               : high;
  }

 private:
  SoundLayer::Filter mKind;
  float mDamping;
  float mGain = 0;
  float mBand = 0;
  float mLow = 0;
};

// A straight rise, a hold at 1 and a cubic fall: halfway through the decay the level is 0.125. An
// attack of 0 never reaches the division, as time is not negative.
float Envelope(float time, float attack, float hold, float decay) {
  if (time < attack) return time / attack;
  const float left = 1 - Clamp01((time - attack - hold) / std::max(decay, 1e-3F));
  return left * left * left;
}

Signal RenderLayer(const SoundLayer& layer, float ratio, float extraHold) {
  const auto [attack, ownHold, decay] = layer.envelope;
  const float hold = ownHold + extraHold;
  const float duration = attack + hold + decay;
  Signal signal(Samples(duration));
  Oscillator oscillator(layer);
  SweptFilter filter(layer);
  float step = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const float time = static_cast<float>(i) / kSampleRate;
    // The first sample is included, so the step and the cutoff are set before either is used.
    if (i % kControlBlock == 0) {
      const float progress = time / (layer.glide > 0 ? layer.glide : duration);
      const float wobble = Ratio(layer.vibrato.y * std::sin(2 * kPi * layer.vibrato.x * time));
      step = Swept(layer.pitch, progress, ratio * wobble);
      filter.SetCutoff(Swept(layer.cutoff, progress));
    }
    const float level = Envelope(time, attack, hold, decay);
    const float sample = filter.Next(oscillator.Next(step, level)) * level;
    signal[i] = layer.drive > 0 ? std::tanh(sample * layer.drive) : sample;
  }
  return signal;
}

void Mix(Signal& into, std::span<const float> signal, std::size_t start, float gain) {
  into.resize(std::max(into.size(), start + signal.size()));
  for (std::size_t i = 0; i < signal.size(); ++i) into[start + i] += signal[i] * gain;
}

Signal RenderLayers(const std::vector<SoundLayer>& layers, float semitones = 0, float extraHold = 0) {
  Signal signal;
  for (const SoundLayer& layer : layers) {
    for (int time = 0; time < layer.times; ++time) {
      const auto n = static_cast<float>(time);
      // With a rise of 2, `every` at 0.1 and a fade of 0.5, the pass with n = 2 is 4 semitones up,
      // 0.2 s later and a quarter as loud.
      Mix(signal, RenderLayer(layer, Ratio(semitones + layer.rise * n), extraHold),
          Samples(layer.at + layer.every * n), layer.gain * std::pow(layer.fade, n));
    }
  }
  return signal;
}

void AddEcho(Signal& signal, Vec2 echo) {
  constexpr float kInaudible = 0.002F;
  const std::size_t delay = Samples(echo.x);
  const float feedback = std::min(echo.y, 0.9F);
  if (delay == 0 || feedback <= 0) return;
  // Makes room for the repeats until they fall below kInaudible: a feedback of 0.5 adds 9 delays.
  // The cap of 0.9 keeps the logarithm below 0 and this length bounded.
  signal.resize(signal.size() +
                delay * static_cast<std::size_t>(std::log(kInaudible) / std::log(feedback) + 1));
  float dulled = 0;  // each repeat loses treble, as in a room
  for (std::size_t i = delay; i < signal.size(); ++i) {
    dulled += (signal[i - delay] - dulled) * 0.5F;
    signal[i] += dulled * feedback;
  }
}

Signal RenderTrack(const SoundTrack& track, float sixteenth) {
  std::map<std::pair<int, int>, Signal> rendered;  // a score plays the same few notes over and over
  Signal signal;
  for (const SoundNote& note : track.notes) {
    Signal& sound = rendered[{note.semitones, note.length}];
    const float hold = static_cast<float>(note.length) * sixteenth * track.gate;
    if (sound.empty()) sound = RenderLayers(track.layers, static_cast<float>(note.semitones), hold);
    Mix(signal, sound, Samples(static_cast<float>(note.start) * sixteenth), 1);
  }
  AddEcho(signal, track.echo);
  return signal;
}

// `length` must be above 0. With a length of 100, sample 250 lands on 50; a shorter signal is
// padded with silence.
void WrapAround(Signal& signal, std::size_t length) {
  for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
  signal.resize(length);
}

Pcm Normalised(const Signal& signal, float peak) {
  // The floor avoids dividing by 0 for silence.
  float loudest = 1e-6F;
  for (const float sample : signal) loudest = std::max(loudest, std::abs(sample));
  const float gain = Clamp01(peak) * std::numeric_limits<std::int16_t>::max() / loudest;
  Pcm pcm{std::vector<std::int16_t>(signal.size()), kSampleRate};
  std::ranges::transform(signal, pcm.samples.begin(),
                         [gain](float s) { return static_cast<std::int16_t>(s * gain); });
  return pcm;
}

}  // namespace

Pcm Synthesise(const SoundRecipe& recipe) {
  // A sixteenth is a quarter of a beat: 60 / tempo / 4, or 0.125 s at 120.
  const float sixteenth = 15 / std::max(recipe.tempo, 1.F);
  float loop = recipe.loop;
  Signal signal = RenderLayers(recipe.layers);
  for (const SoundTrack& track : recipe.tracks) {
    Mix(signal, RenderTrack(track, sixteenth), 0, track.gain);
    if (recipe.loopScore) loop = std::max(loop, static_cast<float>(track.length) * sixteenth);
  }
  AddEcho(signal, recipe.echo);
  if (Samples(loop) > 0) WrapAround(signal, Samples(loop));
  return Normalised(signal, recipe.peak);
}

}  // namespace zen
