/*
 * Maps a promotion to its JSON fields and loads its downloaded picture on demand.
 */
#include "services/promo/PromoData.h"

#include "engine/device/VideoDecoder.h"

namespace zen::Quillon::Promo {

void PromoData::Describe(Fields& fields) {
  fields("actionType", actionType)("actionValue", actionValue)("width", width)("height", height);
  fields("videoUrl", videoUrl)("imageUrl", imageUrl)("promoUrl", promoUrl);
}

std::shared_ptr<const Bitmap> PromoData::GetImageTexture(bool cache) {
  // The cached picture comes first; without one and without a local file the result is null.
  if (mCacheTexture || ImageFileDownloaded.empty()) return mCacheTexture;
  std::shared_ptr<const Bitmap> image;
  Log::Guard("Reading the promotion's picture", [&] {
    // The picture is read as the first frame of a video. If the decoder yields no frame, the image
    // stays null.
    std::optional<VideoFrame> frame =
        Service<VideoDecoder>::Get().Open(ImageFileDownloaded, 0, 0)->NextFrame();
    if (frame) image = std::make_shared<Bitmap>(std::move(frame->picture));
  });
  // Caching a null result does no harm, as the next call simply tries again. Without caching, each
  // call decodes the file anew.
  if (cache) mCacheTexture = image;
  return image;
}

}  // namespace zen::Quillon::Promo
