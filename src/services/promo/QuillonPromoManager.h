#pragma once

#include <filesystem>
#include <optional>

#include "framework/Singleton.h"
#include "services/promo/VideoHandler.h"

namespace zen {
class HttpTransfer;
}

namespace zen::Quillon::Promo {

/// Downloads the media of one cross-promotion into the data folder, and plays them. The game itself never
/// hands it one.
class QuillonPromoManager : public SingletonMono<QuillonPromoManager> {
 public:
  static inline Event<> EventOnDataChanged;
  static inline Event<> EventOnDataDownloaded;

  void Describe(Fields& fields) override;

  virtual bool IsDownloading() const { return IsTaskRunning(mDownload); }
  virtual bool IsSafeToDownload() const { return true; }
  virtual bool IsSafeToShow() const { return true; }
  virtual bool IsDataReady() const;
  /// False if that is the promotion held already, or none at all.
  virtual bool OnReceivePromoData(const std::string& json);

  /// Null without a promotion.
  std::unique_ptr<VideoHandler> PlayVideo(BitmapImage& videoHolder, Action endCallback) const;
  void PlayVideoFullscreen(Action callback, float safeStateWaitTime);

  std::optional<PromoData> Data;
  float ErrorWaitTime = 3;

 private:
  using Path = std::filesystem::path;

  Routine CRDownload();
  Routine CRFetch(std::string url, Path target);
  Routine SimpleCRPlayPromo(Action callback, float safeStateWaitTime);

  TaskId mDownload{};
  std::shared_ptr<HttpTransfer> mRequest;
};

}  // namespace zen::Quillon::Promo
