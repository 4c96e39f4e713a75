/*
 * Decides at boot whether the game may start on this device and, if so, checks and loads the main
 * scene. Awake copies the restrictions out of the current settings, so those must be loaded by
 * then. Start runs a routine that tests the language, the region and last the country, which needs
 * a network request. A match logs a refusal and ends the routine, so the main scene is never
 * loaded. Otherwise the routine looks in the scene's template for the components the launch
 * depends on before it loads the scene.
 */
#include "services/QuillonPlayerFilter.h"

#include "battle/tutorial/TutorialManager.h"
#include "boot/GameManager.h"
#include "data/GlobalInfo.h"
#include "engine/assets/Assets.h"
#include "engine/core/Text.h"
#include "engine/device/Device.h"
#include "engine/scene/World.h"
#include "framework/MainThreadDispatcher.h"
#include "services/HttpTransfer.h"
#include "services/Settings.h"
#include "services/ads/GameAds.h"
#include "services/analytics/GameTracking.h"

namespace zen::Quillon {
namespace {

// The launch waits for the lookup, so this limits the delay that a slow reply can add.
constexpr std::chrono::seconds kLookupTimeout{3};

// Finds an entry anywhere in the text, so "us" matches "en-US" but also "AUS". Only the text is
// lowered here, so the entries have to be in lower case to match. An empty list or an empty text
// matches nothing.
bool ContainsAny(std::string_view text, const std::vector<std::string>& entries) {
  const std::string lower = ToLower(text);
  return std::ranges::any_of(entries, [&lower](const std::string& entry) {
    // An empty entry would be found in every text and so restrict everyone.
    return !entry.empty() && lower.find(entry) != std::string::npos;
  });
}

/// Empty if the reply doesn't say.
std::string CountryOf(const HttpResponse& response) {
  std::string error = response.error;
  const auto reply = response.Ok() ? Data::ParseJson(response.body, "the reply", error) : std::nullopt;
  if (!reply) Log::Warning("The country lookup failed: {}", error);
  const Data* const country = reply ? reply->Find("country_code") : nullptr;
  return country ? country->text : std::string();
}

/// What the launch goes on through once the main scene is loaded, which would otherwise wait for ever; empty
/// if it has all of it.
std::string_view LaunchGap(Object& main) {
  if (!main.GetInChildren<GameManager>(Search::All))
    return "no object has a GameManager, which opens the menus";
  if (!main.GetInChildren<GameTracking>(Search::All))
    return "no object has a GameTracking, whose record the saved game holds";
  if (!main.GetInChildren<GameAds>(Search::All))
    return "no object has a GameAds, through which a watched video pays";
  // Nothing else runs what the ads and the network hand back, so a video's reward would never come.
  if (!main.GetInChildren<MainThreadDispatcher>(Search::All))
    return "no object has a MainThreadDispatcher, which hands the ads' answers to the game";
  return {};
}

// The value is cut to 20 characters, since a country comes from a remote reply and could be of any
// length.
void LogRefusal(std::string_view what, std::string_view value, std::string_view setting) {
  Log::Warning("The game won't start: the {} '{:.20}' is restricted by the setting {}", what, value, setting);
}

}  // namespace

ZEN_REGISTER(QuillonPlayerFilter);

void QuillonPlayerFilter::Awake() {
  const Settings& settings = Settings::Current();
  RestrictLanguages = settings.restrictLanguages;
  RestrictRegions = settings.restrictRegions;
  RestrictRegionsByIP = settings.restrictRegionsByIp;
  IPSite = settings.countryLookupUrl;
}

void QuillonPlayerFilter::Start() { StartRoutine(CRCheckThread()); }

Routine QuillonPlayerFilter::CRCheckThread() {
  const DeviceInfo& device = Device::Current().Info();
  // Unlike a region, a language has to equal an entry in full, upper and lower case included.
  if (std::ranges::count(RestrictLanguages, device.language) > 0) {
    co_return LogRefusal("language", device.language, "restrict_languages");
  }
  if (ContainsAny(device.region, RestrictRegions))
    co_return LogRefusal("region", device.region, "restrict_regions");

  if (!RestrictRegionsByIP.empty() && !IPSite.empty() && Device::Current().IsInternetReachable()) {
    const HttpTransfer lookup({.url = IPSite, .timeout = kLookupTimeout});
    while (!lookup.IsDone()) co_await NextFrame();
    // A failed lookup gives an empty country, which matches no entry, so the player is let in.
    const std::string country = CountryOf(lookup.Response());
    if (ContainsAny(country, RestrictRegionsByIP))
      co_return LogRefusal("country", country, "restrict_regions_by_ip");
  }
  const std::string main = fmt::format("scenes/{}", GlobalInfo::MainSceneName);
  // Taken before the template is requested, so that the tutorial check below can tell whether an
  // error was logged since.
  const int errors = Log::ErrorCount();
  Object* const scene = Assets::Template(main);
  const std::string_view gap = scene ? LaunchGap(*scene) : std::string_view();
  // A gap is reported by passing no scene along with the reason. The code below uses the scene
  // unchecked, so it relies on Require to refuse a null one.
  if (!(gap.empty() ? Assets::Require(main, scene) : Assets::Require(main, nullptr, gap))) co_return;
  // The game goes on without the tutorials. One left out as the scene was built has been named already.
  if (!scene->GetInChildren<TutorialManager>(Search::All) && Log::ErrorCount() == errors)
    Log::Error("{}.yaml: no object has a TutorialManager, so the tutorials are skipped", main);
  World::Current().LoadScene(GlobalInfo::MainSceneName);
}

}  // namespace zen::Quillon
