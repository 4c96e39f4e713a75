/*
 * Lets a monkey play for the given time; if it throws, the command fails.
 */
#include "driver/Driver.h"
#include "driver/Monkey.h"

namespace zen {
namespace {

void Unleash(Driver& driver, Arguments& arguments, Reply& /*reply*/) {
  Monkey(driver).Play(arguments.Seconds());
}

}  // namespace

ZEN_COMMANDS({"monkey", "SECONDS", Unleash});

}  // namespace zen
