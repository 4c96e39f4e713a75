/*
 * Asks a list of time servers for the time in three number formats and checks the offset that
 * comes out. Each list holds two failing servers before a good one, so every run also covers
 * moving on to the next.
 */
#include "framework/TimeServer.h"

#include "ServicesTest.h"

namespace zen {
namespace {

using TimeServerTest = ServicesTest;

TEST_F(TimeServerTest, ARequestReportsEachFailureAndNeverMovesTheGamesClock) {
  LoopbackServer server;
  BootVeteran();
  Play("until MainMenu");
  // The start of 2000, in each format.
  const DateTime served = std::chrono::sys_days(std::chrono::year(2000) / 1 / 1);
  // Second counts from 1970. The other two count steps of 100 ns, Tick from the year 1 and
  // FileTime from 1601.
  const std::pair<std::string, std::int64_t> formats[] = {
      {"Second", 946684800}, {"Tick", 630822816000000000}, {"FileTime", 125911584000000000}};

  for (const auto& [format, count] : formats) {
    Json servers;
    // The first server fails by its status, the second by a number too large to accept, and the
    // third answers properly.
    for (const LoopbackServer::Answer& answer : std::vector<LoopbackServer::Answer>{
             {"", 500}, {R"({"now":9000000000000000000})"}, {Json{{"now", count}}.dump()}}) {
      // The number of servers so far makes each path unique, since the test server keeps one
      // answer per path.
      const std::string url = server.Serve(fmt::format("/{}{}", format, servers.size()), answer);
      servers.push_back({{"ServerURL", url}, {"TimeField", "now"}, {"SecondTypeFormat", format}});
    }
    Assets::AddFile(format + ".yaml", Json{{"TimeServer", {{"mServerInfo", servers}}}}.dump());
    TimeServer& clock = *Instantiate(*Assets::Template<TimeServer>(format));
    clock.StartRoutine(clock.CRRequestTime());

    ASSERT_TRUE(Game().RunUntil([&] { return clock.OffsetTime().has_value(); }, 5)) << format;
    EXPECT_NEAR(*clock.OffsetTime(), Utility::SecondsUntil(served), 1) << format;
    // The offset is only stored: the game's clock still shows the device's time, not the year
    // 2000.
    EXPECT_EQ(clock.CurrentDateTime(), Utility::GetCurrentTime());
  }
  for (const char* failure : {R"(TIMESERVER_FAIL {"server":"0"})", R"(TIMESERVER_FAIL {"server":"1"})"}) {
    // Servers 0 and 1 fail once for each of the three formats.
    EXPECT_EQ(std::ranges::count(Events(), failure), 3);
  }
}

}  // namespace
}  // namespace zen
