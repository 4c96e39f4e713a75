/*
 * Checks how the atlas picks picture scales, reuses and drops pictures and grows its page, with a
 * Graphics that draws nothing but counts uploads and pixels held. A test begins a frame, asks the
 * atlas for pictures of freshly made sprites and compares the counters with earlier values. The
 * last test exercises the rectangle packer alone, with random allocations and frees.
 */
#include "engine/render/Atlas.h"

#include <thread>

#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "support/WorldTest.h"

namespace zen {
namespace {

/// Counts what is uploaded and what is held.
class CountingGraphics final : public Graphics {
 public:
  int MaxTextureSize() const override { return 4096; }
  std::unique_ptr<Texture> CreateTexture(int width, int height) override {
    return std::make_unique<Counted>(*this, width * height);
  }
  void Clear(Pixel /*color*/) override {}
  void Draw(Texture* /*texture*/, bool /*opaque*/, std::span<const ScreenVertex> /*triangles*/) override {}

  int uploads = 0;
  int pixelsHeld = 0;

 private:
  // Adds its area when created and takes it off when destroyed, so pixelsHeld is the total of the
  // textures alive now, not of those ever made.
  struct Counted final : Texture {
    Counted(CountingGraphics& owner, int area) : graphics(owner), pixels(area) {
      graphics.pixelsHeld += pixels;
    }
    ~Counted() override { graphics.pixelsHeld -= pixels; }
    void Upload(int /*x*/, int /*y*/, const Bitmap& /*bitmap*/) override { ++graphics.uploads; }

    CountingGraphics& graphics;
    int pixels;
  };
};

class AtlasTest : public WorldTest {
 protected:
  /// A new one each time, 100 units across.
  const Sprite& NewSprite(std::string_view shapes = "<circle cx='50' cy='50' r='40'/>") {
    const std::string name = fmt::format("s{}", ++mSprites);
    Assets::AddFile("art/" + name + ".svg", fmt::format("<svg viewBox='0 0 100 100'>{}</svg>", shapes));
    return *Sprite::Find(name);
  }

  // Declared before the atlas so that it is destroyed after it: textures that the atlas lets go
  // write to pixelsHeld as they die.
  CountingGraphics graphics;
  Atlas atlas{graphics};

 private:
  int mSprites = 0;
};

TEST_F(AtlasTest, ZoomingReusesAFewSizesThatAreNeitherBlurredNorTooFine) {
  const Sprite& sprite = NewSprite();
  const int before = graphics.uploads;
  for (int frame = 0; frame < 300; ++frame) {
    // Swings between 0.9 and 2.1 nearly five times in 300 frames, so pictures must be reused to
    // stay within three uploads.
    const float scale = 1.5F + 0.6F * std::sin(static_cast<float>(frame) / 10);
    atlas.BeginFrame(true);
    const float ratio = atlas.Get(sprite, scale, false)->scale / scale;
    EXPECT_THAT(ratio, testing::AllOf(testing::Ge(0.79F), testing::Le(2.11F)));
  }
  EXPECT_LE(graphics.uploads - before, 3);
}

TEST_F(AtlasTest, LargeArtShowsCoarseAtOnceAndSharpSoonAfter) {
  const Sprite& sprite = NewSprite();
  atlas.BeginFrame(false);
  EXPECT_LT(atlas.Get(sprite, 10, false)->scale, 2);
  while (atlas.Get(sprite, 10, false)->scale < 10) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    atlas.BeginFrame(false);
  }
}

TEST_F(AtlasTest, AGlowStaysSmallButAShapeWithAnEdgeDoesNot) {
  const std::string gradient =
      "<radialGradient id='g'><stop stop-color='#fff'/><stop offset='1' stop-color='#fff' stop-opacity='0'/>"
      "</radialGradient><circle cx='50' cy='50' r='50' fill='url(#g)'/>";
  atlas.BeginFrame(true);
  EXPECT_LT(atlas.Get(NewSprite(gradient), 8, false)->scale, 2);
  EXPECT_GE(atlas.Get(NewSprite(gradient + "<rect x='9' y='9' width='9' height='9'/>"), 8, false)->scale, 8);
}

TEST_F(AtlasTest, MemoryStaysBoundedAndWhatIsInUseIsKept) {
  const Sprite& steady = NewSprite();
  atlas.BeginFrame(true);
  const Picture* const kept = atlas.Get(steady, 1, false);
  for (int frame = 0; frame < 120; ++frame) {
    atlas.BeginFrame(true);
    const int before = graphics.uploads;
    ASSERT_EQ(atlas.Get(steady, 1, false), kept);
    EXPECT_EQ(atlas.Get(NewSprite(""), 3, false)->texture, kept->texture);
    if (frame % 4 == 0) atlas.Get(NewSprite(""), 7, false);
    // One upload for the new sprite at scale 3, plus one at scale 7 in every fourth frame; the
    // steady picture must add none. Kept in full at those scales, the 120 and 30 pictures would
    // take 25.5 million pixels, about 102 MB at four bytes each, so staying under 40 MB means
    // dropping old ones.
    EXPECT_EQ(graphics.uploads - before, frame % 4 == 0 ? 2 : 1);
  }
  EXPECT_LT(graphics.pixelsHeld * sizeof(Pixel), 40'000'000U);
}

TEST_F(AtlasTest, SceneryBeyondTheBudgetIsNotRasterisedAgainAndAgain) {
  std::vector<const Sprite*> layers;
  const int before = graphics.uploads;
  while (layers.size() < 8) {
    // The newest layer goes first, so the older ones are asked for after it in the same frame. The
    // eight rounds make 36 requests but may cause only 8 uploads.
    layers.insert(layers.begin(), &NewSprite(""));
    atlas.BeginFrame(true);
    for (const Sprite* layer : layers) atlas.Get(*layer, 10, false);
  }
  EXPECT_EQ(graphics.uploads - before, 8);
}

TEST_F(AtlasTest, ThePageGrowsOnlyForAScreenThatNeedsMoreByItself) {
  const int firstPage = graphics.pixelsHeld;
  for (const std::size_t count : {36, 36, 80}) {
    std::vector<const Sprite*> screen;
    while (screen.size() < count) screen.push_back(&NewSprite(""));
    std::set<Texture*> textures;
    for (int frame = 0; frame < 5; ++frame) {
      atlas.BeginFrame(true);
      // Cleared per frame, so only the last of the five has to find its pictures on one texture;
      // the earlier ones leave time to grow.
      textures.clear();
      for (const Sprite* sprite : screen) textures.insert(atlas.Get(*sprite, 2.3F, false)->texture);
    }
    EXPECT_EQ(textures.size(), 1U);
    EXPECT_EQ(graphics.pixelsHeld, count == 80 ? 2 * firstPage : firstPage);
  }
}

TEST_F(AtlasTest, AFewPicturesOfEveryHeightFitOnTheFirstPage) {
  const int firstPage = graphics.pixelsHeld;
  for (int frame = 0; frame < 5; ++frame) {
    atlas.BeginFrame(true);
    // Grows by a quarter: 8, 10, 12, 15, 18 and so on up to 366. A start below 4 would make size /
    // 4 zero and the loop endless.
    for (int size = 8; size <= 400; size += size / 4)
      atlas.GetGlyph(Typeface::Title, 'I', static_cast<float>(size), 0.1F);
    for (float scale = 0.1F; scale < 4.5F; scale *= 1.25F) atlas.Get(NewSprite(""), scale, false);
  }
  EXPECT_EQ(graphics.pixelsHeld, firstPage);
}

TEST(ShelfPackerTest, RectanglesNeverOverlapAndFreedRoomComesBackWhole) {
  ShelfPacker packer(1024, 256);
  RandomStream random(7);
  std::vector<PixelRect> held;
  const auto inner = [](PixelRect r) {
    return Rect{Vec2(r.x, r.y), Vec2(r.x + r.width - 1, r.y + r.height - 1)};
  };
  for (int step = 0; step < 2000; ++step) {
    if (const auto rect = packer.Allocate(random.Range(1, 200), random.Range(1, 70))) {
      ASSERT_TRUE((Rect{{}, {1023, 255}}).Contains(inner(*rect).max));
      for (const PixelRect& other : held) ASSERT_FALSE(inner(other).Overlaps(inner(*rect)));
      held.push_back(*rect);
    } else {
      // Swapping a random one to the back lets pop_back remove it without shifting the rest, and
      // room is freed in mixed order.
      std::swap(held.back(), held[random.Range(0, static_cast<int>(held.size()))]);
      packer.Free(held.back());
      held.pop_back();
    }
  }
  for (const PixelRect& rect : held) packer.Free(rect);
  // Two halves of 512 by 256 fill the whole 1024 by 256, so any split left behind would make one
  // of them fail.
  EXPECT_TRUE(packer.Allocate(512, 256) && packer.Allocate(512, 256));
}

}  // namespace
}  // namespace zen
