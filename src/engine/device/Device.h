#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace zen {

/// What doesn't change while the game runs.
struct DeviceInfo {
  std::string appName;
  std::string appIdentifier;
  std::string appVersion;
  /// Where the save file and the log are kept.
  std::filesystem::path dataFolder;
  /// Made at random on the first launch.
  std::string uniqueIdentifier;
  std::string model;
  std::string operatingSystem;
  /// Such as "en" and "US"; empty when the system doesn't say.
  std::string language;
  std::string region;
};

/// The machine that the game runs on.
class Device {
 public:
  static Device& Current() { return Service<Device>::Get(); }
  virtual ~Device() = default;

  virtual const DeviceInfo& Info() const = 0;
  /// A field of a phone system's build version, such as "SDK_INT". Empty on a desktop.
  virtual std::string BuildVersionValue(std::string_view /*field*/) const { return {}; }
  virtual bool IsInternetReachable() const = 0;
  /// Hands an http, https or mailto address to the system.
  virtual void OpenUrl(const std::string& url) = 0;
  /// A light tap of the vibration motor, if there is one.
  virtual void LightImpact() = 0;
};

}  // namespace zen
