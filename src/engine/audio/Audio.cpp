/*
 * Keeps the master volume in a system of the world, so it reads back even where there is no device
 * to set.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/scene/World.h"

namespace zen::Audio {
namespace {

struct Listener : System {
  float volume = 1;
};

}  // namespace

void SetVolume(float volume) {
  World::Get<Listener>().volume = volume;
  if (AudioDevice* device = Service<AudioDevice>::Find()) device->SetMasterGain(volume);
}

float Volume() { return World::Get<Listener>().volume; }

}  // namespace zen::Audio
