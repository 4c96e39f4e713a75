#include "engine/audio/AudioClip.h"

#include "engine/audio/Synthesiser.h"
#include "engine/device/Background.h"

namespace zen {
namespace {

std::shared_future<AudioClip::Sound> SynthesiseLater(const SoundRecipe& recipe) {
  const auto promise = std::make_shared<std::promise<AudioClip::Sound>>();
  const auto job = [promise, recipe](const std::stop_token&) {
    promise->set_value(std::make_shared<Pcm>(Synthesise(recipe)));
  };
  // A theme takes long enough to hold up whatever would queue behind it.
  recipe.loopScore ? Background::Spawn(job) : Background::Post(job);
  return promise->get_future();
}

}  // namespace

const AudioClip* AudioClip::Find(std::string_view name) {
  return Assets::Cached<AudioClip>(name, [name]() -> std::shared_ptr<AudioClip> {
    const std::string path = fmt::format("sounds/{}", name);
    // A recipe that can't be read, or isn't there, is silence, whether or not there is a device to play it;
    // it is read either way, so that it is reported the same.
    const SoundRecipe* const recipe = Assets::Load<SoundRecipe>(path);
    if (!recipe || !Service<AudioDevice>::Find()) return std::make_shared<AudioClip>();
    return std::make_shared<AudioClip>(SynthesiseLater(*recipe));
  });
}

const AudioClip* AudioClip::Silence() {
  static const AudioClip silence;
  return &silence;
}

AudioClip::Sound AudioClip::Samples() const {
  const bool ready = mSound.valid() && mSound.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  return ready ? mSound.get() : nullptr;
}

}  // namespace zen
