#include "driver/Driver.h"
#include "services/ads/HouseAds.h"

namespace zen {
namespace {

constexpr double kBootSeconds = 5;

void Ads(Driver& driver, Arguments& arguments, Reply& /*reply*/) {
  std::string outcome = arguments.OneOf({"complete", "skip", "fail", "none"});
  outcome[0] = static_cast<char>(std::toupper(outcome[0]));
  const auto provider = [&driver] { return driver.GetWorld().Find<HouseAds>(); };
  if (!driver.RunUntil(provider, kBootSeconds)) throw CommandError("the main scene isn't loaded");
  provider()->SetOutcome(ParseEnum<HouseAds::Outcome>(outcome).value());
  // The provider reports from another thread; the game has heard by the end of the second frame.
  driver.Frame();
  driver.Frame();
}

}  // namespace

ZEN_COMMANDS({"ads", "complete|skip|fail|none", Ads});

}  // namespace zen
