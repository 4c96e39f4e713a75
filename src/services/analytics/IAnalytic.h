#pragma once

#include <string>
#include <vector>

#include "services/analytics/EventParams.h"

namespace zen::Quillon::Analytics {

/// A back-end of the tracking hub.
class IAnalytic {
 public:
  virtual ~IAnalytic() = default;

  virtual void Init(const std::vector<std::string>& args) = 0;
  /// May add parameters, which the back-ends after this one then see too.
  virtual void TrackEvent(const std::string& eventName, EventParams& parameters) = 0;
  virtual void ApplicationOnPause(bool /*paused*/) {}

  void TrackEvent(const std::string& eventName) {
    EventParams none;
    TrackEvent(eventName, none);
  }

  bool InitSuccess = false;
};

}  // namespace zen::Quillon::Analytics
