/*
 * Draws a canvas through a Painter into a Graphics that keeps triangles instead of making pixels,
 * and asks for the colour at chosen points. Each question runs a whole frame, from BeginFrame to
 * EndFrame, and then searches the kept triangles. Textures are ignored, so a point inside a
 * triangle counts as covered even where a picture would be transparent.
 */
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "support/CanvasTest.h"

namespace zen {
namespace {

/// Keeps the triangles, so that a test can ask what colour ends up on top at a point.
class RecordingGraphics final : public Graphics {
 public:
  int MaxTextureSize() const override { return 4096; }
  std::unique_ptr<Texture> CreateTexture(int /*width*/, int /*height*/) override {
    return std::make_unique<Blank>();
  }
  void Clear(Pixel /*color*/) override { mVertices.clear(); }
  void Draw(Texture* /*texture*/, bool /*opaque*/, std::span<const ScreenVertex> triangles) override {
    mVertices.insert(mVertices.end(), triangles.begin(), triangles.end());
  }

  // A point is inside when the three cross products share a sign, a sum of 3 or -3, so either
  // winding works. A point on an edge gives a zero and counts as outside, which is why the tests
  // probe at 1 rather than 0. A later match replaces an earlier one, as later triangles are
  // painted over.
  Pixel TopmostAt(Vec2 screenPoint) const {
    // Screen points count upwards and vertices downwards, so y is flipped first.
    const Vec2 point{screenPoint.x, Screen::Height() - screenPoint.y};
    Pixel top;
    for (std::size_t i = 0; i < mVertices.size(); i += 3) {
      int sides = 0;
      for (std::size_t corner = 0; corner < 3; ++corner) {
        const Vec2 from = mVertices[i + corner].position;
        sides += static_cast<int>(Sign(Cross(mVertices[i + (corner + 1) % 3].position - from, point - from)));
      }
      if (std::abs(sides) == 3) top = mVertices[i].color;
    }
    return top;
  }

 private:
  struct Blank final : Texture {
    void Upload(int /*x*/, int /*y*/, const Bitmap& /*bitmap*/) override {}
  };

  std::vector<ScreenVertex> mVertices;
};

class CanvasDrawTest : public CanvasTest {
 protected:
  /// The point is relative to the middle of the screen.
  Pixel ColorAt(Vec2 point) {
    painter.BeginFrame(Color::Black(), Painter::Art::Sharp);
    canvas->Draw(painter);
    painter.EndFrame();
    return graphics.TopmostAt(kCentre + point);
  }

  RecordingGraphics graphics;
  Painter painter{graphics};
};

TEST_F(CanvasDrawTest, EachKindOfFillAndClipCoversItsOwnPart) {
  struct Case {
    const char* yaml;
    Vec2 covered;
    Vec2 clear;
  };
  // A quarter of 200 fills from -100 to -50, so -60 is covered and -40 is clear. A radial 0.3 is
  // 108 degrees: clockwise from the top, {50, -30} lies at about 121 and stays clear.
  const Case cases[] = {
      {"{size: 200, Image: {fillAmount: 0.25}}", {-60, 1}, {-40, 1}},
      {"{size: 200, Image: {fillAmount: 0.25, fill: Vertical, fillReversed: true}}", {1, 60}, {1, 40}},
      {"{size: 200, Image: {fillAmount: 0.3, fill: Radial}}", {95, 98}, {50, -30}},
      {"{size: 200, Image: {fillAmount: 0.3, fill: Radial, fillReversed: true}}", {-50, -10}, {10, 50}},
      {"{size: 200, pivot: 0, Image: {slant: 0.5}}", {-30, 10}, {230, 10}},
      {"{size: [400, 100], Image: {sprite: ui/icons/gift, preserveAspect: true}}", {20, -21}, {60, 1}},
      {"{size: 200, RectClip: {}, children: [{size: 600, Image: {}}]}", {90, 1}, {110, 1}},
  };
  for (const auto& [yaml, covered, clear] : cases) {
    Object& object = Show(yaml);
    EXPECT_GT(ColorAt(covered).a, 0) << yaml;
    EXPECT_EQ(ColorAt(clear).a, 0) << yaml;
    // Left active, this object could cover the next case's clear point.
    object.SetActive(false);
  }
}

TEST_F(CanvasDrawTest, LaterSiblingsAreOnTopAndAGroupFadesOnlyItsOwn) {
  Show(R"(
    children:
      - {CanvasGroup: {alpha: 0.5}, children: [{size: 400, CanvasGroup: {alpha: 0.4}, Image: {}}]}
      - {size: 200, Image: {color: "#ff0000"}}
      - {SpriteRenderer: {size: 100, color: "#00ff00"}}
  )");
  // Nested groups multiply: 0.5 * 0.4 * 255 = 51. The point is within the 400 image but outside
  // the red one, which ends at 100.
  EXPECT_NEAR(ColorAt({150, 1}).a, 51, 1);
  EXPECT_EQ(ColorAt({80, 1}), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(ColorAt({20, 1}), (Pixel{0, 255, 0, 255}));
}

}  // namespace
}  // namespace zen
