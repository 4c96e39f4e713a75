#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Keys.h"
#include "engine/anim/Pose.h"

namespace zen {

/// One movement of a skeleton. AnimationReader.h explains how it is written.
struct Animation {
  struct Cue {
    float time = 0;
    AnimationEvent event;
  };
  /// The arc that a bone leaves in the air between two moments.
  struct Smear {
    std::size_t bone = 0;
    float from = 0;
    float to = 0;
  };

  float Duration() const { return keys.EndTime(); }
  Pose PoseAt(float time) const {
    const auto span = keys.SpanAt(time);
    return Pose::Between(span.from, span.to, span.progress);
  }

  std::string name;
  /// How long the pose before it takes to give way.
  float fade = 0.08F;
  Keys<Pose> keys;
  std::vector<Cue> cues;  // in order of time
  std::vector<Smear> smears;
};

}  // namespace zen
