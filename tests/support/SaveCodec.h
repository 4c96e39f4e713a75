#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

/// The save format, written a second time and sharing no code with the game, so that each checks the other.
namespace SaveCodec {

using Json = nlohmann::ordered_json;
/// Keys and record texts.
using Records = std::vector<std::pair<std::string, std::string>>;

inline const std::string kFileName = "xtrldcznnwizcdkextccvgykmuf";
inline const std::string kDeviceId = "d\xC3\xA9vice-7";

inline std::string Xor(std::string bytes, const std::string& key = kDeviceId) {
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
  return bytes;
}

inline std::string Encode(const Records& records, const std::string& key = kDeviceId) {
  Json file{{"_keys", Json::array()}, {"_values", Json::array()}};
  for (const auto& [name, text] : records) {
    file["_keys"].push_back(name);
    file["_values"].push_back(text);
  }
  return Xor(file.dump(), key);
}

inline Records Decode(const std::string& bytes) {
  const Json file = Json::parse(Xor(bytes));
  Records records;
  for (std::size_t i = 0; i < file.at("_keys").size(); ++i)
    records.emplace_back(file["_keys"][i], file.at("_values").at(i));
  return records;
}

inline std::string ReadFile(const std::filesystem::path& file) {
  return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

/// The contents of the files that the game has put aside in that folder.
inline std::vector<std::string> KeptFiles(const std::filesystem::path& folder) {
  std::vector<std::string> kept;
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
    if (file.extension().string().starts_with(".damaged")) kept.push_back(ReadFile(file));
  }
  return kept;
}

}  // namespace SaveCodec
