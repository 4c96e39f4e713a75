#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/PictureStore.h"
#include "engine/render/RasterQueue.h"

namespace zen {

class Sprite;

/// Rasterises sprites and letters when they are first shown, at about the size at which they are shown. A
/// frame does only so much of that: the rest is done in the background, while another size stands in.
class Atlas {
 public:
  explicit Atlas(Graphics& graphics);

  /// A patient frame waits for all its pictures.
  void BeginFrame(bool patient);
  /// `scale` is in screen pixels per art unit. Null if there is nothing to draw.
  const Picture* Get(const Sprite& sprite, float scale, bool grey);
  /// `outline` is a fraction of the size.
  const Picture* GetGlyph(Typeface face, char32_t character, float pixelSize, float outline);
  const Picture& White() const { return mStore.White(); }

 private:
  struct SpriteState {
    std::optional<bool> smooth;  // unknown until it is shown large
    bool queued = false;
    bool broken = false;
  };

  /// The scale to rasterise at, and those that look as good.
  struct Demand {
    float ideal;
    float least;
    float most;
  };

  Demand DemandFor(const Sprite& sprite, float scale, bool smooth) const;
  Picture* Nearest(PictureStore::Key key, float scale);
  Picture* Rasterise(const Sprite& sprite, float scale, bool grey);
  Picture* Keep(const RasterJob& job);
  bool LooksSmooth(const Sprite& sprite) const;

  Rasteriser& mRasteriser;
  int mMaxSide;
  PictureStore mStore;
  std::unordered_map<PictureStore::Key, SpriteState> mSprites;
  RasterQueue mQueue;
  bool mPatient = false;
  float mPixelsThisFrame = 0;
};

}  // namespace zen
