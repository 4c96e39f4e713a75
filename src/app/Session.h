#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "platform/device/DeviceServices.h"

namespace zen {

struct SessionOptions {
  DeviceOptions device;
  /// The game's files. If empty, the assets folder beside the program, or above it in its build folder.
  std::filesystem::path assets;
  /// Read over the shipped settings, unless empty.
  std::filesystem::path settingsFile;
  Vec2 screenSize = Screen::kDefaultSize;
  std::uint64_t seed = 1;
};

/// The assets folder to read: the one given, or else the one beside the program or above it in its build
/// folder. Throws, naming the folder and why, if that can't be used.
std::filesystem::path ChooseAssets(const std::filesystem::path& given);

/// One run of the game, from launch to quitting. The window, the driver and the tests all start it this way,
/// and differ only in who runs the frames.
class Session {
 public:
  /// A game that can't start, as with assets that can't be used, gets a launch failure that says why. The
  /// first scene is loaded by the first frame.
  explicit Session(const SessionOptions& options);
  /// Quits, which saves.
  ~Session();

  World& GetWorld() { return mWorld; }

 private:
  DeviceServices mDevice;
  World mWorld;
};

}  // namespace zen
