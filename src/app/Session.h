#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "platform/device/DeviceServices.h"

namespace zen {

struct SessionOptions {
  DeviceOptions device;
  /// Read over the shipped settings, unless empty.
  std::filesystem::path settingsFile;
  Vec2 screenSize = Screen::kDefaultSize;
  std::uint64_t seed = 1;
};

/// One run of the game, from launch to quitting. The window, the driver and the tests all start it this way,
/// and differ only in who runs the frames.
class Session {
 public:
  /// Throws if the game can't start. The first scene is loaded by the first frame.
  explicit Session(const SessionOptions& options);
  /// Quits, which saves.
  ~Session();

  World& GetWorld() { return mWorld; }

 private:
  DeviceServices mDevice;
  World mWorld;
};

}  // namespace zen
