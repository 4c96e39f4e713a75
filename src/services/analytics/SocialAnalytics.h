#pragma once

#include "services/analytics/IAnalytic.h"

namespace zen::Quillon::Analytics {

/// A social network's app events. No network is attached, so they go to the "social" journal.
class SocialAnalytics final : public IAnalytic {
 public:
  /// Stamped on every later event.
  static void SetExperimentId(std::string id) { sExperimentId = std::move(id); }

  void Init(const std::vector<std::string>& args) override;
  void TrackEvent(const std::string& eventName, EventParams& parameters) override;
  void ApplicationOnPause(bool paused) override;

 private:
  static inline std::string sExperimentId;
};

}  // namespace zen::Quillon::Analytics
