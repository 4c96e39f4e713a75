/*
 * Dresses a skeleton in a skin: keeps a sprite and a scale for each slot, then draws or measures
 * them from the bones' placements. The constructor attaches the skeleton's usual pieces, and
 * Attach can swap them later. Slots are drawn in the skeleton's order. The skeleton and the skin
 * are held by pointer and must outlive the outfit.
 */
#include "engine/anim/Outfit.h"

namespace zen {

Outfit::Outfit(const Skeleton& skeleton, const Skin& skin) : mSkeleton(&skeleton), mSkin(&skin) {
  for (std::size_t i = 0; i < SlotCount(); ++i) {
    const Skeleton::Slot& slot = skeleton.slots[i];
    Attach(slot.name, slot.piece);
    // The scale is looked up by the slot's bone, so slots on one bone share it.
    const auto scale = skin.scale.find(slot.boneName);
    mScales[i] = scale == skin.scale.end() ? Vec2{1, 1} : scale->second;
  }
  for (const auto& [piece, sprite] : skin.pieces) {
    if (std::ranges::count(skeleton.slots, piece, &Skeleton::Slot::piece) == 0) {
      Log::Error("skins/{}.yaml: no slot takes the piece '{}'", skin.name, piece);
    }
  }
}

bool Outfit::Attach(std::string_view slot, std::string_view piece) {
  if (!mSkin) return false;
  const std::optional<std::size_t> index = mSkeleton->FindSlot(slot);
  const auto found = mSkin->pieces.find(piece);
  // A failed call leaves the slot's sprite as it was.
  if (!index || found == mSkin->pieces.end()) return false;
  mSprites[*index] = found->second;
  return true;
}

const Sprite* Outfit::SpriteOn(std::size_t bone) const {
  // Counts down to find the sprite drawn last on the bone. The test comes before the decrement, so
  // the unsigned index stops at 0: three slots give 2, 1, 0.
  for (std::size_t i = SlotCount(); i-- > 0;) {
    if (mSprites[i] && mSkeleton->slots[i].bone == bone) return mSprites[i];
  }
  return nullptr;
}

Affine Outfit::PlaceSlot(std::size_t slot, const Placements& placements) const {
  // The scale is on the right, so it acts along the bone's own axes and leaves the placement
  // itself untouched.
  return placements[mSkeleton->slots[slot].bone] * Affine::From({}, 0, mScales[slot]);
}

void Outfit::Draw(Painter& painter, const Affine& toWorld, const Placements& placements, const Paint& paint,
                  std::bitset<kMaxSlots> hidden) const {
  for (std::size_t i = 0; i < SlotCount(); ++i) {
    if (!mSprites[i] || hidden[i]) continue;
    const Affine placed = toWorld * PlaceSlot(i, placements);
    // A portrait shows few of the pieces, and the others then never need pixels.
    if (!painter.CanSee(placed.Bounds(mSprites[i]->Extent()))) continue;
    painter.Draw(*mSprites[i], placed, {paint.color * mSkeleton->slots[i].tint, paint.blend, paint.grey});
  }
}

Rect Outfit::Bounds(const Placements& placements) const {
  std::optional<Rect> bounds;
  for (std::size_t i = 0; i < SlotCount(); ++i) {
    if (!mSprites[i]) continue;
    const Rect piece = PlaceSlot(i, placements).Bounds(mSprites[i]->Extent());
    // The first piece starts the bounds, as a union with an empty Rect could pull in the origin.
    // Slots hidden while drawing count here too.
    bounds = bounds ? bounds->Union(piece) : piece;
  }
  return bounds.value_or(Rect{});
}

}  // namespace zen
