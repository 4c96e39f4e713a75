/*
 * Places the marker at the followed fighter's root height plus an offset, taking x from the "head"
 * bone when there is one, and hides once the fighter is gone.
 */
#include "battle/hud/CharacterIndicator.h"

#include "framework/Extensions.h"

namespace zen {

ZEN_REGISTER(CharacterIndicator);

void CharacterIndicator::Follow(Object& character) {
  mFollowCharacter = &character;
  mFollowBone = FindDeepChild(character, "head");
  SetActive(true);
}

void CharacterIndicator::LateUpdate() {
  if (!mFollowCharacter) return SetActive(false);
  const Vec2 root = mFollowCharacter->Position();
  SetPosition(Vec2{mFollowBone ? mFollowBone->Position().x : root.x, root.y} + offset);
}

}  // namespace zen
