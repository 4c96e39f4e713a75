/*
 * Checks that a debug line reaches the listener but not stderr, while an info line reaches both.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"

namespace zen {
namespace {

TEST(LogTest, DebugLinesReachOnlyTheListener) {
  std::string heard;
  Log::Listener previous = Log::SetListener([&heard](Log::Level, std::string_view line) { heard += line; });
  const int errors = Log::ErrorCount();
  testing::internal::CaptureStderr();
  Log::Debug("portal at ({}, {})", 1, 2);
  Log::Info("shown");
  const std::string terminal = testing::internal::GetCapturedStderr();
  // The listener holds a reference to the local string, so it must be replaced before the test
  // returns.
  Log::SetListener(std::move(previous));
  EXPECT_EQ(terminal, "shown\n");
  EXPECT_EQ(heard, "portal at (1, 2)\nshown\n");
  EXPECT_EQ(Log::ErrorCount(), errors);
}

}  // namespace
}  // namespace zen
