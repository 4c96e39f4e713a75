/*
 * Sends pointer and wheel input to canvases built from YAML and checks which buttons click, what
 * can be pressed and where lists end up. Clicks are gathered by name in one list that grows
 * through a test, so later expectations include earlier clicks. Many tests run frames between the
 * input and the check, which lets layout, scrolling and clicks take effect.
 */
#include "engine/input/Input.h"
#include "engine/ui/CanvasQuery.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "support/CanvasTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public CanvasTest {
 protected:
  // Only buttons that exist under the root at the time of the call are recorded, so it has to come
  // after Show.
  void RecordClicks(Object& root) {
    for (Button* button : root.GetAllInChildren<Button>(Search::All)) {
      button->onClick.Subscribe(button, [this, button] { clicks.push_back(button->Self().name); });
    }
  }

  /// Ten rows of 100 in a window of 300.
  ScrollView& ShowList() {
    // The rows add up to 1000 in a window of 300, which leaves 700 to scroll. The tests below
    // count on these numbers.
    Object& list = Show(R"(
      size: 300
      ScrollView: {content: Rows}
      children:
        - name: Rows
          size: 300
          Layout: {direction: Column, fitHeight: true}
          children: [{name: "Row${i}", repeat: 10, size: [300, 100], Button: {}, Label: {text: $i}}]
    )");
    RecordClicks(list);
    Frames();
    return *list.Get<ScrollView>();
  }

  std::vector<std::string> clicks;
};

TEST_F(PointerTest, TheCanvasFollowsTheScreenAndPressesFollowTheCanvas) {
  RecordClicks(Show("{name: Corner, anchor: [1, 1], size: 100, Button: {}}"));
  // The canvas takes the larger of 1920 / width and 1080 / height as its scale, so it is never
  // smaller than 1920 by 1080. A 960x720 screen gives 2 and 1.5, hence 1920x1440.
  const std::pair<Vec2, Vec2> cases[] = {
      {{1280, 720}, {1920, 1080}}, {{960, 720}, {1920, 1440}}, {{1260, 540}, {2520, 1080}}};
  for (const auto& [screen, size] : cases) {
    Screen::SetSize(screen);
    Frames();
    EXPECT_LT(Distance(canvas->Self().WorldRect().max, size), 0.01F);
    // The button reaches 100 canvas units in from the corner. At a scale of 1.5, 45 pixels are
    // 67.5 units and hit, while 70 are 105 and miss.
    Tap(screen - Vec2(45));
    Tap(screen - Vec2(70));
  }
  EXPECT_EQ(clicks.size(), std::size(cases));
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnAWorkingButton) {
  Object& button = Show("{name: Go, size: 200, Button: {}}");
  RecordClicks(button);
  // Three broken gestures: released elsewhere, pressed elsewhere, and a press dropped by
  // ReleaseAll before the finger lifts.
  Input::PointerDown(0, kCentre);
  Input::PointerUp(0, {10, 10});
  Input::PointerDown(0, {10, 10});
  Input::PointerUp(0, kCentre);
  Input::PointerDown(0, kCentre);
  Input::ReleaseAll();
  Input::PointerUp(0, kCentre);
  Frames();
  button.Get<Button>()->interactable = false;
  Tap(kCentre);
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_THAT(Pressable(), IsEmpty());

  button.Get<Button>()->interactable = true;
  Input::PointerDown(0, kCentre);
  // Sliding off the button does not cancel the press, as long as the finger comes back before it
  // lifts.
  Input::PointerMove(0, {10, 10});
  Input::PointerUp(0, kCentre);
  Frames();
  EXPECT_THAT(clicks, ElementsAre("Go"));
}

TEST_F(PointerTest, APopupBlocksEvenAFingerThatWasAlreadyDown) {
  Object& page = Show(R"(
    children:
      - {name: Open, at: [-300, 0], size: 200, Button: {}}
      - {name: Other, at: [300, 0], size: 200, Button: {}}
      - {name: Decoration, size: 2000, Image: {}}
      - {name: Popup, active: false, size: 2000, Image: {raycastTarget: true}, children: [{name: Ok, size: 100, Button: {}}]}
  )");
  RecordClicks(page);
  page.Child(0).Get<Button>()->onClick.Subscribe(&page, [&] { page.FindChild("Popup")->SetActive(true); });
  // Decoration lies over both buttons but is no raycast target, so it blocks nothing. The popup's
  // image is one.
  EXPECT_THAT(Pressable(), ElementsAre("Open", "Other"));

  // Finger 1 is held on Other while the tap opens the popup, so its release must not click.
  Input::PointerDown(1, kCentre + Vec2{300, 0});
  Tap(kCentre - Vec2{300, 0});
  Input::PointerUp(1, kCentre + Vec2{300, 0});
  Frames();
  EXPECT_THAT(clicks, ElementsAre("Open"));
  EXPECT_THAT(Pressable(), ElementsAre("Ok"));
}

TEST_F(PointerTest, AButtonMayBeDestroyedUnderTheFinger) {
  Object& button = Show("{size: 200, Button: {}}");
  RecordClicks(button);
  Input::PointerDown(0, kCentre);
  Destroy(&button);
  // The button is gone by the time the finger lifts, and the release must cope with that.
  Frames();
  Input::PointerUp(0, kCentre);
  Frames();
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(PointerTest, AToggleReportsEachChangeAndShowsItsFace) {
  Object& object = Show("{size: 200, Toggle: {onFace: Tick}, children: [{name: Tick}]}");
  std::vector<bool> changes;
  object.Get<Toggle>()->onValueChanged.Subscribe(&object, [&](bool on) { changes.push_back(on); });
  EXPECT_FALSE(object.Child(0).IsActive());
  Tap(kCentre);
  // It is on already, so this reports nothing and the next tap is the second change.
  object.Get<Toggle>()->SetOn(true);
  EXPECT_TRUE(object.Child(0).IsActive());
  Tap(kCentre);
  EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(PointerTest, ADragScrollsInsteadOfClickingAndAFlingStopsAtTheEnd) {
  const ScrollView& list = ShowList();
  EXPECT_THAT(Pressable(), ElementsAre("Row0", "Row1", "Row2"));
  Input::PointerDown(0, kCentre);
  // A finger that strays by 8 still clicks.
  Input::PointerUp(0, kCentre + Vec2{0, 8});
  Tap(kCentre - Vec2{0, 200});  // a row is there, but outside the window
  EXPECT_THAT(clicks, ElementsAre("Row1"));

  Input::PointerDown(0, kCentre);
  for (const float travel : {70.F, 140.F, 210.F, 280.F}) {
    Input::PointerMove(0, kCentre + Vec2{0, travel});
    Frames();
  }
  // The drag covered 280 of the 700: 0.4, counted from the top.
  EXPECT_FLOAT_EQ(list.NormalizedPosition(), 0.4F);
  Input::PointerUp(0, kCentre + Vec2{0, 280});
  // The finger lifts while moving, and the fling carries the list over the remaining 420 and no
  // further.
  Seconds(2);
  EXPECT_THAT(Pressable(), ElementsAre("Row7", "Row8", "Row9"));
  EXPECT_NEAR(list.content->WorldRect().min.y, list.Self().WorldRect().min.y, 0.5F);
  EXPECT_THAT(clicks, ElementsAre("Row1"));
}

TEST_F(PointerTest, TheWheelAndRevealScrollWithinTheEnds) {
  ScrollView& list = ShowList();
  // The list is at the top, so these five notches must be lost. If they were stored up, the single
  // notch down would not move it.
  Input::Wheel(kCentre, {0, 5});
  Input::Wheel(kCentre, {0, -1});
  Frames();
  EXPECT_THAT(CanvasQuery::Texts(), ElementsAre("1", "2", "3", "4"));
  // Reveal scrolls no further than it must. Row 6 ends at 700, so the window goes to 400 and shows
  // it at the bottom, while row 3 then comes in at the top.
  list.Reveal(list.content->Child(6));
  EXPECT_THAT(Pressable(), ElementsAre("Row4", "Row5", "Row6"));
  list.Reveal(list.content->Child(3));
  EXPECT_THAT(Pressable(), ElementsAre("Row3", "Row4", "Row5"));
}

TEST_F(PointerTest, AGridSkipsHiddenChildrenAndFitsTheRest) {
  Object& grid = Show(R"(
    Layout: {direction: Grid, columns: 2, spacing: 10, padding: 5, fitWidth: true, fitHeight: true}
    children: [{name: "Cell${i}", repeat: 4, size: 100}]
  )");
  grid.Child(1).SetActive(false);
  Frames();
  // Three cells are left, in two rows of two: 2 * 100 + 10 + 2 * 5 = 220. Child 2 moves up into
  // the place of the hidden one, at 110 - 5 - 50 = 55.
  EXPECT_EQ(grid.Size(), Vec2(220));
  EXPECT_EQ(grid.Child(2).LocalPosition(), Vec2(55, 55));
  EXPECT_EQ(grid.Child(3).LocalPosition(), Vec2(-55, -55));
}

}  // namespace
}  // namespace zen
