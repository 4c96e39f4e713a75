#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace zen {

/// An empty folder that is removed with this.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return mPath; }

 private:
  std::filesystem::path mPath;
};

/// Runs part of a test in a copy of this process. True if it ended with no failure.
bool RunInChildProcess(const std::function<void()>& part);

struct ProgramResult {
  int status = -1;
  std::string output;
  std::string log;
};

/// Runs a shell command in an empty folder, with the programs of this build on the path.
ProgramResult RunProgram(const std::string& command, const std::string& input = {});

}  // namespace zen
