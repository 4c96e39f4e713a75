/*
 * Turns events into JSON and appends lines to journal files. `WriteToJournal` settles the path on
 * the calling thread and posts the rest as a background task, in which `Append` makes the folder,
 * moves a full file aside and writes. A failed write loses its line but never reaches the caller.
 */
#include "services/analytics/EventJournal.h"

#include "engine/device/Background.h"
#include "engine/device/Device.h"
#include "engine/device/FileSystem.h"

namespace zen::Quillon::Analytics {
namespace {

constexpr std::uintmax_t kMaxJournalBytes = 512 * 1024;

void Append(const std::filesystem::path& file, const std::string& line) {
  FileSystem& files = FileSystem::Current();
  files.MakeFolder(file.parent_path());
  // The new line is counted before it is written: 524,200 bytes plus a line of 100 would pass the
  // limit of 524,288, so that line starts a new file.
  if (files.Size(file) + line.size() > kMaxJournalBytes) {
    // `replace_extension` changes the path it is called on, hence the copy.
    files.Rename(file, std::filesystem::path(file).replace_extension(".old.jsonl"));
  }
  files.Append(file, line);
}

}  // namespace

std::string EventToJson(const std::string& eventName, const EventParams& parameters) {
  Data event;
  event.Set("event", WriteValue(eventName));
  Data& params = event.Set("params", Data::Of(Data::Kind::Map));
  for (const auto& [key, value] : parameters) {
    std::visit(
        [&params, &key = key]<class T>(const T& held) {
          if constexpr (!std::is_same_v<T, std::monostate>) params.Set(key, WriteValue(held));
        },
        value);
  }
  return event.ToJson();
}

void WriteToJournal(const std::string& name, std::string line) {
  const std::filesystem::path file = Device::Current().Info().dataFolder / "analytics" / (name + ".jsonl");
  Background::Post([file, line = std::move(line) + '\n'](const std::stop_token&) {
    // A full disk is reported once, not for every event.
    static bool failing = false;
    try {
      Append(file, line);
      failing = false;
    } catch (const std::exception& failure) {
      // One flag serves all journals, and the next write that succeeds allows a new warning.
      if (!std::exchange(failing, true)) Log::Warning("Analytics events are being lost: {}", failure.what());
    }
  });
}

}  // namespace zen::Quillon::Analytics
