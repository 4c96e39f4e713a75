#pragma once

#include "engine/anim/Skin.h"
#include "engine/render/Painter.h"

namespace zen {

/// A skin fitted to a skeleton: what hangs in each slot. An empty one draws nothing.
class Outfit {
 public:
  Outfit() = default;
  Outfit(const Skeleton& skeleton, const Skin& skin);

  void Clear() { mSprites = {}; }
  /// Hangs a piece of the skin in a slot. False if either is unknown.
  bool Attach(std::string_view slot, std::string_view piece);
  /// The front one of those on that bone, or null.
  const Sprite* SpriteOn(std::size_t bone) const;

  void Draw(Painter& painter, const Affine& toWorld, const Placements& placements, const Paint& paint,
            std::bitset<kMaxSlots> hidden = {}) const;
  Rect Bounds(const Placements& placements) const;

 private:
  std::size_t SlotCount() const { return mSkeleton ? mSkeleton->slots.size() : 0; }
  Affine PlaceSlot(std::size_t slot, const Placements& placements) const;

  const Skeleton* mSkeleton = nullptr;
  const Skin* mSkin = nullptr;
  std::array<const Sprite*, kMaxSlots> mSprites{};
  std::array<Vec2, kMaxSlots> mScales{};
};

}  // namespace zen
