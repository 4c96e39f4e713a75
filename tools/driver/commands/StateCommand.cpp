#include "driver/Driver.h"
#include "engine/ui/CanvasQuery.h"

namespace zen {
namespace {

void State(Driver& driver, Arguments& /*arguments*/, Reply& reply) {
  reply.Add("time", std::round(Time::UnscaledNow() * 1000) / 1000);
  reply.Add("errors", Log::ErrorCount());
  reply.Add("objects", driver.GetWorld().ObjectCount());
  reply.Add("screens", Driver::Screens());
  reply.Add("texts", CanvasQuery::Texts());
  // WIRE(FightCommands): replace Data{} with a std::optional of the fight's record (multiplier, p1, p2)
  reply.Add("fight", Data{});
  reply.Add("quit", driver.GetWorld().IsQuitRequested());
}

}  // namespace

ZEN_COMMANDS({"state", "", State});

}  // namespace zen
