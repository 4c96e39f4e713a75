#pragma once

#include <string>
#include <string_view>

#include "framework/Singleton.h"

namespace zen {

/// Where the camera asks for full-screen effects by name. The game ships none, so asking shows nothing.
class ScreenEffectCollection final : public ManualSingletonMono<ScreenEffectCollection> {
 public:
  void Awake() override;

  void ActiveAnFx(std::string_view /*name*/) {}
  void DeactiveAllFx() {}
  void FlipFx() {}
  void ResetScale() { Self().SetScale(originalScale); }

 private:
  Vec2 originalScale{1, 1};
};

/// One full-screen effect, known by the name of its object.
class EffectScreen final : public Behaviour {
 public:
  void Awake() override { name = Self().name; }

  std::string name;
};

class TimeController final : public Behaviour {};

}  // namespace zen
