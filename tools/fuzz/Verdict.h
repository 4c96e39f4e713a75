#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace zen {

struct Leg;
struct Outcome;

/// How a run went, the worst first. A run is refused when the game left out what it couldn't use, named it in
/// an error, and the player could still go on; that is how damaged content should end. Half built is a
/// behaviour that failed as it was made and went on regardless: a screen that stayed open, or one that failed
/// again later, where it should have been closed or switched off.
enum class Verdict { Crash, Hang, Launch, Stuck, HalfBuilt, Unnamed, Refused, Fine };

/// Such as "crash"; "unnamed" is an error that names no file.
std::string_view NameOf(Verdict verdict);

struct Finding {
  Verdict verdict = Verdict::Fine;
  std::string leg;
  /// The crash site, the command that got no answer or failed, or the first error.
  std::string detail;
  /// For a launch failure: the terminal named the damaged file, and the exit status said it failed.
  bool told = false;
  /// For a stuck run: how many commands it took to get there.
  std::size_t commands = 0;
  /// For a stuck run: what failed was the random play at the end of the leg, which longer play may clear.
  bool atTheEnd = false;
};

/// The first `count` commands of a script.
std::string FirstCommands(const std::string& script, std::size_t count);

/// Sorts what a leg of the tour did with a damaged file.
class Judge {
 public:
  /// Learns the names of the files under `assets`.
  explicit Judge(const std::filesystem::path& assets);

  /// `damaged` is relative to the assets folder, or empty for the undamaged assets.
  Finding operator()(const Outcome& outcome, const Leg& leg, const std::string& damaged) const;

  /// Where a stuck run stood, played again and followed by random play (`check`): refused if the game had
  /// said what it couldn't use and the player could go on, else still stuck, or whatever worse the random
  /// play found. Stuck at the end of the leg only, with a way on found after all, the leg is judged without
  /// it.
  Finding Recheck(Finding stuck, const Outcome& check, const Leg& leg, const std::string& damaged) const;

  /// Names a file with its extension, or a resource by its path.
  bool NamesAFile(std::string_view line) const;

 private:
  std::set<std::string, std::less<>> mResources;
};

}  // namespace zen
