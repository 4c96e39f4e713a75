#pragma once

#include <limits>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/render/Graphics.h"
#include "engine/render/Patch.h"
#include "engine/render/ShelfPacker.h"

namespace zen {

/// The pixels of a sprite or a letter at one size, ready to be drawn until the frame ends.
struct Picture {
  Texture* texture = nullptr;
  Rect uv;          // `min` is the picture's bottom left
  float scale = 0;  // pixels per art unit
  Rect glyphBox;    // around a letter's pen, in fractions of the font size
  /// Of a picture with a texture to itself, only these are drawn.
  std::vector<Patch> patches;

  std::unique_ptr<Texture> ownTexture;
  PixelRect place;
  std::int64_t lastUsed = 0;
};

/// Where pictures are kept. Small ones share one page, so that most of a frame is a single draw call; large
/// ones have a texture each. Both are held to a budget by dropping what has gone unused the longest.
class PictureStore {
 public:
  using Key = std::uint64_t;

  explicit PictureStore(Graphics& graphics);

  void BeginFrame();
  /// All the sizes kept under that key.
  std::list<Picture>& At(Key key) { return mPictures[key]; }
  Picture& Add(Key key, const Bitmap& bitmap, float scale);
  /// Keeps it from being dropped during this frame.
  const Picture* Use(Picture* picture) const;
  /// On the shared page, so that plain colour needs no draw call of its own.
  const Picture& White() const { return mWhite; }

 private:
  bool IsPageTooSmall() const;
  void NewPage(int width, int height);
  bool PutOnPage(Picture& picture, const Bitmap& bitmap);
  void PutAlone(Picture& picture, const Bitmap& bitmap);
  /// Drops ever more recently used pictures of one kind, until `enough` holds; says whether it does.
  template <class Enough>
  bool MakeRoom(bool alone, const Enough& enough);
  template <class Test>
  void Drop(const Test& test);

  Graphics& mGraphics;
  std::unordered_map<Key, std::list<Picture>> mPictures;
  std::unique_ptr<Texture> mPage;
  PixelRect mPageRect;
  ShelfPacker mPacker{0, 0};
  Picture mWhite;
  /// When a small picture first found no room on the page, and when such pictures last had another try.
  std::optional<std::int64_t> mOverflowFrame;
  std::int64_t mRetryFrame = std::numeric_limits<int>::min();
  std::int64_t mPixelsAlone = 0;
  std::int64_t mFrame = 0;
};

}  // namespace zen
