#include "engine/anim/Smear.h"

namespace zen {
namespace {

/// How long a point of an arc stays, in seconds.
constexpr float kLinger = 0.13F;
constexpr int kSegments = 14;
/// How much of the way from the tip to the joint an arc covers where it is widest.
constexpr float kWidth = 0.72F;
/// A fist or a foot sticks out beyond the wrist or ankle.
constexpr float kBeyondJoint = 1.65F;

/// A limb ends past its next joint, and a weapon where its picture does.
std::optional<Vec2> TipOf(std::size_t bone, const Skeleton& skeleton, const Outfit& outfit) {
  const Sprite* const sprite = outfit.SpriteOn(bone);
  if (!sprite) return std::nullopt;
  const auto child = std::ranges::find(skeleton.bones, std::optional(bone), &Skeleton::Bone::parent);
  return child == skeleton.bones.end() ? Vec2{sprite->Extent().max.x, 0} : child->setup.at * kBeyondJoint;
}

}  // namespace

void DrawSmears(Painter& painter, const Affine& toWorld, const Skeleton& skeleton, const Outfit& outfit,
                const Animation& animation, float time, Color core, Color glow) {
  for (const Animation::Smear& smear : animation.smears) {
    const float oldest = std::max(smear.from, time - kLinger);
    const float newest = std::min(smear.to, time);
    const std::optional<Vec2> tip = oldest < newest ? TipOf(smear.bone, skeleton, outfit) : std::nullopt;
    if (!tip) continue;

    const float freshness = Clamp01(1.6F * (1 - (time - newest) / kLinger));
    Quad quad;
    Placements placements;
    for (int i = 0; i <= kSegments; ++i) {
      const float along = static_cast<float>(i) / kSegments;
      skeleton.Place(animation.PoseAt(Lerp(oldest, newest, along)), placements);
      const Affine& bone = placements[smear.bone];
      const float alpha = std::sqrt(along) * freshness;
      quad = {quad[3], quad[2], Vertex{bone.Point(*tip), {}, core.WithAlpha(core.a * alpha)},
              Vertex{bone.Point(*tip * (1 - kWidth * along)), {}, glow.WithAlpha(glow.a * alpha * 0.35F)}};
      if (i > 0) painter.DrawQuad(nullptr, toWorld, quad);
    }
  }
}

}  // namespace zen
