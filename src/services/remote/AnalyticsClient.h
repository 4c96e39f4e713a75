#pragma once

#include <memory>
#include <string>

#include "services/analytics/EventParams.h"

namespace zen::Quillon::RemoteService {

/// The analytics half of the remote service. Events go to the "service" journal, and with an
/// `analytics_url` they are also posted there in order, as JSON arrays. A batch that fails isn't sent again.
class AnalyticsClient {
 public:
  static constexpr const char* kLoginEvent = "login";

  AnalyticsClient();
  ~AnalyticsClient();

  /// Kept for a provider that wants one. It also keys the save file, so ours never sends it anywhere.
  void SetUserId(std::string id) { mUserId = std::move(id); }
  const std::string& UserId() const { return mUserId; }
  void SetCollectionEnabled(bool enabled) { mCollecting = enabled; }
  void LogEvent(const std::string& eventName, const EventParams& parameters);

 private:
  class Outbox;

  std::string mUserId;
  bool mCollecting = false;
  std::shared_ptr<Outbox> mOutbox;
};

}  // namespace zen::Quillon::RemoteService

namespace zen {
using Quillon::RemoteService::AnalyticsClient;
}
