#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

/// Takes its object out of reach of scene loads, and then removes itself.
class DontDestroyOnLoad final : public Behaviour {
 public:
  void Awake() override;
};

// Templates may carry these two as notes for authoring tools. They do nothing in the game.
class CanvasCheckTool final : public Behaviour {};
class VolumeDownInEditor final : public Behaviour {};

}  // namespace zen
