#pragma once

// A recipe, assets/sounds/NAME.yaml, is a stack of `layers`, a score of `tracks`, or both:
//
//   peak: 0.8                    the level that the loudest sample is brought to
//   loop: 2.0                    seconds; what rings past the end comes in at the start, so there is no seam.
//                                A score loops at its own length with `loopScore: true`.
//   echo: [0.2, 0.3]             seconds, and how much of the sound each repeat keeps
//   layers:
//     - wave: Saw                Sine, Triangle, Saw, Square or Noise
//       pitch: [400, 80]         Hz, from the first to the second over `glide` (the whole layer by default)
//       envelope: [0.01, 0, 0.3] seconds of attack, hold and decay
//       filter: Low              Low, Band or High, with `cutoff` swept like the pitch, and `resonance`
//       fm: [3.5, 2]             a modulator's ratio and depth, for bells and metal; it dies away faster
//       vibrato: [6, 0.3]        Hz and semitones
//       drive: 3                 overdrive
//       gain: 0.5, at: 0.1       its level, and when it starts
//       times: 4, every: 0.05    repeats, each `fade` as loud and `rise` semitones higher than the last
//   tempo: 120
//   tracks:
//     - layers: [...]            the instrument, written for A4 (440 Hz); a note's length is added to the
//     hold,
//       gate: 0.9                times this. Drums have a gate of 0.
//       gain, echo               as above
//       patterns: {a: "A2:2 . C3+E3:4 | x"}
//       play: a*2 a+5 a-2*3      patterns in order, transposed by semitones and repeated
//
// In a pattern each word lasts a sixteenth, or `:N` of them: a note, a chord, "x" for the instrument as
// written, or "." for a rest. A "|" only marks the bar for the reader.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace zen {

struct SoundLayer {
  enum class Wave { Sine, Triangle, Saw, Square, Noise };
  enum class Filter { None, Low, Band, High };

  void Describe(Fields& fields);

  Wave wave = Wave::Sine;
  Vec2 pitch{440, 440};
  float glide = 0;
  std::array<float, 3> envelope{0.002F, 0, 0.2F};
  Filter filter = Filter::None;
  Vec2 cutoff{1000, 1000};
  float resonance = 0.7F;
  Vec2 fm{};
  Vec2 vibrato{};
  float drive = 0;
  float gain = 1;
  float at = 0;
  std::uint8_t times = 1;
  float every = 0;
  float fade = 1;
  float rise = 0;
};

struct SoundNote {
  /// In sixteenths.
  int start = 0;
  int length = 0;
  /// From A4.
  int semitones = 0;
};

struct SoundTrack {
  std::vector<SoundLayer> layers;
  float gate = 0.9F;
  float gain = 1;
  Vec2 echo{};
  std::vector<SoundNote> notes;
  /// In sixteenths, rests included.
  int length = 0;
};

/// Also lays the patterns out as notes.
template <>
struct Codec<SoundTrack> {
  static void Read(SoundTrack& track, const Data& data, Reader& reader);
};

struct SoundRecipe {
  void Describe(Fields& fields);

  float peak = 0.8F;
  float loop = 0;
  bool loopScore = false;
  Vec2 echo{};
  std::vector<SoundLayer> layers;
  float tempo = 120;
  std::vector<SoundTrack> tracks;
};

}  // namespace zen
