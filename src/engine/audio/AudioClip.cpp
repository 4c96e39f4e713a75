#include "engine/audio/AudioClip.h"

namespace zen {

const AudioClip* AudioClip::Find(std::string_view name) {
  // WIRE(Synthesiser): load sounds/NAME and render it in the background
  return Assets::Cached<AudioClip>(name, [] { return std::make_shared<AudioClip>(); });
}

AudioClip::Sound AudioClip::Samples() const {
  const bool ready = mSound.valid() && mSound.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  return ready ? mSound.get() : nullptr;
}

}  // namespace zen
