/*
 * Lets engine tests step a world in fixed frames, while a listener turns any logged error that
 * nobody took into a test failure.
 */
#include "support/WorldTest.h"

namespace zen {

ErrorTrap::ErrorTrap() {
  mPrevious = Log::SetListener([this](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) mErrors += line;
  });
}

ErrorTrap::~ErrorTrap() {
  // Restored first, so that later log lines don't reach this dying object.
  Log::SetListener(std::move(mPrevious));
  EXPECT_EQ(mErrors, "") << "errors were logged";
}

std::string ErrorTrap::Take() { return std::exchange(mErrors, {}); }

void WorldTest::Frames(int count) {
  for (int i = 0; i < count; ++i) world.Step(kFrame);
}

Object& WorldTest::Spawn(const std::string& yaml) {
  const std::string path = fmt::format("Test{}", ++mSpawned);
  Assets::AddFile(path + ".yaml", yaml);
  const Ref<Object> source = Assets::Template(path);
  return *Instantiate(*source);
}

}  // namespace zen
