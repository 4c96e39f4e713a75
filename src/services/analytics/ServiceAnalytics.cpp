/*
 * Forwards events to the remote analytics client, after converting their values to the types it
 * accepts. Init asks RemoteServiceInstance to run a callback that identifies the user and logs the
 * login. TrackEvent works independently of that callback and checks only whether an instance
 * exists.
 */
#include "services/analytics/ServiceAnalytics.h"

#include "framework/Utility.h"
#include "services/remote/RemoteServiceInstance.h"

namespace zen::Quillon::Analytics {
namespace {

/// The service knows only text, 64-bit integers and doubles.
EventValue ToServiceType(const EventValue& value) {
  // An int of 5 becomes a 64-bit 5 and a float becomes a double, both without loss. A 16-bit 3
  // becomes the text "3"; the remaining alternatives, no value included, pass unchanged.
  if (const int* number = std::get_if<int>(&value)) return std::int64_t{*number};
  if (const float* number = std::get_if<float>(&value)) return double{*number};
  return std::holds_alternative<std::int16_t>(value) ? ToText(value) : value;
}

}  // namespace

void ServiceAnalytics::Init(const std::vector<std::string>& /*args*/) {
  mUDID = Utility::GetUDID();
  RemoteServiceInstance::ChecAndTryInit(this, [this] {
    AnalyticsClient& analytics = RemoteServiceInstance::Instance().analytics;
    // The user id is set before the login event is logged, so that the event is sent with the user
    // already known.
    analytics.SetUserId(mUDID);
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent(AnalyticsClient::kLoginEvent, {});
    InitSuccess = true;
  });
}

void ServiceAnalytics::TrackEvent(const std::string& eventName, EventParams& parameters) {
  if (!RemoteServiceInstance::HasInstance()) return;
  // Converts into a separate container, because the parameters are shared with the other
  // back-ends, which should still find the original types.
  EventParams typed;
  for (const auto& [key, value] : parameters) typed.Set(key, ToServiceType(value));
  RemoteServiceInstance::Instance().analytics.LogEvent(eventName, typed);
}

}  // namespace zen::Quillon::Analytics
