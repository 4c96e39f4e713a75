/*
 * Checks how label text is parsed, fitted into its rectangle and searched for links. The parser is
 * tested alone, and the rest goes through labels shown on a canvas. Sizes are compared with the
 * rectangle or with an earlier measurement, so few expectations depend on the exact widths of the
 * font's letters.
 */
#include "engine/ui/Label.h"

#include "support/CanvasTest.h"

namespace zen {
namespace {

using LabelTest = CanvasTest;

TEST(RichTextTest, TagsNestAndAnythingElseIsShown) {
  RichText text;
  // Scale is relative to the base size given to Parse: 30 / 20 = 1.5. Closing the size tag brings
  // back 1 while the outer colour still holds.
  text.Parse("<color=#ff0000ff>a<size=30>b</size>c</color>d", 20);
  EXPECT_EQ(text.plain, "abcd");
  EXPECT_EQ(text.letters[1].style.scale, 1.5F);
  EXPECT_EQ(text.letters[2].style.scale, 1);
  EXPECT_EQ(text.letters[2].style.color, Color::Rgb(0xff0000));
  EXPECT_FALSE(text.letters[3].style.color);

  // An unclosed, invalid or stray tag stays in the text letter for letter. The same RichText is
  // reused, so each Parse must replace the earlier result.
  for (const char* literal : {"1 < 2 > 0", "<color=red>", "<size=-3>", "</b>", "<b", "Pause =>Help"}) {
    text.Parse(literal, 20);
    EXPECT_EQ(text.plain, literal);
  }
  // The last two bytes begin a three-byte UTF-8 character that never ends. They must give one '?'
  // between them.
  text.Parse("×\xE2\x82", 20);
  ASSERT_EQ(text.letters.size(), 2U);
  EXPECT_EQ(text.letters[0].character, U'×');
  EXPECT_EQ(text.letters[1].character, U'?');
}

TEST_F(LabelTest, TextNeverLeavesItsRectangle) {
  Label& label = *Show("{size: [300, 100], Label: {font: Body, fontSize: 40}}").Get<Label>();
  for (const bool wrap : {false, true}) {
    label.wrap = wrap;
    for (const char* text : {"Unpronounceablyandendlesslylong", "a\nb\nc\nd\ne\nf", "<size=400>Big</size>",
                             "There is no reward ads available right now. Please check your connection!"}) {
      label.SetText(text);
      // The fuller of the two directions must reach 80% of the rectangle, so shrinking far more
      // than needed fails as well as overflowing.
      const Vec2 filled = label.TextSize() / Vec2{300, 100};
      EXPECT_THAT(std::max(filled.x, filled.y), testing::AllOf(testing::Gt(0.8F), testing::Le(1.F))) << text;
    }
  }
}

TEST_F(LabelTest, ItWrapsBeforeItShrinksAndGrowsBackWithItsRectangle) {
  Label& label = *Show("{size: [2000, 300], Label: {text: one two three four, wrap: true}}").Get<Label>();
  const Vec2 line = label.TextSize();
  label.Self().SetSize({line.x * 0.7F, 300});
  // One line shrunk to 70% would be lower than before. More than twice the height means that it
  // broke into lines instead.
  EXPECT_GT(label.TextSize().y, 2 * line.y);
  label.Self().SetSize({line.x, 300});
  EXPECT_EQ(label.TextSize(), line);
}

TEST_F(LabelTest, ARowClosesUpAroundALabelThatFitsItsWidth) {
  Object& row =
      Show("{Layout: {fitWidth: true}, children: [{size: 50}, {size: [200, 50], Label: {fitWidth: true}}]}");
  Label& label = *row.GetInChildren<Label>();
  const auto widthWith = [&](const char* text) {
    label.SetText(text);
    Frames();
    return row.Size().x;
  };
  const float narrow = widthWith("1");
  EXPECT_LT(narrow, 80);
  // The fixed child takes 50 and the label at most its own 200, so the row ends just below 250.
  EXPECT_NEAR(widthWith("12345678901234567890"), 245, 5);
  EXPECT_EQ(widthWith("1"), narrow);
}

TEST_F(LabelTest, ALinkIsFoundOnlyUnderItsOwnLetters) {
  const Label& label =
      *Show(R"({size: [900, 100], Label: {text: 'oooo<link="https://a.test">oooo</link>'}})").Get<Label>();
  // Both halves have the same four letters, so the link starts at the middle. The point at 400 is
  // inside the 900 wide rectangle but past the last letter.
  EXPECT_EQ(label.LinkAt(kCentre + Vec2{20, 0}), "https://a.test");
  EXPECT_EQ(label.LinkAt(kCentre - Vec2{20, 0}), "");
  EXPECT_EQ(label.LinkAt(kCentre + Vec2{400, 0}), "");
}

}  // namespace
}  // namespace zen
