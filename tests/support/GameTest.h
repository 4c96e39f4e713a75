#pragma once

#include <optional>
#include <sstream>

#include "driver/Driver.h"
#include "support/Process.h"
#include "support/WorldTest.h"

namespace zen {

/// The real game on a data folder of its own. Singletons last as long as the process, so a test boots it
/// once; CTest gives each test a process.
class GameTest : public testing::Test {
 protected:
  GameTest() {
    options.session.device.dataFolder = folder.Path() / "data";
    options.session.assets = Assets::Root();
  }

  /// Starts the game with `options`, if it isn't running yet.
  Driver& Game() {
    static bool booted = false;
    if (mDriver) return *mDriver;
    if (std::exchange(booted, true))
      throw std::logic_error("one game per process: use ctest or --gtest_filter");
    return mDriver.emplace(options);
  }

  /// Runs commands, one a line, each of which must succeed. Returns the last reply.
  Reply Play(const std::string& script) {
    Reply reply = Reply::Success();
    std::istringstream lines(script);
    for (std::string line; reply.Ok() && std::getline(lines, line);) {
      if (Arguments(line).Left() > 0) reply = Game().Run(line);
      EXPECT_TRUE(reply.Ok()) << line << " -> " << reply.ToJson();
    }
    return reply;
  }

  /// For restarts: plays a whole earlier launch, on the same data folder, in a process of its own. Call it
  /// before anything here starts the game.
  void EarlierLaunch(const std::function<void()>& play) {
    ASSERT_FALSE(mDriver) << "the game is already running in this process";
    EXPECT_TRUE(RunInChildProcess([&] {
      play();
      mDriver.reset();
      EXPECT_EQ(errors.Take(), "");
    })) << "the earlier launch failed";
  }

  ErrorTrap errors;
  TemporaryFolder folder;
  DriverOptions options;

 private:
  std::optional<Driver> mDriver;
};

}  // namespace zen
