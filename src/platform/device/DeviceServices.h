#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Log.h"

namespace zen {

struct DeviceOptions {
  /// Empty: the user's own folder, or when headless a temporary one that is removed afterwards.
  std::filesystem::path dataFolder;
  /// Empty: the one kept in the data folder.
  std::string deviceId;
  bool headless = true;
  /// When headless: mixes the sound into memory instead of running silent.
  bool mixSound = false;
};

/// Provides the interfaces of engine/device and the sound device, and copies the log into the data folder,
/// while it lives. Make it before the world.
class DeviceServices {
 public:
  explicit DeviceServices(DeviceOptions options = {});
  DeviceServices(const DeviceServices&) = delete;
  DeviceServices& operator=(const DeviceServices&) = delete;
  ~DeviceServices();

 private:
  void StartLogFile(const std::filesystem::path& file);

  std::filesystem::path mTemporaryFolder;
  Log::Listener mPreviousListener;
};

/// A new, empty one. Removing it is up to the caller.
std::filesystem::path MakeTemporaryFolder();

/// "1.0.0"
const char* AppVersion();

}  // namespace zen
