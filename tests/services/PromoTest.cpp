/*
 * Tests promotional media from download to playback against a local server, with clips encoded on
 * the spot. A record names a video and an image. Once both are fetched, the manager can play the
 * video into a given image or over the full screen, and calls back when it ends. Other checks
 * cover reuse of downloaded files, failed downloads and the clearing of old ones.
 */
#include "ServicesTest.h"
#include "engine/ui/BitmapImage.h"
#include "framework/ui/CanvasManager.h"
#include "services/promo/QuillonPromoManager.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace zen {
namespace {

using Quillon::Promo::QuillonPromoManager;

/// One second of 32 × 32 video that brightens from black to white.
std::string MakeVideo(const std::filesystem::path& file) {
  // Ten frames at a time base of 1/10 s make up the one second.
  constexpr int kFrames = 10;
  AVFormatContext* format = nullptr;
  avformat_alloc_output_context2(&format, nullptr, "mp4", nullptr);
  AVCodecContext* codec = avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4));
  AVFrame* frame = av_frame_alloc();
  AVPacket* packet = av_packet_alloc();
  frame->width = frame->height = codec->width = codec->height = 32;
  frame->format = codec->pix_fmt = AV_PIX_FMT_YUV420P;
  codec->time_base = {1, kFrames};
  // MP4 keeps the codec's headers once for the whole file instead of in the key frames. The flag
  // only works if it is set before the codec is opened.
  codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  avcodec_open2(codec, nullptr, nullptr);
  av_frame_get_buffer(frame, 0);
  AVStream* const stream = avformat_new_stream(format, nullptr);
  avcodec_parameters_from_context(stream->codecpar, codec);
  avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE);
  EXPECT_GE(avformat_write_header(format, nullptr), 0);
  for (frame->pts = 0; frame->pts < kFrames; ++frame->pts) {
    // The encoder may still hold the buffer of the last frame, in which case this gives the frame
    // a fresh copy to draw on.
    av_frame_make_writable(frame);
    // Brightness climbs from 16, which is black in this format, to 16 + 9 × 24 = 232, nearly the
    // 235 of white.
    std::fill_n(frame->data[0], frame->linesize[0] * 32, 16 + frame->pts * 24);
    // The colour planes have half the height, 16 rows, and 128 in both means no colour.
    for (const int plane : {1, 2}) std::fill_n(frame->data[plane], frame->linesize[plane] * 16, 128);
    avcodec_send_frame(codec, frame);
    while (avcodec_receive_packet(codec, packet) == 0) {
      packet->duration = 1;
      // Packets are timed in tenths of a second, but writing the header may have given the stream
      // another unit.
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      av_interleaved_write_frame(format, packet);
    }
  }
  av_write_trailer(format);
  avio_closep(&format->pb);
  av_packet_free(&packet);
  av_frame_free(&frame);
  avcodec_free_context(&codec);
  avformat_free_context(format);
  return SaveCodec::ReadFile(file);
}

class PromoTest : public ServicesTest {
 protected:
  void SetUp() override {
    BootVeteran();
    Play("wait 1");
  }
  static QuillonPromoManager& Promo() { return *QuillonPromoManager::I(); }
  void Download(const std::string& action, const std::string& video, const std::string& image) {
    const Json record{
        {"actionType", action}, {"width", "16"}, {"height", "8"}, {"videoUrl", video}, {"imageUrl", image}};
    ASSERT_TRUE(Promo().OnReceivePromoData(record.dump()));
    ASSERT_TRUE(Game().RunUntil([] { return !Promo().IsDownloading(); }, 10));
    // The same record is turned down the second time, since it brings nothing new.
    EXPECT_FALSE(Promo().OnReceivePromoData(record.dump()));
  }

  LoopbackServer server;
};

TEST_F(PromoTest, DownloadsCachesAndPlays) {
  const std::string video = server.Serve("/clip.mp4", {MakeVideo(folder.Path() / "clip.mp4")});
  const std::string image = server.Serve("/poster.mp4", {MakeVideo(folder.Path() / "poster.mp4")});
  Download("first", video, image);
  // The query makes this a different address with the same path. The single request counted below
  // shows that the file came from the cache.
  Download("second", video + "?again", image);
  ASSERT_TRUE(Promo().IsDataReady());
  EXPECT_EQ(server.Requests("/clip.mp4").size(), 1);
  // The still picture keeps the 32 pixels of its source, while the playing video below is scaled
  // to the 16 × 8 of the record.
  EXPECT_EQ(Promo().Data->GetImageTexture(false)->width, 32);

  BitmapImage& holder = *Object::Create("Holder")->Add<BitmapImage>();
  int endings = 0;
  const auto handler = Promo().PlayVideo(holder, [&endings] { ++endings; });
  handler->PlayVideo(false);
  Play("wait 0.6");
  EXPECT_EQ(holder.bitmap->pixels.size(), 16 * 8);
  // Around the middle, frames 4 and 5 have brightness 112 and 136, which become about 112 and 140
  // on a scale to 255. Both lie within 93 to 163.
  EXPECT_NEAR(holder.bitmap->At(4, 4).g, 128, 35);
  Play("wait 1");
  // The last frame stays on screen: 232 becomes about 252.
  EXPECT_GT(holder.bitmap->At(4, 4).g, 240);
  EXPECT_EQ(endings, 1);

  Promo().PlayVideoFullscreen([&endings] { ++endings; }, 0);
  // The tap comes 0.3 s into a one-second clip, so it is the tap that ends it.
  Play("wait 0.3\ntap PromoVideo\nwait 0.1");
  EXPECT_EQ(endings, 2);
  EXPECT_FALSE(CanvasManager::IsSystemLoadingScreenShowing());
}

TEST_F(PromoTest, AFailedDownloadLeavesNoPathAndOnlyOldMediaArePurged) {
  // A file with a name like this one is cleared away as old media, but one named by the player has
  // to stay.
  SaveCodec::WriteFile(DataFolder() / "-123.mp4", "stale");
  SaveCodec::WriteFile(DataFolder() / "holiday.mp4", "the player's own");
  // The image exists on disk, yet a file address is not accepted as a download, so its path stays
  // empty like that of the missing video.
  Download("bad", server.Serve("/gone.mp4", {"", 404}), "file://" + (DataFolder() / "holiday.mp4").string());
  EXPECT_EQ(Promo().Data->VideoFileDownloaded, "");
  EXPECT_EQ(Promo().Data->ImageFileDownloaded, "");
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "-123.mp4"));
  EXPECT_TRUE(std::filesystem::exists(DataFolder() / "holiday.mp4"));
}

}  // namespace
}  // namespace zen
