/*
 * Places two fighters, or lets bots move them, and checks what the fight camera shows on many
 * shapes of screen. Most tests settle the fighters, read the view back and compare it with the
 * drawn figures and with the height that their distance calls for. Others watch frame by frame,
 * since there the path of the camera matters and not just where it ends. Screen size and time
 * scale are global, so tests that change the screen put the default back at the end.
 */
#include "fight/camera/BattleCamera.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "fight/MapInfo.h"
#include "fight/fighter/FighterMoveController2D.h"
#include "support/FightTest.h"

namespace zen {
namespace {

/// The shapes of screen that a window can take, with the widest distance that the mover lets the fighters
/// stand at on each.
constexpr struct {
  Vec2 screen;
  float widest;
} kScreens[] = {{{1080, 1080}, 375}, {{960, 720}, 375},   {{1350, 1000}, 450}, {{1280, 720}, 450},
                {{1440, 720}, 525},  {{2290, 1000}, 525}, {{1680, 720}, 450},  {{2400, 1000}, 450}};
/// Room beside a fighter's root that the view may keep for its figure, and the camera's lift above them.
constexpr float kRoom = 40;
constexpr float kLift = 25;

class BattleCameraTest : public FightTest {
 protected:
  void SetUp() override { StartFight(); }

  // Four seconds let the camera finish its approach, so what is read afterwards is its resting
  // view and not a point on the way.
  void Settle(Vec2 player, Vec2 npc) {
    Player().SetPosition(player);
    Npc().SetPosition(npc);
    Seconds(4);
  }
  static BattleCamera& Rig() { return *BattleCamera::I(); }
  static float Size() { return Camera::Main()->orthographicSize; }
  static SpriteRenderer& Overlay() {
    return *World::Current().FindByName("BlackOverlay")->Get<SpriteRenderer>();
  }
  /// The view as the driver reports it.
  Rect ReportedView() {
    const Reply state = Play("state");
    const Data* const view = state["fight"].Find("view");
    if (!view) {
      // ASSERT macros need a function that returns void, so a missing view is recorded here and an
      // empty one is returned.
      ADD_FAILURE() << "no view in " << state.ToJson();
      return {};
    }
    const auto side = [&](std::string_view name) { return std::stof(view->Find(name)->text); };
    return {{side("left"), side("bottom")}, {side("right"), side("top")}};
  }
};

TEST_F(BattleCameraTest, TheDriverReportsWhatTheCameraShows) {
  Settle({-30, kStanding}, {30, kStanding});
  const Rect view = ReportedView();
  // The fighters are 60 apart, which needs no more than the smallest view, 140 high.
  EXPECT_NEAR(view.Size().y, 140, 0.1);
  EXPECT_NEAR(view.Size().x, 140 * Camera::Aspect(), 0.1);
  EXPECT_NEAR(view.Centre().x, 0, 0.1) << "centred between the fighters";
  EXPECT_NEAR(view.Centre().y, kStanding + 25, 0.1) << "above them";

  Settle({-60, 120}, {90, 120});
  const Rect moved = ReportedView();
  EXPECT_GT(moved.min.y, view.min.y + 50);
  // Midway between -60 and 90.
  EXPECT_NEAR(moved.Centre().x, 15, 0.1);
}

/// All that is drawn of the fighter's figure.
Rect Figure(BaseCharacter& fighter) {
  const std::vector<SkeletonAnimation*> parts = fighter.Self().GetAllInChildren<SkeletonAnimation>();
  // The union starts from a real part. An empty rectangle would pull the origin into every figure.
  // A fighter without parts makes at() throw.
  Rect figure = parts.at(0)->Bounds();
  for (const SkeletonAnimation* part : parts) figure = figure.Union(part->Bounds());
  return figure;
}

/// The view's height that holds both figures whole at that distance apart, and no more than that.
float Needed(Vec2 apart) {
  // The width is turned into a height through the aspect. On a square screen, 60 apart needs 60 +
  // 80 = 140, the same as the floor, and 300 apart needs 380. Upwards, the room and the lift are
  // both counted twice, which adds 130.
  return std::max({140.F, (apart.x + 2 * kRoom) / Camera::Aspect(), apart.y + 2 * (kRoom + kLift)});
}

bool HoldsWhole(const Rect& view, BaseCharacter& fighter) {
  // Cutting the figure to the view must change nothing, so a figure that just touches the edge
  // still counts as whole.
  const Rect figure = Figure(fighter);
  return view.Intersection(figure) == figure;
}

TEST_F(BattleCameraTest, GrowsWithTheDistanceApartAndHoldsBothFiguresWhole) {
  const MapInfo& map = *Rig().CurrentMapInfo();
  for (const auto& [screen, widest] : kScreens) {
    Screen::SetSize(screen);
    const std::string shape = fmt::format("{}x{}", screen.x, screen.y);
    Settle({-30, kStanding}, {30, kStanding});
    EXPECT_NEAR(ReportedView().Size().y, 140, 0.1) << shape << ": a close fight is framed as before";

    // The height of the previous step is kept, as the view may not shrink while the fighters move
    // apart. Each step must also stay within Needed, so showing everything from far away would not
    // pass.
    float height = 0;
    for (float apart = 40; apart <= widest; apart += 15) {
      Settle({-apart / 2, kStanding}, {apart / 2, kStanding});
      const Rect view = ReportedView();
      EXPECT_TRUE(HoldsWhole(view, Player()) && HoldsWhole(view, Npc()))
          << shape << ", " << apart << " apart";
      EXPECT_LE(view.Size().y, Needed({apart, 0}) + 0.1F) << shape << ", " << apart << " apart";
      EXPECT_GE(view.Size().y, height - 0.1F) << shape << ", " << apart << " apart";
      height = view.Size().y;
    }
    // The second sweep starts from a close pair again, so the height reached by the first must be
    // forgotten.
    height = 0;
    // At the last step the upper fighter is kStanding below the sky.
    for (float above = 0; above <= map.sky - 2 * kStanding; above += 15) {
      Settle({-20, kStanding}, {20, kStanding + above});
      const Rect view = ReportedView();
      EXPECT_TRUE(HoldsWhole(view, Player()) && HoldsWhole(view, Npc()))
          << shape << ", " << above << " above";
      EXPECT_LE(view.Size().y, Needed({40, above}) + 0.1F) << shape << ", " << above << " above";
      EXPECT_GE(view.Size().y, height - 0.1F) << shape << ", " << above << " above";
      height = view.Size().y;
    }
  }
  // The screen size is static and would otherwise carry over into whatever runs next.
  Screen::SetSize(Screen::kDefaultSize);
}

TEST_F(BattleCameraTest, FollowsABotFightWithNoFigureCutAndNoSwingToTheWidestView) {
  for (const Vec2 screen : {Vec2{1080, 1080}, Vec2{1440, 1080}, Vec2{1920, 1080}, Vec2{2520, 1080}}) {
    Screen::SetSize(screen);
    StartFight("VERSUS");
    Play("bot on");
    int framed = 0;
    int cut = 0;
    int tooWide = 0;
    int ultimates = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
      // Both are healed each frame, so that no knock-out ends the fight during the 3600 frames.
      Player().SetHP(Player().maxHP());
      Npc().SetHP(Npc().maxHP());
      Frames();
      // A close-up and a fighter hidden off the arena are framed on purpose.
      if (Rig().IsHeld() || !Player().physicHandler->IsEnabled() || !Npc().physicHandler->IsEnabled())
        continue;
      ++framed;
      // This counts frames spent casting, not casts. The check below only makes sure that the run
      // had an ultimate in it.
      ultimates += Player().IsCastingUltimate() || Npc().IsCastingUltimate();
      const Rect view = Camera::Main()->View();
      // Each fighter counts by itself, so one frame can add two.
      cut += !HoldsWhole(view, Player()) + !HoldsWhole(view, Npc());
      // The approach may trail the fighters as they close in, but never by this much.
      tooWide += view.Size().y > 1.5F * Needed(glm::abs(Player().Position() - Npc().Position()));
    }
    // At most 599 of the 3600 frames may be skipped. Without this, a camera that was held all the
    // time would pass with nothing checked.
    EXPECT_GT(framed, 3000);
    EXPECT_GT(ultimates, 0) << screen.x << "x" << screen.y;
    EXPECT_EQ(cut, 0) << screen.x << "x" << screen.y;
    EXPECT_EQ(tooWide, 0) << screen.x << "x" << screen.y;
  }
  Screen::SetSize(Screen::kDefaultSize);
}

TEST_F(BattleCameraTest, HoldsBothFiguresWholeAtTheWidestDistanceOnEveryScreen) {
  const MapInfo& map = *Rig().CurrentMapInfo();
  const float halfBody = Player().physicHandler->PhysicCollider()->size.x / 2;
  // A fighter's root stays half a body away from each wall, so this is the furthest apart that two
  // roots can be.
  const float betweenWalls = map.right - map.left - 2 * halfBody;
  const float low = kStanding;
  const float high = map.sky - kStanding;
  for (const auto& [screen, widest] : kScreens) {
    Screen::SetSize(screen);
    // In an arena narrower than the screen's widest distance, the walls set the limit.
    const float apart = std::min(widest, betweenWalls);
    const float leftmost = map.left + halfBody;
    const float middle = -apart / 2;
    const float rightmost = map.right - halfBody - apart;
    const struct {
      Vec2 player;
      Vec2 npc;
    } stands[] = {{{leftmost, low}, {leftmost + apart, low}},   {{middle, low}, {middle + apart, low}},
                  {{rightmost, low}, {rightmost + apart, low}}, {{rightmost + apart, high}, {rightmost, low}},
                  {{middle, low}, {middle + apart, high}},      {{-10, low}, {10, high}}};
    for (const auto& [player, npc] : stands) {
      Settle(player, npc);
      const Rect view = ReportedView();
      for (BaseCharacter* fighter : {&Player(), &Npc()}) {
        EXPECT_TRUE(HoldsWhole(view, *fighter))
            << screen.x << "x" << screen.y << ": the fighter at " << fighter->Position().x << ", "
            << fighter->Position().y << " is cut off";
      }
      // The ground in the lower third of the screen, and the arena in the middle of a view wider than it.
      EXPECT_LE(map.ground - view.min.y, view.Size().y / 3) << screen.x << "x" << screen.y;
      // The view may pass each wall by 20, so one wider than the arena plus 40 cannot keep to both
      // limits and is centred instead.
      if (view.Size().x > map.right - map.left + 40) {
        EXPECT_NEAR(view.Centre().x, (map.left + map.right) / 2, 0.1) << screen.x << "x" << screen.y;
      }
    }

    Settle({-30, low}, {30, low});
    EXPECT_NEAR(ReportedView().Size().y, 140, 0.1) << "a close fight is framed as before";
  }
  Screen::SetSize(Screen::kDefaultSize);
}

TEST_F(BattleCameraTest, StaysInTheArenaUnlessItShowsOneFighter) {
  const MapInfo& map = *Rig().CurrentMapInfo();
  // Both stand in the upper right corner, where a view centred on them would go past the limits of
  // 20 beyond the wall and 45 above the sky.
  Settle({map.right - 50, map.sky - 20}, {map.right - 10, map.sky - 20});
  EXPECT_NEAR(Camera::Main()->View().max.x, map.right + 20, 0.1);
  EXPECT_NEAR(Camera::Main()->View().max.y, map.sky + 45, 0.1);

  Rig().ShowOnlyP2();
  Seconds(1);
  // With one fighter shown the limits no longer hold, and the camera stands exactly on a fighter
  // 10 from the wall.
  EXPECT_FLOAT_EQ(Rig().Position().x, Npc().Position().x);
}

TEST_F(BattleCameraTest, GrowsSmoothlyAsTheFightersPartAndNeverLosesThePlayer) {
  const MapInfo& map = *Rig().CurrentMapInfo();
  const float wall = map.left + 12;
  Settle({wall, kStanding}, {wall + 100, kStanding});
  // The opponent jumps from 100 to 450 away in a single step, while the camera has to get there
  // gradually.
  Npc().SetPosition({wall + 450, kStanding});
  float size = Size();
  for (int frame = 0; frame < 90; ++frame) {
    Frames();
    // Size is half the view's height. It may never fall on the way out, and it must grow by less
    // than 6 a frame.
    ASSERT_GE(Size(), size) << frame;
    ASSERT_LT(Size() - size, 6) << frame;
    size = Size();
    const Rect view = ReportedView();
    // While the view widens towards the opponent, the player at the wall must stay at least 5
    // inside the left edge.
    ASSERT_GE(Player().Position().x, view.min.x + 5) << frame;
  }
  EXPECT_TRUE(ReportedView().Contains(Npc().Position()));
}

TEST_F(BattleCameraTest, CloseUpEndsWithoutLiftingAPause) {
  // The zoom has to advance while the world stands still, so the close-up cannot run on scaled
  // time. When it ends, a scale of 0 belongs to the pause and must stay.
  Time::SetScale(0);
  Rig().SlowMo(0.5F, &Npc(), true);
  Frames(40);
  EXPECT_NEAR(Size(), 56, 2);
  EXPECT_EQ(Time::Scale(), 0);

  Time::SetScale(0.5F);
  Rig().SlowMo(0.5F, &Npc(), true);
  Frames(24);
  // The slow scale still holds after 24 frames and is back to 1 by the 27th.
  EXPECT_EQ(Time::Scale(), 0.5F);
  Frames(3);
  EXPECT_EQ(Time::Scale(), 1);
  Seconds(3);
  // Half of the closest view's height of 140.
  EXPECT_NEAR(Size(), 70, 0.1);
}

TEST_F(BattleCameraTest, ShakeComesToRestAndTheDarkLiftsAfterAnUltimate) {
  const Object& lens = Camera::Main()->Self();
  Rig().Shake(2, 0.3F);
  Frames();
  EXPECT_NE(lens.LocalPosition(), Vec2{});
  Seconds(0.4);
  // The lens must return to exactly zero. A small remainder would leave the view off centre after
  // each shake.
  EXPECT_EQ(lens.LocalPosition(), Vec2{});
  EXPECT_EQ(lens.LocalAngle(), 0);

  // A reference, so that the conditions below read the present alpha and not a copy.
  const Color& dark = Overlay().color;
  Play("set p1 ki 100\npress ULTIMATE");
  EXPECT_TRUE(Eventually([&] { return dark.a >= 0.69F; }, 1));
  EXPECT_TRUE(Eventually([&] { return dark.a <= 0.01F; }, 15));
}

TEST_F(BattleCameraTest, TheDarkOfAnUltimateCoversTheWholeViewOnEveryScreen) {
  for (const auto& [screen, widest] : kScreens) {
    Screen::SetSize(screen);
    for (const float apart : {40.F, widest}) {
      Settle({-apart / 2, kStanding}, {apart / 2, kStanding});
      for (int frame = 0; frame < 10; ++frame) {
        // The shake is renewed each frame so that it never dies down, and the overlay must cover
        // the view however the lens is moved.
        Rig().Shake(3, 1);
        Frames();
        const Rect view = Camera::Main()->View();
        EXPECT_EQ(Overlay().Bounds().Intersection(view), view)
            << screen.x << "x" << screen.y << ", " << apart << " apart";
      }
    }
  }
  Screen::SetSize(Screen::kDefaultSize);
}

}  // namespace
}  // namespace zen
