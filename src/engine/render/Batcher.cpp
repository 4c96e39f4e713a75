/*
 * Cuts polygons to the current clips, fans them into one list of triangles and replays that list
 * as draw calls when the frame ends. Add cuts each polygon by every clip edge, splits it into
 * patches if its picture has its own texture, and hands the pieces to Emit, which extends the last
 * batch or starts another. The polygon being worked on lives in shared buffers, so one step's
 * result is the next one's input. BeginFrame must come first, as it lays down the clip that the
 * others build on.
 */
#include "engine/render/Batcher.h"

#include <utility>

#include "engine/render/Screen.h"

namespace zen {
namespace {

constexpr std::size_t kEdgesPerClip = 4;

Pixel ToPixel(Color color) {
  const auto byte = [](float channel) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Vertex Between(const Vertex& from, const Vertex& to, float t) {
  return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
}

Rect UvBounds(std::span<const Vertex> polygon) {
  Rect bounds{polygon.front().uv, polygon.front().uv};
  for (const Vertex& vertex : polygon) bounds = bounds.Union({vertex.uv, vertex.uv});
  return bounds;
}

}  // namespace

void Batcher::BeginFrame(Color background) {
  mBackground = ToPixel(background.WithAlpha(1));
  mBatches.clear();
  mTriangles.clear();
  mEdges.clear();
  mClipBounds.clear();
  // The whole screen is the lowest clip. PopClip never removes it, so CanSee can count on there
  // being one.
  PushClip({}, {{}, Screen::Size()});
}

int Batcher::EndFrame() {
  mGraphics.Clear(mBackground);
  // Batches hold only vertex counts, so their triangles are taken from the front of the list in
  // the order they were added.
  std::span<const ScreenVertex> rest = mTriangles;
  for (const Batch& batch : mBatches) {
    mGraphics.Draw(batch.texture, batch.opaque, rest.first(batch.vertexCount));
    rest = rest.subspan(batch.vertexCount);
  }
  // Batches point to these textures, so they can go only after the last draw.
  mPassingTextures.clear();
  return static_cast<int>(mBatches.size());
}

void Batcher::PushClip(const Affine& toScreen, const Rect& area) {
  // A mirroring transform reverses the order of the corners; this sign turns the normals inward
  // again.
  const float inward = Sign(Cross(toScreen.x, toScreen.y));
  const Quad corners = QuadOf(area);
  for (std::size_t i = 0; i < kEdgesPerClip; ++i) {
    const Vec2 from = toScreen.Point(corners[i].position);
    const Vec2 to = toScreen.Point(corners[(i + 1) % kEdgesPerClip].position);
    mEdges.push_back({Perpendicular(to - from) * inward, from});
  }
  const Rect bounds = toScreen.Bounds(area);
  // Bounds are the running intersection, a quick and generous test for CanSee. The edges do the
  // exact cutting, also for turned clips.
  mClipBounds.push_back(mClipBounds.empty() ? bounds : bounds.Intersection(mClipBounds.back()));
}

void Batcher::PopClip() {
  if (mClipBounds.size() <= 1) return;
  mClipBounds.pop_back();
  mEdges.resize(mEdges.size() - kEdgesPerClip);
}

bool Batcher::CanSee(const Rect& screenBounds) const {
  const Vec2 shared = screenBounds.Intersection(mClipBounds.back()).Size();
  return IsFinite(screenBounds.Size()) && shared.x > 0 && shared.y > 0;
}

void Batcher::Add(const Picture* picture, std::span<const Vertex> vertices, std::size_t corners) {
  const bool solidPaint = std::ranges::all_of(vertices, [](const Vertex& v) { return v.color.a >= 1; });
  const auto forEachPolygon = [&](const auto& draw) {
    // `corners` must be positive, as it is the loop's step. An incomplete last polygon is ignored:
    // 10 vertices of 4 corners give two quads.
    for (std::size_t first = 0; first + corners <= vertices.size(); first += corners) {
      const auto polygon = vertices.subspan(first, corners);
      mPolygon.assign(polygon.begin(), polygon.end());
      for (const Edge& edge : mEdges) Cut(edge, &Vertex::position);
      if (!mPolygon.empty()) draw();
    }
  };
  if (!picture || !picture->ownTexture) return forEachPolygon([&] { Emit(picture, !picture && solidPaint); });
  // Patches don't overlap, so the opaque ones can all go first, in one draw call.
  for (const bool opaque : {true, false}) forEachPolygon([&] { AddPatches(*picture, opaque, solidPaint); });
}

void Batcher::AddOnce(const Bitmap& bitmap, std::span<const Vertex> polygon) {
  const auto& texture = mPassingTextures.emplace_back(mGraphics.CreateTexture(bitmap.width, bitmap.height));
  texture->Upload(0, 0, bitmap);
  // The vertical ends are swapped because bitmap rows run downward, while positions here run
  // upward.
  const Picture picture{.texture = texture.get(), .uv = {{0, 1}, {1, 0}}};
  Add(&picture, polygon, polygon.size());
}

void Batcher::AddPatches(const Picture& picture, bool opaque, bool solidPaint) {
  // Each patch is cut from a fresh copy of the whole, since Cut and Emit work on `mPolygon`.
  mWhole.swap(mPolygon);
  const Rect shown = UvBounds(mWhole);
  for (const auto& [area, solid] : picture.patches) {
    // The two passes choose opposite patches, so none is drawn twice. With translucent paint, all
    // wait for the second.
    if ((solid && solidPaint) != opaque || !area.Overlaps(shown)) continue;
    mPolygon = mWhole;
    for (const Edge& edge :
         {Edge{{1, 0}, area.min}, {{0, 1}, area.min}, {{-1, 0}, area.max}, {{0, -1}, area.max}})
      Cut(edge, &Vertex::uv);
    Emit(&picture, opaque);
  }
}

void Batcher::Cut(const Edge& edge, Vec2 Vertex::*coordinate) {
  const auto depth = [&](const Vertex& vertex) { return Dot(vertex.*coordinate - edge.point, edge.normal); };
  // This also returns for an empty polygon, which has no last vertex to start from below.
  if (std::ranges::all_of(mPolygon, [&](const Vertex& vertex) { return depth(vertex) >= 0; })) return;
  mUncut.swap(mPolygon);
  mPolygon.clear();
  // Starting from the last vertex includes the side that closes the polygon.
  const Vertex* previous = &mUncut.back();
  for (const Vertex& vertex : mUncut) {
    const bool inside = depth(vertex) >= 0;
    if (inside != (depth(*previous) >= 0)) {
      // Always from the inner end, so that neighbours which share this side cut it at the same point.
      const Vertex& inner = inside ? vertex : *previous;
      const Vertex& outer = inside ? *previous : vertex;
      // With depths of 3 inside and -1 outside, the cut lies at 3 / (3 + 1) = 0.75 of the way
      // outward. The divisor is positive, as the outer depth is below zero.
      mPolygon.push_back(Between(inner, outer, depth(inner) / (depth(inner) - depth(outer))));
    }
    if (inside) mPolygon.push_back(vertex);
    previous = &vertex;
  }
}

void Batcher::Emit(const Picture* picture, bool opaque) {
  if (mPolygon.size() < 3) return;
  Texture* const texture = picture ? picture->texture : nullptr;
  // Only the last batch may grow; joining an earlier one would change what is painted over what.
  if (mBatches.empty() || mBatches.back().texture != texture || mBatches.back().opaque != opaque)
    mBatches.push_back({texture, opaque});
  // A quad cut to five corners gives three triangles, so nine vertices.
  mBatches.back().vertexCount += 3 * (mPolygon.size() - 2);

  const auto convert = [picture](const Vertex& vertex) {
    return ScreenVertex{{vertex.position.x, Screen::Height() - vertex.position.y},
                        picture ? picture->uv.At(glm::clamp(vertex.uv, 0.F, 1.F)) : Vec2{},
                        ToPixel(vertex.color)};
  };
  const ScreenVertex first = convert(mPolygon[0]);
  ScreenVertex previous = convert(mPolygon[1]);
  for (std::size_t i = 2; i < mPolygon.size(); ++i) {
    const ScreenVertex next = convert(mPolygon[i]);
    mTriangles.insert(mTriangles.end(), {first, std::exchange(previous, next), next});
  }
}

}  // namespace zen
