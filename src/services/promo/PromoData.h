#pragma once

#include <memory>
#include <string>

#include "engine/core/Fields.h"

namespace zen {
struct Bitmap;
}

namespace zen::Quillon::Promo {

/// One cross-promotion, as a server describes it.
struct PromoData {
  void Describe(Fields& fields);

  bool operator==(const PromoData& other) const { return actionType == other.actionType; }
  bool IsValid() const { return !promoUrl.empty(); }
  /// Null until the picture has been downloaded.
  std::shared_ptr<const Bitmap> GetImageTexture(bool cache);

  std::string actionType;
  std::string actionValue;
  std::string width;
  std::string height;
  std::string videoUrl;
  std::string imageUrl;
  std::string promoUrl;
  // Local paths, which a server can't set.
  std::string VideoFileDownloaded;
  std::string ImageFileDownloaded;

 private:
  std::shared_ptr<const Bitmap> mCacheTexture;
};

}  // namespace zen::Quillon::Promo
