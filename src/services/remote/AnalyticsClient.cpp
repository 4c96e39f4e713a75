/*
 * Turns events into JSON, writes them to a local journal and, if an address is set, queues them in
 * an outbox that a background task posts in batches. LogEvent starts a task only when none is at
 * work, and that task goes on until it finds the outbox empty.
 */
#include "services/remote/AnalyticsClient.h"

#include "engine/device/Background.h"
#include "engine/device/HttpClient.h"
#include "services/Settings.h"
#include "services/analytics/EventJournal.h"

namespace zen::Quillon::RemoteService {

/// The events that wait to be posted. One sender at a time empties it, which keeps them in order.
class AnalyticsClient::Outbox {
 public:
  /// True if there is no sender yet, and the caller must start one.
  bool Add(const std::string& event) {
    const std::scoped_lock lock(mMutex);
    // Once the waiting text has reached the limit, new events are dropped. The size is tested
    // before the append, so the last event let in can carry the text past it.
    if (mEvents.size() < kMaxWaitingBytes) mEvents.append(mEvents.empty() ? "" : ",").append(event);
    return !std::exchange(mSending, true);
  }

  void SendAll(const std::string& url, const std::stop_token& stop) {
    for (std::string events = Take(); !events.empty(); events = Take()) {
      const HttpResponse response = Service<HttpClient>::Get().Fetch({url, '[' + events + ']'}, stop);
      if (!response.Ok()) Log::Warning("Analytics events weren't delivered: {}", response.error);
    }
  }

 private:
  static constexpr std::size_t kMaxWaitingBytes = 256 * 1024;

  // The flag falls under the same lock that finds the text empty. An event added just afterwards
  // therefore starts a new sender instead of being left behind.
  std::string Take() {
    const std::scoped_lock lock(mMutex);
    mSending = !mEvents.empty();
    return std::exchange(mEvents, {});
  }

  std::mutex mMutex;
  std::string mEvents;
  bool mSending = false;
};

AnalyticsClient::AnalyticsClient() : mOutbox(std::make_shared<Outbox>()) {}

AnalyticsClient::~AnalyticsClient() = default;

void AnalyticsClient::LogEvent(const std::string& eventName, const EventParams& parameters) {
  if (!mCollecting) return;
  const std::string event = Analytics::EventToJson(eventName, parameters);
  Analytics::WriteToJournal("service", event);
  const std::string& url = Settings::Current().analyticsUrl;
  if (url.empty() || !mOutbox->Add(event)) return;
  // The task shares ownership of the outbox, which may thus outlive the client.
  Background::Spawn([outbox = mOutbox, url](const std::stop_token& stop) { outbox->SendAll(url, stop); });
}

}  // namespace zen::Quillon::RemoteService
