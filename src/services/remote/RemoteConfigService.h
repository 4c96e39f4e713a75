#pragma once

#include "engine/scene/Behaviour.h"
#include "services/remote/RemoteConfigClient.h"

namespace zen::Quillon::RemoteService {

/// Fetches the remote configuration at start and on resume, at most once in twelve hours.
class RemoteConfigService : public Behaviour {
 public:
  void Start() override;
  void OnApplicationPause(bool paused) override;

 protected:
  static RemoteConfigClient& Config();

  virtual void SetupDefaultConfig();
  /// Applies the values that the framework itself uses.
  virtual void UpdateGameParams();

 private:
  void Init();
  void Fetch();
  void OnFetched(RemoteConfigClient::FetchResult result);

  bool mInited = false;
  bool mIsLoading = false;
  bool mLoadSuccess = false;
  double mLastLoadTime = -999999999.0;
};

/// The place for push messages, which the game doesn't take.
class RemoteMessaging final : public Behaviour {};

}  // namespace zen::Quillon::RemoteService
