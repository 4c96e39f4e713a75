/*
 * Fires pooled blasts from either fighter and measures damage, hit bursts and time in flight. Fire
 * takes a free blast from its owner's pool, starts it and turns it; Flight then runs the fight
 * until that blast stops. Bursts counts the hit effects of one owner that are showing at that
 * moment.
 */
#include "skills/KiBlast.h"

#include "fight/PoolingList.h"
#include "support/FightTest.h"

namespace zen {
namespace {

class KiBlastTest : public FightTest {
 protected:
  void SetUp() override {
    StartFight();
    PlaceApart(200);
  }

  static KiBlast& Fire(BaseCharacter& owner, Vec2 from, Vec2 direction) {
    // Show gives null when the pool has nothing free, so a free blast must be left here.
    KiBlast& blast = *PoolingList::Show(owner.pool->normalSKLProjectiles, from)->Get<KiBlast>();
    blast.StartSkill(&owner);
    blast.Self().SetRight(direction);
    return blast;
  }
  static int Bursts(const BaseCharacter& owner) {
    return static_cast<int>(std::ranges::count_if(owner.pool->normalSKLHitEffects,
                                                  [](const auto& burst) { return burst->IsActive(); }));
  }
  /// How many frames it flies.
  int Flight(const KiBlast& blast) {
    int frames = 0;
    for (; blast.IsRunning() && frames < 1000; ++frames) Frames();
    return frames;
  }
};

TEST_F(KiBlastTest, PassesItsOwnerAndItsSiblingsAndHitsTheOpponent) {
  const int damage = Player().GetHitData(HitDataIndexName::NORMAL_MOVE)->dame;
  // Both start behind their owner and only 2 apart, so they have to pass through him and must not
  // cancel each other.
  Fire(Player(), {-128, kStanding}, {1, 0});
  Flight(Fire(Player(), {-130, kStanding}, {1, 0}));
  EXPECT_EQ(Player().HP(), Player().maxHP());
  EXPECT_EQ(Npc().HP(), Npc().maxHP() - 2 * damage);
  EXPECT_EQ(Bursts(Player()), 2);
}

TEST_F(KiBlastTest, StillHitsWhenNoBurstIsFree) {
  while (PoolingList::Show(Player().pool->normalSKLHitEffects, {})) continue;
  // The blast has to end on the hit itself, although there is no burst left to show for it.
  EXPECT_LT(Flight(Fire(Player(), {80, kStanding}, {1, 0})), 4);
  EXPECT_LT(Npc().HP(), Npc().maxHP());
}

TEST_F(KiBlastTest, OpposingBlastsCancelWithOneBurst) {
  const KiBlast& theirs = Fire(Npc(), {70, kStanding}, {-1, 0});
  Flight(Fire(Player(), {-70, kStanding}, {1, 0}));
  EXPECT_FALSE(theirs.IsRunning());
  // Summed over both pools, because it doesn't matter whose burst it is as long as there is just
  // one.
  EXPECT_EQ(Bursts(Player()) + Bursts(Npc()), 1);
  EXPECT_EQ(Player().HP(), Player().maxHP());
  EXPECT_EQ(Npc().HP(), Npc().maxHP());
}

TEST_F(KiBlastTest, EveryFiringGetsTheWholeLifeTime) {
  // Straight up there is nothing to hit, so this is the whole life time in frames. The hit that
  // follows ends early, and the third flight must get neither less nor more than the first.
  const int miss = Flight(Fire(Player(), {}, {0, 1}));
  EXPECT_LT(Flight(Fire(Player(), {0, kStanding}, {1, 0})), miss);
  EXPECT_EQ(Flight(Fire(Player(), {}, {0, 1})), miss);
}

TEST_F(KiBlastTest, OnlyThePoolsOwnStartIsAWarmUp) {
  KiBlast& blast = *Player().pool->normalSKLProjectiles.at(0)->Get<KiBlast>();
  EXPECT_TRUE(blast.IsWarmUp());
  // The pool's own start was the first, so this counts from 2. The range runs past 255, where a
  // count kept in one byte would wrap round.
  for (int start = 2; start < 300; ++start) {
    blast.StartSkill(&Player());
    ASSERT_FALSE(blast.IsWarmUp()) << start;
  }
}

}  // namespace
}  // namespace zen
