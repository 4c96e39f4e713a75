/*
 * Records what the game plays and reports how loud it is. Listen renders the sound itself, frame
 * by frame, for as much game time as has passed, so the recording keeps its length however fast
 * the game runs. The samples can also be written to a file.
 */
#include <bit>
#include <fstream>

#include "driver/Driver.h"
#include "platform/audio/OpenAlDevice.h"

namespace zen {
namespace {

/// The Sun audio format, which has the simplest header of those that every player opens.
void WriteAu(const std::string& file, const std::vector<float>& samples) {
  constexpr std::uint32_t kMagic = 0x2E736E64;
  // Seven words of four bytes: six fields and an empty note.
  constexpr std::uint32_t kHeaderBytes = 28;
  constexpr std::uint32_t kFloatSamples = 6;
  std::ofstream output(file, std::ios::binary);
  // The format wants the highest byte first, whatever the machine uses.
  const auto put = [&output](std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8) output.put(static_cast<char>(word >> shift));
  };
  const auto bytes = static_cast<std::uint32_t>(samples.size() * sizeof(float));
  for (const std::uint32_t word :
       {kMagic, kHeaderBytes, bytes, kFloatSamples, 0U + OpenAlDevice::kLoopbackRate, 1U, 0U}) {
    put(word);
  }
  for (const float sample : samples) put(std::bit_cast<std::uint32_t>(sample));
  if (!output.flush()) throw CommandError("can't write {}", file);
}

void Listen(Driver& driver, Arguments& arguments, Reply& reply) {
  auto* const device = dynamic_cast<OpenAlDevice*>(Service<AudioDevice>::Find());
  if (!device) throw CommandError("start the driver with --sound");

  std::vector<float> mix;
  const double start = Time::UnscaledNow();
  const auto mixUpToNow = [&] {
    const std::size_t mixed = mix.size();
    // The length comes from the whole time since the start, so the rounding of single frames
    // doesn't add up.
    mix.resize(static_cast<std::size_t>((Time::UnscaledNow() - start) * OpenAlDevice::kLoopbackRate));
    if (mix.size() > mixed) device->Render(std::span(mix).subspan(mixed));
    // Never true, so RunUntil calls this before each frame and once after the last, until the time
    // is up.
    return false;
  };
  driver.RunUntil(mixUpToNow, arguments.Seconds());

  float peak = 0;
  double energy = 0;
  for (const float sample : mix) {
    peak = std::max(peak, std::abs(sample));
    energy += sample * sample;
  }
  reply.Add("peak", peak);
  reply.Add("rms", std::sqrt(energy / static_cast<double>(mix.size())));
  if (arguments.Left() > 0) WriteAu(arguments.Word(), mix);
}

}  // namespace

ZEN_COMMANDS({"listen", "SECONDS [FILE.au]", Listen});

}  // namespace zen
