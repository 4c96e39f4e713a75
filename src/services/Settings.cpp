/*
 * Builds the settings from the shipped asset and an optional override file, and publishes them as
 * one shared instance. Load fills a local copy and moves it into Current only when every step has
 * succeeded, so a mistake leaves the earlier settings in force. Describe ties each key in the
 * files to its field.
 */
#include "services/Settings.h"

#include "engine/assets/Assets.h"
#include "engine/device/FileSystem.h"

namespace zen {
namespace {

std::optional<Data> ParseOverrides(const std::filesystem::path& file, std::string& problem) {
  std::optional<Data> data;
  const bool read = Log::Guard("Reading the settings", [&] {
    data = Data::ParseYaml(FileSystem::Current().Read(file), file.string(), problem);
    if (!data) Log::Error("{}", problem);
  });
  if (!read) problem = file.string() + ": it can't be read";
  return data;
}

// Without data it returns false and leaves `problem` as the caller had it.
bool Apply(const std::optional<Data>& data, Settings& settings, std::string& problem) {
  if (!data) return false;
  Reader reader;
  ReadValue(settings, *data, reader);
  for (const Data& setting : data->items) {
    const bool fetchable = setting.text.starts_with("http://") || setting.text.starts_with("https://");
    if (setting.key.ends_with("_url") && !setting.text.empty() && !fetchable) {
      reader.Report(setting, "expected an http or https address");
    }
  }
  if (!reader.problems.empty()) problem = reader.problems.front();
  return reader.LogProblems();
}

}  // namespace

std::string Settings::Load(const std::filesystem::path& overrides) {
  Settings settings;
  std::string problem;
  if (!Apply(Assets::Parse("settings"), settings, problem))
    return problem.empty() ? Assets::ProblemOf("settings") : problem;
  if (!overrides.empty() && !Apply(ParseOverrides(overrides, problem), settings, problem)) return problem;
  Current() = std::move(settings);
  return {};
}

// Built on the first call, so until Load succeeds each setting is empty.
Settings& Settings::Current() {
  static Settings settings;
  return settings;
}

void Settings::Describe(Fields& fields) {
  fields("analytics_url", analyticsUrl)("remote_config_url", remoteConfigUrl);
  fields("country_lookup_url", countryLookupUrl)("store_url", storeUrl)("policy_url", policyUrl);
  fields("terms_url", termsUrl)("fan_page_url", fanPageUrl)("support_mail", supportMail);
  fields("mediation_app_key", mediationAppKey)("attribution_key", attributionKey);
  fields("restrict_languages", restrictLanguages)("restrict_regions", restrictRegions);
  fields("restrict_regions_by_ip", restrictRegionsByIp);
}

}  // namespace zen
