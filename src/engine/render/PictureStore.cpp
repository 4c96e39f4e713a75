#include "engine/render/PictureStore.h"

#include <utility>

#include "engine/render/Screen.h"

namespace zen {
namespace {

constexpr int kFirstPageSide = 2048;
constexpr int kLargestPageSide = 4096;
/// The page holds at least this many screens' worth of pixels.
constexpr float kScreensOnPage = 4;
/// What the large pictures together may take, unless one frame needs more.
constexpr float kScreensAlone = 3;
/// Less the padding.
constexpr int kLargestSharedSide = ShelfPacker::kRackWidth - 2;
/// The page grows when one frame needs more than this share of it, and some of that finds no room.
constexpr float kCrowdedShare = 0.6F;
/// In frames. Dropping in bulk frees whole shelves. What the last frame used, this one is about to use.
constexpr std::array kDropAges{3600, 600, 60, 2};
constexpr int kRetryPause = 60;

float ScreenPixels() { return Screen::Width() * Screen::Height(); }

bool IsSmall(const PixelRect& rect) { return std::max(rect.width, rect.height) <= kLargestSharedSide; }

}  // namespace

PictureStore::PictureStore(Graphics& graphics) : mGraphics(graphics) {
  NewPage(kFirstPageSide, kFirstPageSide);
}

template <class Test>
void PictureStore::Drop(const Test& test) {
  for (auto& [key, pictures] : mPictures) {
    pictures.remove_if([&](const Picture& picture) {
      if (!test(picture)) return false;
      if (picture.ownTexture) mPixelsAlone -= picture.place.Area();
      if (!picture.ownTexture) mPacker.Free(picture.place);
      return true;
    });
  }
}

template <class Enough>
bool PictureStore::MakeRoom(bool alone, const Enough& enough) {
  for (const int age : kDropAges) {
    if (enough()) return true;
    Drop([&](const Picture& p) { return (p.ownTexture != nullptr) == alone && mFrame - p.lastUsed >= age; });
  }
  return enough();
}

void PictureStore::BeginFrame() {
  if (IsPageTooSmall() && mPageRect.height < std::min(kLargestPageSide, mGraphics.MaxTextureSize())) {
    const bool square = mPageRect.width == mPageRect.height;
    NewPage(square ? 2 * mPageRect.width : mPageRect.width, mPageRect.width);
  }
  ++mFrame;
  if (!mOverflowFrame || mFrame - *mOverflowFrame < kDropAges.back()) return;
  // The page may have been full of a screen that has since closed, so what didn't fit has one more try.
  if (*mOverflowFrame - mRetryFrame >= kRetryPause) {
    Drop([](const Picture& picture) { return picture.ownTexture && IsSmall(picture.place); });
    mRetryFrame = mFrame;
  }
  mOverflowFrame.reset();
}

bool PictureStore::IsPageTooSmall() const {
  const auto pagePixels = static_cast<float>(mPageRect.Area());
  if (pagePixels < kScreensOnPage * ScreenPixels()) return true;
  if (!mOverflowFrame) return false;
  int needed = 0;
  for (const auto& [key, pictures] : mPictures) {
    for (const Picture& picture : pictures) {
      if (picture.lastUsed == mFrame && IsSmall(picture.place)) needed += picture.place.Area();
    }
  }
  return static_cast<float>(needed) > kCrowdedShare * pagePixels;
}

void PictureStore::NewPage(int width, int height) {
  Drop([](const Picture& picture) { return !picture.ownTexture || IsSmall(picture.place); });
  mOverflowFrame.reset();
  mPage.reset();
  mPage = mGraphics.CreateTexture(width, height);
  mPageRect = {0, 0, width, height};
  mPacker = ShelfPacker(width, height);
  PutOnPage(mWhite, Bitmap::Filled(2, 2, {255, 255, 255, 255}));
}

Picture& PictureStore::Add(Key key, const Bitmap& bitmap, float scale) {
  Picture picture{.scale = scale, .place = {0, 0, bitmap.width, bitmap.height}, .lastUsed = mFrame};
  if (!IsSmall(picture.place) || !PutOnPage(picture, bitmap)) PutAlone(picture, bitmap);
  return At(key).emplace_back(std::move(picture));
}

const Picture* PictureStore::Use(Picture* picture) const {
  if (picture) picture->lastUsed = mFrame;
  return picture;
}

bool PictureStore::PutOnPage(Picture& picture, const Bitmap& bitmap) {
  const Bitmap padded = bitmap.Padded();
  std::optional<PixelRect> place;
  if (!MakeRoom(false, [&] { return (place = mPacker.Allocate(padded.width, padded.height)).has_value(); })) {
    if (!mOverflowFrame) mOverflowFrame = mFrame;
    return false;
  }
  mPage->Upload(place->x, place->y, padded);
  const Vec2 page(mPageRect.width, mPageRect.height);
  const Vec2 topLeft(place->x + 1, place->y + 1);
  picture.uv = {(topLeft + Vec2(0, bitmap.height)) / page, (topLeft + Vec2(bitmap.width, 0)) / page};
  picture.texture = mPage.get();
  picture.place = *place;
  return true;
}

void PictureStore::PutAlone(Picture& picture, const Bitmap& bitmap) {
  MakeRoom(true, [&] {
    return static_cast<float>(mPixelsAlone + picture.place.Area()) <= kScreensAlone * ScreenPixels();
  });
  picture.ownTexture = mGraphics.CreateTexture(bitmap.width, bitmap.height);
  picture.ownTexture->Upload(0, 0, bitmap);
  picture.texture = picture.ownTexture.get();
  picture.uv = {{0, 1}, {1, 0}};
  picture.patches = FindPatches(bitmap);
  mPixelsAlone += picture.place.Area();
}

}  // namespace zen
