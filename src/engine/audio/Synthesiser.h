#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundRecipe.h"

namespace zen {

/// The same recipe always gives the same samples. Any thread may call this.
Pcm Synthesise(const SoundRecipe& recipe);

}  // namespace zen
