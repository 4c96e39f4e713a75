#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace zen {

class SkeletonAnimation;

/// A live puppet on a menu.
class OnScreenAnimation final : public Behaviour {
 public:
  void Describe(Fields& fields) override;

  /// Shows at once, in the middle of whatever plays.
  void SetSkin(std::string_view skin);

 private:
  Ref<SkeletonAnimation> animation;
};

}  // namespace zen
