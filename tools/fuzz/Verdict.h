#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace zen {

struct Leg;
struct Outcome;

/// How a run went, the worst first.
enum class Verdict { Crash, Hang, Launch, Stuck, Unnamed, Fine };

/// Such as "crash"; "unnamed" is an error that names no file.
std::string_view NameOf(Verdict verdict);

struct Finding {
  Verdict verdict = Verdict::Fine;
  std::string leg;
  /// The crash site, the command that got no answer or failed, or the first error.
  std::string detail;
  /// For a launch failure: the terminal named the damaged file and the exit status said so. For a stuck run:
  /// the game's message was open, so the player was told and has a way on, though the tour hasn't.
  bool told = false;
};

/// Sorts what a leg of the tour did with a damaged file.
class Judge {
 public:
  /// Learns the names of the files under `assets`.
  explicit Judge(const std::filesystem::path& assets);

  /// `damaged` is relative to the assets folder, or empty for the undamaged assets.
  Finding operator()(const Outcome& outcome, const Leg& leg, const std::string& damaged) const;

  /// Names a file with its extension, or a resource by its path.
  bool NamesAFile(std::string_view line) const;

 private:
  std::set<std::string, std::less<>> mResources;
};

}  // namespace zen
