/*
 * Receives a cross-promotion, downloads its video and picture into the data folder and plays the
 * video on request. OnReceivePromoData stores the description and starts CRDownload, which clears
 * out old cache files, fetches the two new ones through CRFetch and finally records their local
 * paths. Those paths are what tells the rest of the class that something can be shown. Only one
 * download runs at a time, because all transfers write to the same temporary file.
 */
#include "services/promo/QuillonPromoManager.h"

#include "engine/core/Text.h"
#include "engine/device/FileSystem.h"
#include "engine/device/VideoPlayer.h"
#include "engine/ui/BitmapImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/Utility.h"
#include "framework/ui/CanvasManager.h"
#include "services/HttpTransfer.h"

namespace zen::Quillon::Promo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTemporaryFile = "promodownload.temp";
// CacheFile writes these extensions and IsCacheFile looks for them. After a change, files with an
// old extension are no longer recognised and stay in the folder.
constexpr std::string_view kVideoExtension = ".mp4";
constexpr std::string_view kImageExtension = ".api";
constexpr std::chrono::minutes kDownloadTimeout{2};
// 32 << 20 is 33,554,432 bytes, or 32 MiB. The limit and the timeout apply to the video and the
// picture separately.
constexpr std::size_t kMaxDownloadBytes = 32 << 20;

fs::path InDataFolder(const std::string& name) { return Utility::GetSavePath() + name; }

/// Named by a hash, so that an address has no say in the path. Empty if the address names no file.
fs::path CacheFile(const std::string& url, std::string_view extension) {
  const std::string name = Utility::GetUrlFilename(url);
  if (name.empty()) return {};
  // Only the part before the first dot is hashed, so "clip.mp4" and "clip.v2.mp4" share one cache
  // file. The extension keeps a video and a picture of the same name apart.
  return InDataFolder(fmt::format("{}{}", HashName(name.substr(0, name.find('.'))), extension));
}

/// The data folder may be any folder of the player's, so only names that the cache itself makes count.
bool IsCacheFile(const fs::path& file) {
  // Both tests are needed: "holiday.mp4" fails by its name and "123.txt" by its extension, so
  // neither is deleted.
  return (file.extension() == kVideoExtension || file.extension() == kImageExtension) &&
         ParseInteger(file.stem().string()).has_value();
}

// An empty result stands for a file that is not there, the same value that PromoData holds before
// a download.
std::string IfPresent(const fs::path& file) {
  return !file.empty() && FileSystem::Current().Exists(file) ? file.string() : std::string();
}

/// Covers the canvas in black; a press anywhere clicks its button.
Object* MakeCinema() {
  // The caller has to destroy the returned object, which takes the button and the picture with it.
  Object* const cinema = Object::Create("PromoVideo", &CanvasManager::UICanvas()->Self());
  cinema->Stretch();
  cinema->Add<Image>()->color = Color::Black();
  cinema->Add<Button>();
  Object::Create("Picture", cinema)->Add<BitmapImage>();
  return cinema;
}

void FitPicture(const BitmapImage& picture) {
  const Vec2 pixels(picture.bitmap->width, picture.bitmap->height);
  // Also keeps the division below from dividing by zero.
  if (pixels.x * pixels.y == 0) return;  // of unknown size until its first frame
  const Vec2 scale = picture.Self().Parent()->Size() / pixels;
  // The smaller factor keeps the whole picture visible. In a parent of 1920 by 1080, a 640 by 480
  // picture has factors 3 and 2.25 and becomes 1440 by 1080.
  picture.Self().SetSize(pixels * std::min(scale.x, scale.y));
}

}  // namespace

ZEN_REGISTER(QuillonPromoManager);

void QuillonPromoManager::Describe(Fields& fields) { fields("ErrorWaitTime", ErrorWaitTime); }

// Asks for both files, so a promotion with only a video never counts as ready here, although
// PlayVideoFullscreen needs no picture.
bool QuillonPromoManager::IsDataReady() const {
  return Data && !Data->videoUrl.empty() && !Data->VideoFileDownloaded.empty() && !Data->imageUrl.empty() &&
         !Data->ImageFileDownloaded.empty();
}

// Returns true only if the promotion was taken on. Unreadable data, or a promotion equal to the
// current one by PromoData's comparison of actionType, leaves the present data and download alone.
bool QuillonPromoManager::OnReceivePromoData(const std::string& json) {
  PromoData received;
  const std::vector<std::string> problems = FromJson(json, "the cross-promotion", received);
  if (!problems.empty()) Log::Warning("{}", problems.front());
  if (!problems.empty() || Data == received) return false;
  // The new data starts without local paths, so nothing is ready until CRDownload has finished,
  // even if the files are already cached.
  Data = std::move(received);
  // The old routine must stop first, or two of them would delete and fetch files for different
  // promotions.
  StopTask(mDownload);
  mDownload = StartRoutine(CRDownload());
  EventOnDataChanged.Raise();
  return true;
}

Routine QuillonPromoManager::CRDownload() {
  while ((mRequest && !mRequest->IsDone()) || !IsSafeToDownload()) co_await NextFrame();
  // Done only after the wait above: stopping a routine leaves its request in mRequest, which may
  // still be writing to this file.
  FileSystem::Current().Remove(InDataFolder(kTemporaryFile));

  const Path video = CacheFile(Data->videoUrl, kVideoExtension);
  const Path image = CacheFile(Data->imageUrl, kImageExtension);
  for (const Path& file : FileSystem::Current().List(Utility::GetSavePath())) {
    if (!IsCacheFile(file) || file == video || file == image) continue;
    FileSystem::Current().Remove(file);
    // One deletion per frame spreads the work of a large clean-up.
    co_await NextFrame();
  }

  if (!video.empty()) co_await CRFetch(Data->videoUrl, video);
  if (!image.empty()) co_await CRFetch(Data->imageUrl, image);
  // Set from what is on disk, so a failed fetch leaves an empty path. The event below is raised in
  // either case, and listeners have to check the paths or IsDataReady.
  Data->VideoFileDownloaded = IfPresent(video);
  Data->ImageFileDownloaded = IfPresent(image);
  EventOnDataDownloaded.Raise();
}

// The arguments are taken by value because the routine outlives the call that started it and a
// reference could dangle between frames.
Routine QuillonPromoManager::CRFetch(std::string url, Path target) {
  while (!IsSafeToDownload() || !Utility::HasInternet()) co_await NextFrame();
  // A file under its final name is a finished download, so it is not fetched again.
  if (FileSystem::Current().Exists(target)) co_return;

  const HttpRequest request{.url = url, .timeout = kDownloadTimeout, .maxBytes = kMaxDownloadBytes};
  mRequest = std::make_shared<HttpTransfer>(request, InDataFolder(kTemporaryFile));
  while (!mRequest->IsDone()) co_await NextFrame();
  if (mRequest->Response().Ok()) {
    // Renaming only after success keeps a partial download from ever appearing under the final
    // name.
    FileSystem::Current().Rename(InDataFolder(kTemporaryFile), target);
  } else {
    Log::Warning("Can't download {}: {}", url, mRequest->Response().error);
    // Delays whatever the caller does next; this fetch itself is not repeated.
    co_await Wait(ErrorWaitTime);
  }
}

// The caller owns the handler and gets null if there is no promotion. Whether the video has been
// downloaded is not checked here.
std::unique_ptr<VideoHandler> QuillonPromoManager::PlayVideo(BitmapImage& videoHolder,
                                                             Action endCallback) const {
  return Data ? std::make_unique<VideoHandler>(videoHolder, *Data, std::move(endCallback)) : nullptr;
}

// The callback runs only after the video has closed. If there is no data or no file, or the state
// doesn't allow showing, a warning is logged and the callback is not called.
void QuillonPromoManager::PlayVideoFullscreen(Action callback, float safeStateWaitTime) {
  if (!Data) return Log::Warning("No crosspromo data");
  if (Data->VideoFileDownloaded.empty()) return Log::Warning("CrossPromoVideo is not downloaded");
  StartRoutine(SimpleCRPlayPromo(std::move(callback), safeStateWaitTime));
}

Routine QuillonPromoManager::SimpleCRPlayPromo(Action callback, float safeStateWaitTime) {
  while (safeStateWaitTime > 0 && !IsSafeToShow()) co_await NextFrame();
  if (!IsSafeToShow()) co_return Log::Warning("Current state does not safe to show cross promo");
  CanvasManager::ShowSystemLoadingPopup(true);
  co_await NextFrame();

  const Ref<Object> cinema = MakeCinema();
  const Ref<BitmapImage> picture = cinema->GetInChildren<BitmapImage>();
  bool ended = false;
  VideoHandler video(*picture, *Data, [&ended] { ended = true; });
  // A press sets the same flag as the video's end, so both leave the loop and go through the same
  // clean-up.
  cinema->Get<Button>()->onClick.Subscribe(&video, [&ended] { ended = true; });
  video.PlayVideo(false);
  while (!ended) {
    // The overlay stays on top of everything, so it makes way once there is something to see.
    if (video.IsPlaying()) CanvasManager::ShowSystemLoadingPopup(false);
    // Repeated each frame, because the size is known only once the first frame has arrived.
    FitPicture(*picture);
    co_await NextFrame();
  }
  video.Close(true, true, true);
  Destroy(cinema);
  // Repeated for a video that ended or was dismissed before it began to play, when the loop never
  // hid the overlay.
  CanvasManager::ShowSystemLoadingPopup(false);
  RunIfSet(std::move(callback));
}

}  // namespace zen::Quillon::Promo
