/*
 * Writes each event as JSON to a journal, together with an activation entry at start and at each
 * return to the foreground. TrackEvent stamps the experiment id before writing.
 */
#include "services/analytics/SocialAnalytics.h"

#include "services/analytics/EventJournal.h"

namespace zen::Quillon::Analytics {
namespace {

void LogAppEvent(const std::string& eventName, const EventParams& parameters) {
  WriteToJournal("social", EventToJson(eventName, parameters));
}

void LogActivation() { LogAppEvent("activate_app", {}); }

}  // namespace

void SocialAnalytics::Init(const std::vector<std::string>& /*args*/) {
  LogActivation();
  InitSuccess = true;
}

void SocialAnalytics::TrackEvent(const std::string& eventName, EventParams& parameters) {
  // Set on the shared parameters, so back-ends called after this one receive the id too.
  // Activations bypass this step and carry no id.
  if (!sExperimentId.empty()) parameters.Set("experiment_id", sExperimentId);
  LogAppEvent(eventName, parameters);
}

void SocialAnalytics::ApplicationOnPause(bool paused) {
  // A resume that comes before Init logs nothing, since Init writes the first activation itself.
  if (!paused && InitSuccess) LogActivation();
}

}  // namespace zen::Quillon::Analytics
