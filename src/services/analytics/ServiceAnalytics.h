#pragma once

#include "engine/core/Ref.h"
#include "services/analytics/IAnalytic.h"

namespace zen::Quillon::Analytics {

/// The analytics service's back-end. It drops what is tracked before the service is ready.
class ServiceAnalytics final : public IAnalytic, public Tracked {
 public:
  void Init(const std::vector<std::string>& args) override;
  void TrackEvent(const std::string& eventName, EventParams& parameters) override;

 private:
  std::string mUDID;
};

}  // namespace zen::Quillon::Analytics
