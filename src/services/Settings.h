#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace zen {

/// What assets/settings.yaml holds, and explains.
struct Settings {
  /// Reads the shipped settings, then those of `overrides` unless that is empty. On a mistake it logs
  /// where, changes nothing and returns the first problem, which names the file and the line; otherwise
  /// nothing.
  [[nodiscard]] static std::string Load(const std::filesystem::path& overrides = {});
  static Settings& Current();

  void Describe(Fields& fields);

  std::string analyticsUrl;
  std::string remoteConfigUrl;
  std::string countryLookupUrl;
  std::string storeUrl;
  std::string policyUrl;
  std::string termsUrl;
  std::string fanPageUrl;
  std::string supportMail;
  std::string mediationAppKey;
  std::string attributionKey;
  std::vector<std::string> restrictLanguages;
  std::vector<std::string> restrictRegions;
  std::vector<std::string> restrictRegionsByIp;
};

}  // namespace zen
