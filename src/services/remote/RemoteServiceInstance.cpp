/*
 * Holds the single service object and creates it on demand. The first ChecAndTryInit has another
 * thread check that an HTTP client and a file system are present, and OnChecked then creates the
 * service and runs the waiting callbacks.
 */
#include "services/remote/RemoteServiceInstance.h"

#include "engine/device/FileSystem.h"
#include "engine/device/HttpClient.h"
#include "services/OffThread.h"

namespace zen::Quillon::RemoteService {

bool RemoteServiceInstance::HasInstance() {
  return World::Get<RemoteServiceInstance>().sInstance.has_value();
}

ServiceApp& RemoteServiceInstance::Instance() {
  // Throws while the service hasn't started.
  return World::Get<RemoteServiceInstance>().sInstance.value();
}

void RemoteServiceInstance::ChecAndTryInit(const Tracked* owner, std::function<void()> callback) {
  RemoteServiceInstance& gate = World::Get<RemoteServiceInstance>();
  if (gate.sInstance) return callback();
  gate.EventOnInitSuccess.Subscribe(owner, std::move(callback));
  // A caller that comes during a check only joins the queue.
  if (std::exchange(gate.sIsInitializing, true)) return;
  OffThread<DependencyStatus>(
      &gate,
      [](const std::stop_token&) {
        const bool available = Service<HttpClient>::Find() && Service<FileSystem>::Find();
        return available ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
      },
      [&gate](DependencyStatus status) { gate.OnChecked(status); });
}

void RemoteServiceInstance::OnChecked(DependencyStatus status) {
  if (status == DependencyStatus::Available) {
    // The callbacks may use Instance, so the service must exist before they run. Clearing the
    // event afterwards lets each run just once.
    sInstance.emplace();
    EventOnInitSuccess.Raise();
    EventOnInitSuccess.Clear();
  } else {
    // The callbacks stay subscribed, and a later call can start a new check.
    Log::Error("Could not resolve the remote service's dependencies: {}", EnumName(status));
  }
  sIsInitializing = false;
}

Routine RemoteServiceInstance::CRGetAppToken(std::function<void(std::string)> onToken) {
  co_await WaitUntil(HasInstance);
  onToken(fmt::format("{:08x}", static_cast<unsigned>(HashName(Instance().analytics.UserId()))));
}

}  // namespace zen::Quillon::RemoteService
