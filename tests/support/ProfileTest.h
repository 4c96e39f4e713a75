#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/config/ConfigDataManager.h"
#include "support/GameTest.h"
#include "support/SaveCodec.h"

namespace zen {

/// The real game, started from a save that the test supplies.
class ProfileTest : public GameTest {
 protected:
  using Json = SaveCodec::Json;

  ProfileTest() { options.session.device.deviceId = SaveCodec::kDeviceId; }

  /// The record of a player who is past the tutorials, with some members changed.
  static std::string Veteran(const Json& changes = Json::object()) {
    Json record{{"LastSelectFighters", {1}},
                {"FightTutorialStep", 1},
                {"UITutorialStep", 3},
                {"doneFightTutorial", true},
                {"MatchCount", 5}};
    record.update(changes);
    return record.dump();
  }

  /// Runs until the save is loaded, which is half a second before the main menu opens.
  void Boot() {
    const auto loaded = [] {
      return ConfigDataManager::IsInstanceValid() && ConfigDataManager::I()->InitDone();
    };
    ASSERT_TRUE(Game().RunUntil(loaded, 5));
  }
  void BootVeteran(const Json& changes = Json::object()) {
    SaveCodec::WriteFile(SavePath(), SaveCodec::Encode({{"SaveGameData", Veteran(changes)}}));
    Boot();
  }

  std::filesystem::path DataFolder() const { return options.session.device.dataFolder; }
  std::filesystem::path SavePath() const { return DataFolder() / SaveCodec::kFileName; }
  /// One record of the save file as it is on the disk now.
  Json Stored(const std::string& key = "SaveGameData") const {
    for (const auto& [name, text] : SaveCodec::Decode(SaveCodec::ReadFile(SavePath()))) {
      if (name == key) return Json::parse(text);
    }
    return {};
  }

  /// An analytics journal, as "name {params}" each.
  std::vector<std::string> Events(const std::string& journal = "service") {
    Game().Frame();
    std::vector<std::string> events;
    std::ifstream lines(DataFolder() / "analytics" / (journal + ".jsonl"));
    for (std::string line; std::getline(lines, line);) {
      const Json event = Json::parse(line);
      events.push_back(event["event"].get<std::string>() + ' ' + event["params"].dump());
    }
    return events;
  }

  GameData& profile = *GameData::I();
};

}  // namespace zen
