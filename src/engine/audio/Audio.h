#pragma once

namespace zen::Audio {

/// Of everything, from 0 to 1.
void SetVolume(float volume);
float Volume();

}  // namespace zen::Audio
