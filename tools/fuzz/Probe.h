#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace zen {

/// What one driver process did with one script.
struct Outcome {
  enum class End { Exited, Signalled, Silent };

  End end = End::Exited;
  /// The exit status, or the signal.
  int status = 0;
  /// One line of JSON for each command answered.
  std::vector<std::string> replies;
  /// What it wrote to the terminal: the log, and any sanitizer's report.
  std::string log;
  /// The files under the assets folder that it opened, if watched, as paths relative to it.
  std::set<std::string> opened;
};

/// Runs the driver as a process of its own on the given assets and data folder, with the script on its
/// standard input, and kills it if it answers nothing for `patience` seconds.
class Probe {
 public:
  struct Options {
    std::filesystem::path driver;
    double patience = 20;
  };

  explicit Probe(Options options) : mOptions(std::move(options)) {}

  /// `scratch` is a folder for its files. `watchReads` fills `opened`.
  Outcome Run(const std::filesystem::path& assets, const std::filesystem::path& dataFolder,
              const std::string& deviceId, const std::string& script, const std::filesystem::path& scratch,
              bool watchReads) const;

  double Patience() const { return mOptions.patience; }

 private:
  Options mOptions;
};

}  // namespace zen
