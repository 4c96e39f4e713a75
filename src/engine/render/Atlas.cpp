#include "engine/render/Atlas.h"

#include "engine/core/Service.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace zen {
namespace {

// Pixels that one frame may rasterise, at about 40 ms a million: to sharpen art that can already be shown,
// and to show art for the first time.
constexpr float kRefiningBudget = 80'000;
constexpr float kFirstShowingBudget = 200'000;
/// Reading a document takes about as long as filling this many pixels.
constexpr float kParsingCost = 4'000;

// Lengths of a picture's longer side.
constexpr float kSmallestSide = 8;
constexpr float kStandInSide = 96;
constexpr float kSmoothSide = 160;
constexpr float kLargestSide = 8192;
constexpr float kLargestInScreens = 2.25F;

/// Small art is rasterised finer than the screen, because filtering at odd offsets would blur it.
constexpr float kFineArea = 160 * 160;
constexpr float kFineOversampling = 1.45F;
constexpr float kOversampling = 1.08F;
/// How far art may be enlarged, and shrunk, before it is rasterised anew. Beyond 2, filtering skips pixels.
constexpr float kMaxEnlarging = 1.35F;
constexpr float kMaxShrinking = 2.1F;

constexpr float kGlyphSizesPerDoubling = 3;
constexpr int kLargestGlyph = 400;

float LongerSide(const Sprite& sprite) { return std::max(sprite.Size().x, sprite.Size().y); }

float PixelsOf(const Sprite& sprite, float scale) {
  return sprite.Size().x * sprite.Size().y * scale * scale;
}

PictureStore::Key KeyOf(const Sprite& sprite, bool grey) { return std::uint64_t{sprite.Id()} << 1 | grey; }

PictureStore::Key KeyOf(Typeface face, char32_t character, int size, int outline) {
  const auto field = [](auto value, int shift) { return static_cast<std::uint64_t>(value) << shift; };
  return field(1, 63) | field(face, 56) | field(outline, 44) | field(size, 32) | character;
}

RasterJob JobFor(const Sprite& sprite, float scale, bool grey) {
  const Vec2 size = glm::max(sprite.Size() * scale, Vec2(1));
  return {KeyOf(sprite, grey), scale, grey, sprite.ToSvg(RoundToInt(size.x), RoundToInt(size.y))};
}

/// Sizes come in steps, so that a growing text reuses its letters.
int GlyphSizeFor(float pixelSize) {
  const float oversampling = pixelSize <= 28 ? 1.6F : pixelSize <= 72 ? 1.25F : 1;
  const float steps = std::ceil(std::log2(std::max(pixelSize * oversampling, 8.F)) * kGlyphSizesPerDoubling);
  return RoundToInt(std::min<float>(std::exp2(steps / kGlyphSizesPerDoubling), kLargestGlyph));
}

}  // namespace

Atlas::Atlas(Graphics& graphics)
    : mRasteriser(Service<Rasteriser>::Get()),
      mMaxSide(graphics.MaxTextureSize()),
      mStore(graphics),
      mQueue(mRasteriser) {}

void Atlas::BeginFrame(bool patient) {
  mPatient = patient;
  mPixelsThisFrame = 0;
  mStore.BeginFrame();
  // Uploading is far quicker than rasterising, but one large picture is enough for a frame.
  for (float uploaded = 0; uploaded < kFirstShowingBudget;) {
    const std::optional<RasterJob> job = mQueue.TakeFinished();
    if (!job) break;
    mSprites[job->key].queued = false;
    Keep(*job);
    uploaded += static_cast<float>(job->bitmap.pixels.size());
  }
}

const Picture* Atlas::Get(const Sprite& sprite, float scale, bool grey) {
  const PictureStore::Key key = KeyOf(sprite, grey);
  SpriteState& state = mSprites[key];
  if (state.broken) return nullptr;
  if (!state.smooth && scale * LongerSide(sprite) > 2 * kSmoothSide) state.smooth = LooksSmooth(sprite);

  const Demand demand = DemandFor(sprite, scale, sprite.IsSmooth() || state.smooth.value_or(false));
  Picture* const nearest = Nearest(key, std::sqrt(demand.least * demand.most));
  if (nearest && nearest->scale >= demand.least && nearest->scale <= demand.most) return mStore.Use(nearest);

  const float budget = nearest ? kRefiningBudget : kFirstShowingBudget;
  const bool affordable = mPixelsThisFrame + PixelsOf(sprite, demand.ideal) <= budget;
  const bool tiny = !nearest && demand.ideal * LongerSide(sprite) <= kStandInSide;
  if (mPatient || tiny || (affordable && !state.queued)) return Rasterise(sprite, demand.ideal, grey);

  if (!std::exchange(state.queued, true)) mQueue.Add(JobFor(sprite, demand.ideal, grey));
  return nearest ? mStore.Use(nearest) : Rasterise(sprite, kStandInSide / LongerSide(sprite), grey);
}

Atlas::Demand Atlas::DemandFor(const Sprite& sprite, float scale, bool smooth) const {
  const float side = LongerSide(sprite);
  if (smooth) return {kSmoothSide / side, kSmoothSide / side, kSmoothSide / side};
  const float largest =
      std::min(std::min(kLargestSide, static_cast<float>(mMaxSide)) / side,
               std::sqrt(kLargestInScreens * Screen::Width() * Screen::Height() / PixelsOf(sprite, 1)));
  const float oversampling = PixelsOf(sprite, scale) <= kFineArea ? kFineOversampling : kOversampling;
  const float ideal = std::min(std::max(scale * oversampling, kSmallestSide / side), largest);
  return {ideal, ideal / kMaxEnlarging, std::max(ideal, scale * kMaxShrinking)};
}

Picture* Atlas::Nearest(PictureStore::Key key, float scale) {
  std::list<Picture>& pictures = mStore.At(key);
  const auto nearest = std::ranges::min_element(
      pictures, {}, [scale](const Picture& p) { return std::max(p.scale / scale, scale / p.scale); });
  return nearest == pictures.end() ? nullptr : &*nearest;
}

Picture* Atlas::Rasterise(const Sprite& sprite, float scale, bool grey) {
  RasterJob job = JobFor(sprite, scale, grey);
  job.Run(mRasteriser);
  mPixelsThisFrame += PixelsOf(sprite, scale) + kParsingCost;
  if (job.bitmap.pixels.empty()) Log::Error("The sprite '{}' can't be drawn", sprite.Name());
  return Keep(job);
}

Picture* Atlas::Keep(const RasterJob& job) {
  if (!job.bitmap.pixels.empty()) return &mStore.Add(job.key, job.bitmap, job.scale);
  mSprites[job.key].broken = true;
  return nullptr;
}

bool Atlas::LooksSmooth(const Sprite& sprite) const {
  if (sprite.IsSmooth()) return true;
  RasterJob job = JobFor(sprite, kSmoothSide / LongerSide(sprite), false);
  // Faint detail could hide in so few pixels, so only art that has a gradient and no strokes is tried.
  if (job.document.find("Gradient") == std::string::npos || job.document.find("stroke") != std::string::npos)
    return false;
  job.Run(mRasteriser);
  return job.bitmap.IsSmooth();
}

const Picture* Atlas::GetGlyph(Typeface face, char32_t character, float pixelSize, float outline) {
  const int size = GlyphSizeFor(pixelSize);
  const auto scale = static_cast<float>(size);
  const int grown = outline > 0 ? std::max(1, RoundToInt(Clamp01(outline) * scale)) : 0;
  const PictureStore::Key key = KeyOf(face, character, size, grown);
  if (Picture* known = Nearest(key, scale)) return mStore.Use(known);

  GlyphBitmap glyph = mRasteriser.RenderGlyph(face, character, size, grown);
  if (glyph.bitmap.pixels.empty()) glyph.bitmap = Bitmap::Filled(1, 1);
  Picture& picture = mStore.Add(key, glyph.bitmap, scale);
  const Vec2 extent(glyph.bitmap.width, glyph.bitmap.height);
  const Vec2 bottomLeft{-glyph.pen.x, glyph.pen.y - extent.y};
  picture.glyphBox = {bottomLeft / scale, (bottomLeft + extent) / scale};
  return &picture;
}

}  // namespace zen
