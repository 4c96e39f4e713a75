/*
 * Ties a video player and an audio source to one image, which shows either the video's texture or
 * a still picture. The constructor finds or adds both components on the image's object, starts
 * preparing the file and puts the texture into the image. PlayVideo then leaves the waiting to a
 * routine on the manager, and Close cuts all ties, so that later calls have nothing to act on.
 */
#include "services/promo/VideoHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Text.h"
#include "engine/device/VideoPlayer.h"
#include "engine/ui/BitmapImage.h"
#include "services/promo/QuillonPromoManager.h"

namespace zen::Quillon::Promo {
namespace {

constexpr int kMaxSide = 4096;

// A side that doesn't parse counts as 0. With 1280 by 720 the bitmap gets that size, while 5000 by
// 720 exceeds the limit and gives an empty bitmap.
std::shared_ptr<Bitmap> TextureFor(const PromoData& promo) {
  const int width = ParseInteger(promo.width).value_or(0);
  const int height = ParseInteger(promo.height).value_or(0);
  const bool usable = std::min(width, height) > 0 && std::max(width, height) <= kMaxSide;
  return std::make_shared<Bitmap>(usable ? Bitmap::Filled(width, height) : Bitmap{});
}

Routine CRPlayWhenPrepared(Ref<VideoPlayer> player, bool loop) {
  while (player && !player->IsPrepared()) co_await NextFrame();
  // The loop also ends when the player is gone, hence the second test.
  if (player) player->Play(loop);
}

}  // namespace

VideoHandler::VideoHandler(BitmapImage& videoHolder, PromoData promoData, Action endCallback,
                           std::shared_ptr<Bitmap> renderTexture)
    : mData(std::move(promoData)),
      mHolder(&videoHolder),
      mPlayer(videoHolder.Self().GetOrAdd<VideoPlayer>()),
      mAudio(videoHolder.Self().GetOrAdd<AudioSource>()),
      mTexture(renderTexture ? std::move(renderTexture) : TextureFor(mData)) {
  mPlayer->audioSource = mAudio;
  mPlayer->Prepare(mData.VideoFileDownloaded, mTexture);
  if (endCallback) mPlayer->loopPointReached.Subscribe(this, std::move(endCallback));
  mHolder->bitmap = mTexture;
}

void VideoHandler::SetVolume(float volume) const {
  if (mAudio) mAudio->SetVolume(volume);
}

void VideoHandler::ShowImage(bool cache) {
  if (mHolder) mHolder->bitmap = mData.GetImageTexture(cache);
}

void VideoHandler::PlayVideo(bool loop) const {
  if (mHolder) mHolder->bitmap = mTexture;
  QuillonPromoManager::I()->StartRoutine(CRPlayWhenPrepared(mPlayer, loop));
}

bool VideoHandler::IsPlaying() const { return mPlayer && mPlayer->IsPlaying(); }

void VideoHandler::Close(bool freePlayer, bool freeAudio, bool freeRenderTexture) {
  if (mPlayer) {
    mPlayer->Stop();
    // A player that is kept would otherwise still run the end callback of this closed handler.
    mPlayer->loopPointReached.Unsubscribe(this);
  }
  if (freePlayer) Destroy(mPlayer);
  if (freeAudio) Destroy(mAudio);
  if (freeRenderTexture && mHolder) mHolder->bitmap = nullptr;
  mHolder = nullptr;
  mPlayer = nullptr;
  mAudio = nullptr;
  mTexture = nullptr;
}

}  // namespace zen::Quillon::Promo
