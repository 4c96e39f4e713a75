#pragma once

#include "engine/anim/Outfit.h"
#include "engine/ui/Graphic.h"

namespace zen {

/// A still picture of a puppet, drawn from its own pieces. A head or a bust fills the rectangle and is cut
/// off at its edges; a full figure fits inside it. `color` dims it, and `grey` greys it. In a template:
///
///   Portrait: {skin: Roza, framing: Bust, flip: true}
class Portrait final : public Graphic {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void Draw(const Surface& surface) const override;

  /// An empty name shows nobody, and so does an unknown one, which is logged.
  void SetSkin(std::string_view name);
  const Skin* GetSkin() const { return mSkin.Get(); }

  Framing framing = Framing::Head;
  /// Faces left.
  bool flip = false;

 private:
  void Dress();
  Rect Shown(const Skeleton& skeleton) const;

  Maybe<const Skeleton*> mSkeleton;
  Maybe<const Skin*> mSkin;
  Outfit mOutfit;
  Placements mPlacements;
};

}  // namespace zen
