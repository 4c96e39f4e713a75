#include "engine/anim/Smear.h"

namespace zen {
namespace {

/// How long a point of an arc stays, in seconds.
constexpr float kLinger = 0.13F;
constexpr int kSegments = 40;
/// How much of the way from the tip to the joint an arc covers where it is widest.
constexpr float kWidth = 0.72F;
/// The soft rim that hides the stair-steps of the outer edge, in art units.
constexpr float kFringe = 4;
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
    Quad body;
    Quad fringe;
    Placements placements;
    for (int i = 0; i <= kSegments; ++i) {
      const float along = static_cast<float>(i) / kSegments;
      const float moment = Lerp(oldest, newest, along);
      skeleton.Place(animation.PoseAt(moment < 0 ? moment + animation.Duration() : moment), placements);
      const Affine& bone = placements[smear.bone];
      const float alpha = std::sqrt(along) * freshness;
      const Vertex edge{bone.Point(*tip), {}, core.WithAlpha(core.a * alpha)};
      const Vertex inner{bone.Point(*tip * (1 - kWidth * along)), {}, glow.WithAlpha(glow.a * alpha / 3)};
      const Vertex outer{bone.Point(*tip + Normalized(*tip) * kFringe), {}, glow.WithAlpha(0)};
      body = {body[3], body[2], edge, inner};
      fringe = {fringe[3], fringe[2], outer, edge};
      if (i == 0) continue;
      painter.DrawQuad(nullptr, toWorld, body);
      painter.DrawQuad(nullptr, toWorld, fringe);
    }
  }
}

}  // namespace zen
