/*
 * Answers one command with a snapshot of the running game, read as it stands without asking the
 * driver for another frame.
 */
#include "driver/Driver.h"
#include "driver/FightState.h"
#include "engine/ui/CanvasQuery.h"

namespace zen {
namespace {

void State(Driver& driver, Arguments& /*arguments*/, Reply& reply) {
  // Rounded to whole milliseconds: 12.34567 is reported as 12.346.
  reply.Add("time", std::round(Time::UnscaledNow() * 1000) / 1000);
  reply.Add("errors", Log::ErrorCount());
  reply.Add("objects", driver.GetWorld().ObjectCount());
  reply.Add("screens", Driver::Screens());
  reply.Add("texts", CanvasQuery::Texts());
  reply.Add("fight", FightState::Current());
  reply.Add("quit", driver.GetWorld().IsQuitRequested());
}

}  // namespace

ZEN_COMMANDS({"state", "", State});

}  // namespace zen
