#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace zen::Quillon {

/// On the boot scene: loads the main scene, unless the settings restrict this device's language, region or
/// country. A check that can't be made passes.
class QuillonPlayerFilter final : public Behaviour {
 public:
  void Awake() override;
  void Start() override;

 private:
  Routine CRCheckThread();

  std::vector<std::string> RestrictLanguages;
  std::vector<std::string> RestrictRegions;
  std::vector<std::string> RestrictRegionsByIP;
  std::string IPSite;
};

}  // namespace zen::Quillon
