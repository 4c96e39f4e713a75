// Built as a module of its own; see ModuleVideoDecoder.h.

#include <stdexcept>

#include "engine/device/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace zen {
namespace {

constexpr int kSampleRate = 32000;
// The files come from a server, so they get no say in how much memory is taken.
constexpr std::int64_t kMaxPixels = 4096 * 2304;
// Five minutes of sound, 32000 * 300 = 9,600,000 samples. ReadSound checks it before adding a
// frame, so the last frame may go over it.
constexpr std::size_t kMaxSamples = std::size_t{kSampleRate} * 300;

// FFmpeg's free functions take a pointer's address in order to null it; here that is just the
// deleter's parameter.
template <class T, void (*Free)(T**)>
struct Deleter {
  void operator()(T* pointer) const { Free(&pointer); }
};
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, Deleter<T, Free>>;

/// The decoded frames of one track of a file.
class Track {
 public:
  // Throws if the file can't be opened. A file without such a track, or whose codec won't open, is
  // no error: mCodec stays null and Next returns null at once.
  Track(const std::filesystem::path& file, AVMediaType type) {
    // Plain media only: a playlist in disguise could make the library open other files.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", "mov,matroska,png_pipe,jpeg_pipe,webp_pipe", 0);
    AVFormatContext* format = nullptr;
    // The prefix keeps a colon in the path from being read as the end of a protocol's name. On
    // failure the call leaves a null pointer, so the reset below holds either way.
    const int opened = avformat_open_input(&format, ("file:" + file.string()).c_str(), nullptr, &options);
    av_dict_free(&options);
    mFormat.reset(format);
    if (opened < 0) throw std::runtime_error(file.string() + " is no video or picture");

    const AVCodec* codec = nullptr;
    avformat_find_stream_info(format, nullptr);
    mIndex = av_find_best_stream(format, type, -1, -1, &codec, 0);
    if (mIndex < 0) return;
    mCodec.reset(avcodec_alloc_context3(codec));
    avcodec_parameters_to_context(mCodec.get(), format->streams[mIndex]->codecpar);
    mCodec->max_pixels = kMaxPixels;
    if (avcodec_open2(mCodec.get(), codec, nullptr) < 0) mCodec.reset();
  }

  /// Null at the end. The frame lasts until the next call.
  const AVFrame* Next() {
    // Frames are taken out before a packet goes in, since one packet may yield several frames or
    // none. At the end of the file a null packet makes the decoder hand over the frames it still
    // holds. After those it reports the end, which comes out as null, as does a decoding error.
    while (mCodec) {
      const int received = avcodec_receive_frame(mCodec.get(), mFrame.get());
      if (received != AVERROR(EAGAIN)) return received == 0 ? mFrame.get() : nullptr;
      const bool ended = av_read_frame(mFormat.get(), mPacket.get()) < 0;
      if (ended || mPacket->stream_index == mIndex)
        avcodec_send_packet(mCodec.get(), ended ? nullptr : mPacket.get());
      av_packet_unref(mPacket.get());
    }
    return nullptr;
  }

  double TimeOf(const AVFrame& frame) const {
    // A missing timestamp is the lowest 64-bit value, which becomes 0 here. With a time base of
    // 1/90000, 45000 ticks make 0.5 seconds.
    const std::int64_t ticks = std::max<std::int64_t>(frame.best_effort_timestamp, 0);
    return static_cast<double>(ticks) * av_q2d(mFormat->streams[mIndex]->time_base);
  }

 private:
  Owned<AVFormatContext, avformat_close_input> mFormat;
  Owned<AVCodecContext, avcodec_free_context> mCodec;
  Owned<AVPacket, av_packet_free> mPacket{av_packet_alloc()};
  Owned<AVFrame, av_frame_free> mFrame{av_frame_alloc()};
  int mIndex = -1;
};

class FfmpegStream final : public VideoStream {
 public:
  FfmpegStream(const std::filesystem::path& file, int width, int height)
      : mTrack(file, AVMEDIA_TYPE_VIDEO), mWidth(width), mHeight(height) {}

  std::optional<VideoFrame> NextFrame() override {
    const AVFrame* const frame = mTrack.Next();
    if (!frame) return std::nullopt;
    // Zero or less keeps the frame's own measure, for width and height separately.
    const int width = mWidth > 0 ? mWidth : frame->width;
    const int height = mHeight > 0 ? mHeight : frame->height;
    // The call reuses the scaler if sizes and formats still match, or else frees it and makes
    // another, so mScaler must give it up first.
    mScaler.reset(sws_getCachedContext(mScaler.release(), frame->width, frame->height,
                                       static_cast<AVPixelFormat>(frame->format), width, height,
                                       AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    // The scaler writes in whole vectors, so it gets a frame with the library's own padding.
    const Owned<AVFrame, av_frame_free> scaled(av_frame_alloc());
    if (!mScaler || sws_scale_frame(mScaler.get(), scaled.get(), frame) < 0) return std::nullopt;
    return VideoFrame{Premultiplied(*scaled), mTrack.TimeOf(*frame)};
  }

 private:
  // Rounds down: 200 at alpha 128 gives 25600 / 255 = 100. Rows are stepped by linesize, since
  // padding can make them longer than four bytes a pixel.
  static Bitmap Premultiplied(const AVFrame& rgba) {
    Bitmap bitmap = Bitmap::Filled(rgba.width, rgba.height);
    for (int y = 0; y < rgba.height; ++y) {
      const std::uint8_t* source = rgba.data[0] + std::ptrdiff_t{y} * rgba.linesize[0];
      for (int x = 0; x < rgba.width; ++x, source += 4) {
        const auto channel = [source](int i) {
          return static_cast<std::uint8_t>(source[i] * source[3] / 255);
        };
        bitmap.At(x, y) = {channel(0), channel(1), channel(2), source[3]};
      }
    }
    return bitmap;
  }

  Track mTrack;
  int mWidth;
  int mHeight;
  std::unique_ptr<SwsContext, decltype(&sws_freeContext)> mScaler{nullptr, &sws_freeContext};
};

class FfmpegDecoder final : public VideoDecoder {
 public:
  FfmpegDecoder() { av_log_set_level(AV_LOG_QUIET); }

  std::unique_ptr<VideoStream> Open(const std::filesystem::path& file, int width, int height) override {
    return std::make_unique<FfmpegStream>(file, width, height);
  }

  Pcm ReadSound(const std::filesystem::path& file) override {
    Track track(file, AVMEDIA_TYPE_AUDIO);
    // Left without settings, because the first swr_convert_frame takes them from its two frames;
    // so mono needs its layout, format and rate beforehand. If a later call fails, the sound read
    // so far is kept.
    const Owned<SwrContext, swr_free> resampler(swr_alloc());
    Pcm sound{.sampleRate = kSampleRate};
    for (const AVFrame* frame = track.Next(); frame && sound.samples.size() < kMaxSamples;
         frame = track.Next()) {
      const Owned<AVFrame, av_frame_free> mono(av_frame_alloc());
      av_channel_layout_default(&mono->ch_layout, 1);
      mono->format = AV_SAMPLE_FMT_S16;
      mono->sample_rate = kSampleRate;
      if (swr_convert_frame(resampler.get(), mono.get(), frame) < 0) break;
      const auto* const samples = reinterpret_cast<const std::int16_t*>(mono->data[0]);
      sound.samples.insert(sound.samples.end(), samples, samples + mono->nb_samples);
    }
    return sound;
  }
};

}  // namespace
}  // namespace zen

// The C linkage keeps the name unmangled, so that it can be looked up in the module. The decoder
// is a static made on the first call, so the caller must not delete it.
extern "C" zen::VideoDecoder* ZentrovaVideoDecoder() {
  static zen::FfmpegDecoder decoder;
  return &decoder;
}
