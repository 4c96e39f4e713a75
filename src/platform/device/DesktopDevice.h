#pragma once

#include "engine/device/Device.h"

namespace zen {

class DesktopDevice final : public Device {
 public:
  /// Adds the model, system, language and region to `info`.
  explicit DesktopDevice(DeviceInfo info);
  ~DesktopDevice() override;

  const DeviceInfo& Info() const override { return mInfo; }
  /// Always: the rewarded videos are local, and every request has its own time-out.
  bool IsInternetReachable() const override { return true; }
  void OpenUrl(const std::string& url) override;
  void LightImpact() override;

 private:
  struct Rumble;

  DeviceInfo mInfo;
  std::unique_ptr<Rumble> mRumble;
};

}  // namespace zen
