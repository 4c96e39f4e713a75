#pragma once

#include <string>

#include "engine/core/Fields.h"

namespace zen {

/// What a skeleton declares for one of its events, whichever animation raises it.
struct EventValues {
  void Describe(Fields& fields) { fields("int", integer)("float", real)("string", text); }

  int integer = 0;
  float real = 0;
  std::string text;
};

struct AnimationEvent {
  std::string name;
  EventValues values;
};

}  // namespace zen
