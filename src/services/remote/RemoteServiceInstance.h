#pragma once

#include <functional>

#include "engine/scene/World.h"
#include "services/remote/AnalyticsClient.h"
#include "services/remote/RemoteConfigClient.h"

namespace zen::Quillon::RemoteService {

/// The analytics and remote-configuration service, once it has started.
struct ServiceApp {
  AnalyticsClient analytics;
  RemoteConfigClient config;
};

/// The gate in front of the service. Its check runs on another thread, and all else on the main one.
class RemoteServiceInstance final : public System, public Tracked {
 public:
  static bool HasInstance();
  /// Only once `HasInstance`.
  static ServiceApp& Instance();
  /// Runs the callback now if the service has started, and otherwise, in the order asked, when it does.
  static void ChecAndTryInit(const Tracked* owner, std::function<void()> callback);
  /// Asks for the token that names this installation to the service.
  static Routine CRGetAppToken(std::function<void(std::string)> onToken);

 private:
  enum class DependencyStatus { Available, UnavailableOther };

  void OnChecked(DependencyStatus status);

  std::optional<ServiceApp> sInstance;
  Event<> EventOnInitSuccess;
  bool sIsInitializing = false;
};

}  // namespace zen::Quillon::RemoteService

namespace zen {
using Quillon::RemoteService::RemoteServiceInstance;
}
