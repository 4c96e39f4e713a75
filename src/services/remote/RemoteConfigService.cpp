/*
 * Decides when the remote configuration is fetched and what happens to the answer. Start waits for
 * the remote service, then Init sets the defaults and makes the first fetch; later ones come from
 * resuming the application. A fetch that succeeds activates its values and applies them through
 * UpdateGameParams, which a derived class can extend.
 */
#include "services/remote/RemoteConfigService.h"

#include "framework/Utility.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/SocialAnalytics.h"
#include "services/analytics/TrackingManager.h"
#include "services/remote/RemoteServiceInstance.h"

namespace zen::Quillon::RemoteService {
namespace {

constexpr double kFetchInterval = 12 * 3600;
constexpr double kErrorDelay = 300;

}  // namespace

ZEN_REGISTER(RemoteMessaging);

RemoteConfigClient& RemoteConfigService::Config() { return RemoteServiceInstance::Instance().config; }

void RemoteConfigService::Start() {
  RemoteServiceInstance::ChecAndTryInit(this, [this] { Init(); });
}

void RemoteConfigService::OnApplicationPause(bool paused) {
  if (!paused) Fetch();
}

void RemoteConfigService::Init() {
  SetupDefaultConfig();
  mInited = true;
  Fetch();
}

void RemoteConfigService::SetupDefaultConfig() { Config().SetDefaults({}); }

void RemoteConfigService::Fetch() {
  // A resume can come before Init or during a fetch, and both are turned away here. The starting
  // time lies far in the past, so the first fetch passes. After a success at second 1000 the next
  // may run from second 44200.
  if (!mInited || mIsLoading || mLastLoadTime + kFetchInterval > Utility::GetCurrentTimeSecond()) return;
  mIsLoading = true;
  RemoteConfigClient::Fetch(this,
                            [this](RemoteConfigClient::FetchResult result) { OnFetched(std::move(result)); });
}

void RemoteConfigService::OnFetched(RemoteConfigClient::FetchResult result) {
  using enum RemoteConfigClient::FetchStatus;
  const double now = Utility::GetCurrentTimeSecond();
  mIsLoading = false;
  if (result.status == Success) {
    // UpdateGameParams reads the active values, so they must be in place before it runs.
    Config().Activate(std::move(result.values));
    mLoadSuccess = true;
    mLastLoadTime = now;
    return UpdateGameParams();
  }
  // An invalid answer leaves the time as it was, so it doesn't hold back the next resume.
  if (result.status != Invalid) {
    mLastLoadTime = now + (result.status == Throttled ? result.throttleSeconds : kErrorDelay);
  }
  if (result.status != Pending) {
    TrackingManager::I()->TrackEvent("REMOTE_CONFIG_FAIL", "reason", std::string(EnumName(result.status)));
  }
}

void RemoteConfigService::UpdateGameParams() {
  // These are remote-only reads: a key that the server leaves out changes nothing.
  const std::optional<bool> interstitials = Config().RemoteBool("ads_interstitial_for_reward");
  if (interstitials && AdsManager::IsInstanceValid())
    AdsManager::I()->SetUseInterstitialForReward(*interstitials);
  if (const auto rules = Config().RemoteText("af_custom_event_v2"))
    TrackingManager::I()->UpdateCustomRuleData(*rules);
  if (const auto id = Config().RemoteText("service_experiment_id"); id && !id->empty()) {
    Analytics::SocialAnalytics::SetExperimentId(*id);
  }
}

}  // namespace zen::Quillon::RemoteService
