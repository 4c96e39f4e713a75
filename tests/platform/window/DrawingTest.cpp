/*
 * Renders small scenes off screen and compares single pixels with the colours expected there. The
 * fixture sets up a black scene in which a world unit is a pixel, so probes use the same
 * coordinates as the objects. Scenes come either from spawned objects, which the camera draws, or
 * from a Sketch, which hands the painter to a function of the test. Expect captures a new picture
 * on each call, so a test can change the scene between calls.
 */
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "platform/window/Window.h"
#include "support/WorldTest.h"

namespace zen {
namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;

struct Sketch final : Overlay {
  void Draw(Painter& painter) const override { draw(painter); }
  // Must be set before the first capture, because calling an empty std::function throws.
  std::function<void(Painter&)> draw;
};

/// Draws for real, off screen, with one pixel to the unit and the world's origin at the bottom left.
class DrawingTest : public WorldTest {
 protected:
  struct Probe {
    int x;
    int y;
    std::uint32_t rgb;
  };

  DrawingTest() {
    // The orthographic size is half the height: 360 gives 720 units for 720 pixels, and a camera
    // at (640, 360) puts the origin in the corner.
    Spawn("{at: [640, 360], Camera: {orthographicSize: 360, background: '#000000'}}");
    // Red above, green at the bottom left, and clear at the bottom right.
    Assets::AddFile("art/flag.svg", R"(<svg viewBox="0 -40 40 40" data-border="10 10 10 10">
        <rect y="-40" width="40" height="30" fill="#f00"/><rect y="-10" width="10" height="10" fill="#0f0"/></svg>)");
  }

  void Paint(std::function<void(Painter&)> draw) {
    Object::Create("Sketch")->Add<Sketch>()->draw = std::move(draw);
  }

  void Expect(std::initializer_list<Probe> probes) {
    const Bitmap shot = window.Capture();
    for (const auto& [x, y, rgb] : probes) {
      // Bitmap rows run down from the top while probes count up from the bottom: in a picture 720
      // high, y 90 is row 629.
      const Pixel pixel = shot.At(x, shot.height - 1 - y);
      const Vec3 expected = Vec3(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF);
      // A small distance is allowed for rounding in blending and gradients.
      EXPECT_LT(glm::distance(Vec3(pixel.r, pixel.g, pixel.b), expected), 6)
          << fmt::format("({}, {}) is #{:02x}{:02x}{:02x}", x, y, pixel.r, pixel.g, pixel.b);
    }
  }

  Window window{Window::Mode::Offscreen};
};

TEST_F(DrawingTest, SortsAndBlendsInOneDrawCall) {
  Spawn(R"(
children:
  - {at: [100, 100], SpriteRenderer: {size: 50, color: '#ff0000', sortingOrder: 1}}
  - {at: [120, 100], SpriteRenderer: {size: 50, color: '#00ff00'}}
  - {at: [100, 120], SpriteRenderer: {size: 50, color: '#0000ff', sortingOrder: 1, blend: Additive}}
  - {at: [100, 70], SpriteRenderer: {size: [50, 30], color: '#ffffff80', sortingOrder: 2}}
  - {at: [300, 100], SpriteRenderer: {sprite: flag, flipX: true}}
  - {at: [400, 100], SpriteRenderer: {sprite: flag, tiles: [2, 1], offset: [-0.5, 0]}}
  - {at: [600, 100], GradientRenderer: {size: 100, colors: ['#ff0000', '#0000ff', '#0000ff']}}
  - {LineRenderer: {points: [[700, 100], [800, 100]], startWidth: 20, endWidth: 20}}
  - {LineRenderer: {points: [[700, 200], [800, 200]], startWidth: -20, endWidth: -20}})");
  // Red lies over green because of its higher order, though it is spawned first. Added blue turns
  // red to FF00FF, and half-transparent white turns it to FF8080.
  Expect({{110, 90, kRed}, {135, 90, kGreen}, {110, 110, 0xFF00FF}, {110, 80, 0xFF8080}});
  // Flipped about its left edge, the flag covers x 260 to 300, with green at the right end and the
  // clear corner at the left.
  Expect({{295, 105, kGreen}, {265, 105, kBlack}, {280, 130, kRed}});
  // Two tiles of 40 cover x 400 to 480. The offset of half a tile moves the green squares from 400
  // and 440 to 420 and 460, and nothing is drawn past 480.
  Expect({{405, 105, kBlack}, {425, 105, kGreen}, {465, 105, kGreen}, {478, 130, kRed}, {482, 130, kBlack}});
  // The gradient spans y 50 to 150, and its three colours put full blue at the middle, so y 125 is
  // half red, half blue. The line covers 10 to either side of y 100, and a negative width draws
  // nothing.
  Expect(
      {{600, 125, 0x82007D}, {600, 70, kBlue}, {750, 100, kWhite}, {750, 112, kBlack}, {750, 200, kBlack}});
  EXPECT_EQ(window.Draw(), 1);
}

TEST_F(DrawingTest, SlicesClipsAndGreys) {
  Paint([](Painter& painter) {
    const Sprite& flag = *Sprite::Find("flag");
    // The borders keep their 10 pixels while the middle stretches. Plain stretching to 200 by 100
    // would make the green corner 50 by 25 and colour (18, 7), which must stay clear.
    painter.DrawSliced(flag, {}, {{0, 0}, {200, 100}});
    painter.Draw(flag, Affine::From({300, 0}), {.grey = true});
    painter.PushClip({}, {{500, 0}, {600, 100}});
    // Narrows the first clip with a mirrored square turned by 45 degrees. The point (572, 78) is
    // 28 left and 28 up from its centre: inside an upright square of 60, but about 40 along the
    // turned one's axis, past its half of 30.
    painter.PushClip(Affine::From({600, 50}, 45, {-1, 1}), Rect::Around({}, {60, 60}));
    painter.Fill({}, {{0, 0}, {999, 999}}, {Color::Rgb(kBlue)});
    painter.PopClip();
    painter.PopClip();
    // Drawn after both clips are popped and outside them, so it shows that they are lifted. The
    // default colour is white.
    painter.Fill({}, {{700, 0}, {710, 10}}, {});
  });
  // Grey keeps the brightness: pure red weighs about 0.299, and 0.299 of 255 is 76, or 4C.
  Expect({{7, 7, kGreen},
          {18, 7, kBlack},
          {7, 14, kRed},
          {195, 95, kRed},
          {205, 95, kBlack},
          {320, 30, 0x4C4C4C}});
  Expect({{590, 50, kBlue}, {610, 50, kBlack}, {572, 78, kBlack}, {705, 5, kWhite}});
}

TEST_F(DrawingTest, LargeArtIsWholeThoughItIsDrawnInPatches) {
  Spawn("{at: [640, 360], SpriteRenderer: {size: 2000, color: '#0000ff'}}");
  // At 20 pixels to the unit the flag is 800 wide and reaches x 700. Its red begins at y 20 + 200
  // = 220, and the blue behind shows through the clear corner.
  Object& scenery = Spawn("{at: [-100, 20], SpriteRenderer: {sprite: flag, unit: 20}}");
  Expect({{50, 100, kGreen},
          {300, 100, kBlue},
          {300, 215, kBlue},
          {300, 225, kRed},
          {695, 715, kRed},
          {705, 715, kBlue}});

  // A slight turn takes the seams between patches off the pixel grid, where gaps would show.
  scenery.SetAngle(3);
  const Bitmap shot = window.Capture();
  int cracks = 0;
  for (int y = 0; y < 400; ++y) {
    // Rows count from the top here, so this is the upper left of the picture, which the red still
    // covers after the turn. Red has no blue in it, so a pixel with blue is a gap.
    for (int x = 0; x < 600; ++x) cracks += shot.At(x, y).b > 0;
  }
  EXPECT_EQ(cracks, 0);
}

TEST_F(DrawingTest, LettersSitOnTheirBaselineInsideTheirOutline) {
  Paint([](Painter& painter) {
    const Font& font = Font::Of(Typeface::Title);
    // The outlined letter goes first and the plain white one over it, which leaves red just around
    // the edge.
    painter.DrawGlyph(font, 'I', {}, {100, 100}, {200, Color::Rgb(kRed), Color::Rgb(kRed), 10});
    painter.DrawGlyph(font, 'I', {}, {100, 100}, {200});
  });
  const Font& font = Font::Of(Typeface::Title);
  // Half the advance at size 200 is the middle of the letter, where its stem is.
  const int x = RoundToInt(100 + 100 * font.Advance('I'));
  const int top = RoundToInt(100 + 200 * font.CapHeight());
  // The baseline is at y 100 and the outline 10 wide: 92 and 97 are red, 87 is outside, and 102 is
  // in the letter. The same holds above the cap height.
  Expect({{x, 87, kBlack},
          {x, 92, kRed},
          {x, 97, kRed},
          {x, 102, kWhite},
          {x, top - 3, kWhite},
          {x, top + 7, kRed}});
}

TEST_F(DrawingTest, CamerasLeaveWhatIsBelowAnOverlayToIt) {
  Object& canvas = Spawn("children: [{at: [50, 50], SpriteRenderer: {size: 20}}]");
  Expect({{50, 50, kWhite}});
  // The overlay takes over its children from the camera and draws nothing itself, so the square
  // disappears. The empty function is needed, as Draw calls it.
  canvas.Add<Sketch>()->draw = [](Painter&) {};
  Expect({{50, 50, kBlack}});
}

}  // namespace
}  // namespace zen
