#pragma once

#include <vector>

#include "engine/device/Device.h"

namespace zen {

/// A device that only takes note of what it is asked to do.
class HeadlessDevice final : public Device {
 public:
  explicit HeadlessDevice(DeviceInfo deviceInfo) : info(std::move(deviceInfo)) {}

  const DeviceInfo& Info() const override { return info; }
  bool IsInternetReachable() const override { return reachable; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void LightImpact() override { ++impacts; }

  DeviceInfo info;
  bool reachable = true;
  std::vector<std::string> openedUrls;
  int impacts = 0;
};

}  // namespace zen
