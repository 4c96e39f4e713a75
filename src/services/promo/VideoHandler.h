#pragma once

#include "engine/core/Ref.h"
#include "framework/Action.h"
#include "services/promo/PromoData.h"

namespace zen {
class AudioSource;
class BitmapImage;
class VideoPlayer;
}  // namespace zen

namespace zen::Quillon::Promo {

/// Plays a promotion's downloaded video in an image on the canvas.
class VideoHandler final : public Tracked {
 public:
  /// Without a `renderTexture` it makes one of the size that the promotion gives, or else of the video's own.
  VideoHandler(BitmapImage& videoHolder, PromoData promoData, Action endCallback,
               std::shared_ptr<Bitmap> renderTexture = nullptr);

  void SetVolume(float volume) const;
  bool HasImage() const { return !mData.ImageFileDownloaded.empty(); }
  void ShowImage(bool cache);
  /// Starts as soon as the video is prepared.
  void PlayVideo(bool loop) const;
  bool IsPlaying() const;
  void Close(bool freePlayer, bool freeAudio, bool freeRenderTexture);

 private:
  PromoData mData;
  Ref<BitmapImage> mHolder;
  Ref<VideoPlayer> mPlayer;
  Ref<AudioSource> mAudio;
  std::shared_ptr<Bitmap> mTexture;
};

}  // namespace zen::Quillon::Promo
