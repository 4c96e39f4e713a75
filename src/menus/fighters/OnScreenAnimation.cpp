/*
 * Passes a skin to a skeleton animation and resets the pose afterwards, so the reset applies to
 * the new skin.
 */
#include "menus/fighters/OnScreenAnimation.h"

#include "engine/anim/SkeletonAnimation.h"

namespace zen {

ZEN_REGISTER(OnScreenAnimation);

void OnScreenAnimation::Describe(Fields& fields) { fields("animation", animation); }

void OnScreenAnimation::SetSkin(std::string_view skin) {
  animation->SetSkin(skin);
  animation->ResetPose();
}

}  // namespace zen
