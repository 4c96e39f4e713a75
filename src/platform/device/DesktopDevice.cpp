/*
 * Describes the desktop machine, opens addresses in the user's own programs and gives a short
 * rumble. Facts about the system are gathered once, in the constructor, while the haptic device
 * waits for the first impact.
 */
#include "platform/device/DesktopDevice.h"

#include <SDL.h>
#include <sys/utsname.h>

#include "engine/core/Log.h"

namespace zen {

/// The first device that can vibrate, if there is one.
struct DesktopDevice::Rumble {
  Rumble() {
    // If any of this fails, haptic stays null and LightImpact does nothing.
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) haptic = SDL_HapticOpen(0);
    if (haptic) SDL_HapticRumbleInit(haptic);
  }
  Rumble(const Rumble&) = delete;
  Rumble& operator=(const Rumble&) = delete;
  // Shutting the subsystem down closes the device.
  ~Rumble() { SDL_QuitSubSystem(SDL_INIT_HAPTIC); }

  SDL_Haptic* haptic = nullptr;
};

DesktopDevice::DesktopDevice(DeviceInfo info) : mInfo(std::move(info)) {
  if (utsname system{}; uname(&system) == 0) {
    mInfo.model = fmt::format("{} desktop", system.machine);
    mInfo.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
  }
  // SDL lists the locales in order of preference, and only the first is used. What can't be found
  // out keeps the value it was passed in with.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), &SDL_free);
  if (locale && locale->language) mInfo.language = locale->language;
  if (locale && locale->country) mInfo.region = locale->country;
}

// Defined here because deleting the Rumble needs its full type.
DesktopDevice::~DesktopDevice() = default;

void DesktopDevice::OpenUrl(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
    Log::Error("Won't open '{}': it is no http, https or mailto address", url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Error("Can't open '{}': {}", url, SDL_GetError());
  }
}

void DesktopDevice::LightImpact() {
  constexpr float kStrength = 0.3F;
  constexpr Uint32 kMilliseconds = 20;
  // Kept even without a haptic device, so the search is made only once.
  if (!mRumble) mRumble = std::make_unique<Rumble>();
  if (mRumble->haptic) SDL_HapticRumblePlay(mRumble->haptic, kStrength, kMilliseconds);
}

}  // namespace zen
