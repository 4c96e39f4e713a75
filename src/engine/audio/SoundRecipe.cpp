/*
 * Reads sound recipes: the Describe methods bind keys to fields, and the track codec also turns
 * the text of its patterns into notes. It takes the words of `play` in order, cuts each into a
 * pattern's name, repeats and transposition, and has Append add that pattern once per repeat. The
 * track's length serves as the running position, so each pattern starts where the last one ended.
 */
#include "engine/audio/SoundRecipe.h"

#include <sstream>

#include "engine/core/Text.h"

namespace zen {
namespace {

// What sizes a sound: its lengths of time, and a score's length at its tempo.
constexpr Within kSeconds{0, 60};
constexpr Within kGate{0, 4};
constexpr Within kTempo{30, 600};
constexpr int kMostSixteenths = 2048;

std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) {
    if (word != "|") words.push_back(word);
  }
  return words;
}

/// Cuts a number off the end of the word at the first of the marks. Nothing if what follows is no number.
std::optional<int> CutNumber(std::string& word, std::string_view marks, int otherwise) {
  const std::size_t mark = word.find_first_of(marks);
  if (mark == std::string::npos) return otherwise;
  // A minus belongs to the number, while any other mark is skipped: "a-2" gives -2 and "a+5" gives
  // 5. The number has to be read before the word is cut down.
  const std::optional<int> number = ParseInteger(word.substr(word[mark] == '-' ? mark : mark + 1));
  word.resize(mark);
  return number;
}

/// From A4.
std::optional<int> Semitones(std::string_view note) {
  constexpr std::string_view kOctave = "C.D.EF.G.A.B";
  if (note == "x") return 0;
  if (note.size() < 2 || note.size() > 3 || note[0] == '.') return std::nullopt;
  const std::size_t degree = kOctave.find(note[0]);
  const std::size_t accidental = note.size() == 3 ? std::string_view("b.#").find(note[1]) : 1;
  const std::optional<int> octave = ParseInteger(note.substr(note.size() - 1));
  if (degree == std::string_view::npos || accidental == std::string_view::npos || !octave)
    return std::nullopt;
  // The index in kOctave is the semitone above C. The accidental adds 0 for a flat, 1 for none and
  // 2 for a sharp, so the 10 is A's 9 plus that 1. C#5 gives 0 + 2 - 10 + 12 = 4.
  return static_cast<int>(degree + accidental) - 10 + 12 * (*octave - 4);
}

void Append(SoundTrack& track, const Data& pattern, int transpose, Reader& reader) {
  for (std::string word : Words(pattern.text)) {
    const int length = CutNumber(word, ":", 1).value_or(0);
    if (length <= 0) return reader.Fail(pattern, "'{}' has no usable length", word);
    for (const std::string& name : word == "." ? std::vector<std::string>{} : Split(word, '+')) {
      const std::optional<int> semitones = Semitones(name);
      if (!semitones) return reader.Fail(pattern, "'{}' is no note", name);
      track.notes.push_back({track.length, length, *semitones + transpose});
    }
    // Once per word, so the notes of a chord share a start, and a rest only moves on.
    track.length += length;
  }
}

}  // namespace

void SoundLayer::Describe(Fields& fields) {
  fields("wave", wave)("pitch", pitch)("glide", glide)("envelope", envelope, kSeconds);
  fields("filter", filter)("cutoff", cutoff)("resonance", resonance);
  fields("fm", fm)("vibrato", vibrato)("drive", drive)("gain", gain);
  fields("at", at, kSeconds)("times", times)("every", every, kSeconds)("fade", fade)("rise", rise);
}

void Codec<SoundTrack>::Read(SoundTrack& track, const Data& data, Reader& reader) {
  Data patterns;
  Data play;
  Fields fields;
  fields("layers", track.layers)("gate", track.gate, kGate)("gain", track.gain)("echo", track.echo, kSeconds);
  fields("patterns", patterns)("play", play).Read(data, reader);

  for (std::string name : Words(play.text)) {
    // Repeats come off first: "a-2*3" leaves "a-2", then "a". The other way round, the
    // transposition would be read from "-2*3".
    const std::optional<int> repeats = CutNumber(name, "*", 1);
    const std::optional<int> transpose = CutNumber(name, "+-", 0);
    const Data* const pattern = patterns.Find(name);
    if (!repeats || !transpose || !pattern) return reader.Fail(play, "can't play '{}'", name);
    for (int i = 0; i < *repeats; ++i) {
      Append(track, *pattern, *transpose, reader);
      // Checked after each repeat, so that a huge count stops early instead of filling memory with
      // notes first.
      if (track.length > kMostSixteenths) {
        track = {};
        return reader.Fail(play, "plays more than {} sixteenths", kMostSixteenths);
      }
    }
  }
}

void SoundRecipe::Describe(Fields& fields) {
  fields("peak", peak)("loop", loop, kSeconds)("loopScore", loopScore)("echo", echo, kSeconds);
  fields("layers", layers)("tempo", tempo, kTempo)("tracks", tracks);
}

}  // namespace zen
