#pragma once

#include <string>

#include "engine/core/Fields.h"

namespace zen {

/// One entry of a timed list of animations.
struct SequenceAnimData {
  void Describe(Fields& fields) {
    fields("DelayTime", DelayTime)("AnimName", AnimName)("PlayTime", PlayTime);
  }

  float DelayTime = 0;
  std::string AnimName;
  float PlayTime = 1;
};

}  // namespace zen
