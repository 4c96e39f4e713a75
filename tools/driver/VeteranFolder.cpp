/*
 * Writes a ready-made profile into a temporary folder. The destructor deletes the folder, so this
 * object must outlive a driver started with its options.
 */
#include "driver/VeteranFolder.h"

#include "framework/save/SaveGameManager.h"

namespace zen {
namespace {

constexpr const char* kProfile = R"({"LastSelectFighters": [1], "FightTutorialStep": 1, "UITutorialStep": 3,
  "doneFightTutorial": true, "MatchCount": 5, "StoryModeProgress": 2, "SoftCurrency": 2500, "HardCurrency": 240})";

}  // namespace

VeteranFolder::VeteranFolder() {
  options.session.device = {.dataFolder = MakeTemporaryFolder(), .deviceId = "veteran"};
  // Ends with the constructor, before a driver can open the folder.
  const DeviceServices device(options.session.device);
  Quillon::SaveFile(SaveGameManager::MANDATORY_SAVE_NAME)
      .Save({{"SaveGameData", kProfile}}, /*hasBackup=*/false);
}

VeteranFolder::~VeteranFolder() {
  // With an error code remove_all doesn't throw for file errors.
  std::error_code ignored;
  std::filesystem::remove_all(options.session.device.dataFolder, ignored);
}

}  // namespace zen
