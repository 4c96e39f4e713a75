#include "services/Settings.h"

#include "engine/assets/Assets.h"
#include "engine/device/FileSystem.h"

namespace zen {
namespace {

std::optional<Data> ParseOverrides(const std::filesystem::path& file) {
  std::optional<Data> data;
  Log::Guard("Reading the settings", [&] {
    std::string error;
    data = Data::ParseYaml(FileSystem::Current().Read(file), file.string(), error);
    if (!data) Log::Error("{}", error);
  });
  return data;
}

bool Apply(const std::optional<Data>& data, Settings& settings) {
  if (!data) return false;
  Reader reader;
  ReadValue(settings, *data, reader);
  for (const Data& setting : data->items) {
    const bool fetchable = setting.text.starts_with("http://") || setting.text.starts_with("https://");
    if (setting.key.ends_with("_url") && !setting.text.empty() && !fetchable) {
      reader.Report(setting, "expected an http or https address");
    }
  }
  return reader.LogProblems();
}

}  // namespace

bool Settings::Load(const std::filesystem::path& overrides) {
  Settings settings;
  if (!Apply(Assets::Parse("settings"), settings)) return false;
  if (!overrides.empty() && !Apply(ParseOverrides(overrides), settings)) return false;
  Current() = std::move(settings);
  return true;
}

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
