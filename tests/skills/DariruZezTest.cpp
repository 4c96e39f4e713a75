/*
 * Casts the ultimate of fighter 9 and checks that what one opponent or one shot used up is there
 * again for the next: the web on a survival opponent, and the width of the threads.
 */
#include "engine/render/LineRenderer.h"
#include "fight/states/CharacterSkillStates.h"
#include "skills/SkillTest.h"

namespace zen {
namespace {

constexpr int kDariru = 9;

class DariruZezTest : public SkillTest {
 protected:
  void Cast() {
    FreezeNpc();
    PlaceApart(100);
    Seconds(1);
    Player().SetKI(Player().maxKI());
    Player().ChangeState(Player().ultimateSkillState);
  }

  static bool OpponentIsWebbed() {
    // Looked up under the current opponent each time, so a web that went with an earlier one can't
    // count.
    const Object* const web = Npc().Self().FindChild("Cradle");
    return web && web->IsActive();
  }
};

TEST_F(DariruZezTest, WebsTheNextSurvivalOpponentAfterTheWebWentWithTheLast) {
  StartFight("SURVIVAL", kDariru);
  Cast();
  ASSERT_TRUE(Eventually(OpponentIsWebbed, 3));
  const Ref<BaseCharacter> first = &Npc();
  first->SetHP(0);
  ASSERT_TRUE(Eventually([&first] { return !first; }, 20));

  Cast();
  EXPECT_TRUE(Eventually(OpponentIsWebbed, 3));
}

TEST_F(DariruZezTest, ThreadsThatWereCutHaveTheirWidthWhenShotAgain) {
  StartFight("TRAINING", kDariru);
  Cast();
  const LineRenderer& thread = *World::Current().FindByName("Thread1")->Get<LineRenderer>();
  int shots = 0;
  for (bool wasOut = false; IsCasting(); Frames()) {
    // The exchange returns the state of the last frame and stores the new one, so a shot counts
    // only in the frame in which the thread comes on.
    shots += !std::exchange(wasOut, thread.IsRunning()) && thread.IsRunning();
    ASSERT_TRUE(!thread.IsRunning() || thread.startWidth > 0) << "shot " << shots;
  }
  EXPECT_EQ(shots, 3);
}

}  // namespace
}  // namespace zen
