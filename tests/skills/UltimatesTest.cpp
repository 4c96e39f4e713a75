#include <regex>
#include <set>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "fight/MapInfo.h"
#include "fight/camera/BattleCamera.h"
#include "fight/states/CharacterSkillStates.h"
#include "framework/ui/CanvasManager.h"
#include "support/FightTest.h"

namespace zen {
namespace {

struct Ultimate {
  int id;
  std::string name;
  /// The hits that it lands, in order, as a regular expression: n is one of a series, H a hard one, s one
  /// that stuns, and x any other. The shove that makes room for it comes first, and is left out.
  std::string hits;
};

void PrintTo(const Ultimate& ultimate, std::ostream* out) { *out << ultimate.name; }

const Ultimate kUltimates[] = {
    {1, "Roza", "n{16}H"},        {2, "Vedadaro", "n{6}Hn{3}H"},
    {3, "Voskaren", "n{8}H"},     {4, "Derura", "n{12}H"},
    {5, "Ruda", "n{8}HH"},        {6, "Dodirod", "n{13}H"},
    {7, "Zuru", "n{13}H"},        {8, "Vozo", "n{9}Hn{5}H"},
    {9, "Dariru", "n{5}Hn{5}H"},  {10, "Zaze", "n{5}Hn{4}Hn{6}H"},
    {11, "Zavire", "Hn{9}H"},     {12, "Gelvira", "n{13}H"},
    {13, "Deruz", "n{13}H"},      {14, "Dudozi", "n{14}H"},
    {15, "Tarrovan", "n{10}H"},   {16, "Brannoch", "n{8}H"},
    {17, "Duzera", "n{5}Hn{3}H"}, {18, "Duvid", "n{4}Hn{7}H"},
    {19, "Bee", "n{8}H"},         {20, "Rirer", "n{13}H"},
    {21, "Davi", "n{6}Hn{3}H"},   {22, "Ravuda", "n{14}H"},
    {23, "Zeda", "n{13}H"},       {24, "Raduz", "n{14}H"},
    {25, "Mabrin", "n{4}Hn{5}H"}, {26, "Solvane", "n{10}H"},
    {27, "Korrik", "n{4}x"},      {28, "Ignar", "n{5}H"},
    {29, "Sennet", "ssH{6}n"},  // his two descriptions are swapped
    {30, "Nyxa", "n{8}xx?"},    // the computer may carry her combo on
};

/// Where the fighters stand for a cast to the right, from the middle of the arena or else from its right
/// wall.
struct Stand {
  const char* name;
  float caster;
  float victim;
  bool fromWall = false;
};

constexpr Stand kNear{"near", -15, 15};
constexpr Stand kVictimAtWall{"victim at the wall", -80, -14, true};
constexpr Stand kStands[] = {
    kNear, {"far", -110, 110}, kVictimAtWall, {"caster at the wall", -14, -80, true}};

constexpr int kOrdinaryFighter = 1;
constexpr double kLongestCast = 7;
/// For a missile to land, a thrown fighter to recover, and the last sparks to die.
constexpr double kAftermath = 4;

char LetterOf(const HitData& hit) {
  switch (hit.index) {
    case HitDataIndexName::ULTIMATE_MOVE_0: return 'n';
    case HitDataIndexName::ULTIMATE_MOVE_1: return 'H';
    case HitDataIndexName::ULTIMATE_MOVE_2: return 's';
    default: return 'x';
  }
}

/// All that is drawn in the arena, the darkening of the camera included. Scenery comes and goes by itself.
std::set<Renderer*> Showing() {
  std::set<Renderer*> showing;
  for (Renderer* renderer : World::Current().FindAll<Renderer>()) {
    const Object& object = renderer->Self();
    if (!object.GetInParent<Overlay>() && !object.GetInParent<MapInfo>()) showing.insert(renderer);
  }
  return showing;
}

bool IsInArena(const BaseCharacter& fighter) {
  const MapInfo& arena = *fighter.mapInfo;
  return Rect{{arena.left, arena.ground}, {arena.right, arena.sky}}.Contains(fighter.Position());
}

class UltimatesTest : public FightTest, public testing::WithParamInterface<Ultimate> {
 protected:
  void StartAs(bool player, const std::string& mode = "TRAINING") {
    StartFight(mode, player ? GetParam().id : kOrdinaryFighter, player ? kOrdinaryFighter : GetParam().id);
    Watch(player ? Player() : Npc());
  }

  void Watch(BaseCharacter& caster) {
    mCaster = &caster;
    mVictim = mCaster->Opponent();
    mVictim->wasHit.Subscribe(nullptr, [this](const HitData& hit) {
      if (!mHits.empty() || hit.index != HitDataIndexName::NONE) mHits += LetterOf(hit);
      mLowestHealth = std::min(mLowestHealth, mVictim->HP());
    });
    if (!Npc().isTraining()) FreezeNpc();
    Seconds(kAftermath);
    mScenery = Showing();
  }

  /// A `side` of -1 mirrors the stand.
  void Cast(const Stand& stand, float side) {
    const float origin = stand.fromWall ? MapInfo::Find()->right : 0;
    mCaster->SetPosition({(origin + stand.caster) * side, kStanding});
    mVictim->SetPosition({(origin + stand.victim) * side, kStanding});
    Seconds(1);  // for the camera to catch up, since bullets die outside its view
    mVictim->SetHP(mLowestHealth = mVictim->maxHP());
    mCaster->SetHP(mCaster->maxHP());
    mCaster->SetKI(mCaster->maxKI());
    mHits.clear();
    ASSERT_TRUE(mCaster->ultimateSkillState->CanEnterState());
    mCaster->ChangeState(mCaster->ultimateSkillState);
  }

  bool IsCasting() const { return mCaster->IsCastingUltimate(); }

  /// Lets the cast run, and returns how long it lasted.
  double ExpectItEndsByItself() {
    const double start = Time::Now();
    bool inside = true;
    EXPECT_TRUE(Eventually([&] {
      inside = inside && IsInArena(*mCaster) && IsInArena(*mVictim);
      return !IsCasting();
    }));
    EXPECT_TRUE(inside) << "a fighter left the arena";
    const double duration = Time::Now() - start;
    EXPECT_LT(duration, kLongestCast);
    EXPECT_LT(duration, mCaster->currentPowerData().ultimateMoveData.endTime - kFrame)
        << "it ran into its time limit";
    return duration;
  }

  double ExpectWholeCast() {
    const double duration = ExpectItEndsByItself();
    ExpectCleanEnd();
    ExpectAllHits();
    return duration;
  }

  void ExpectAllHits() const {
    EXPECT_TRUE(std::regex_match(mHits, std::regex(GetParam().hits)))
        << mHits << " is not " << GetParam().hits;
    // As if the caster were of ordinary strength, since the mode scales the computer's.
    const float damage = static_cast<float>(mVictim->maxHP() - mLowestHealth) / mCaster->damageMultiplier();
    EXPECT_THAT(damage / static_cast<float>(mVictim->currentPowerData().maxHP),
                testing::AllOf(testing::Ge(0.2F), testing::Le(0.35F)));
  }

  void CutShortAfter(double seconds) {
    Seconds(seconds);
    mCaster->OnGetHit(*mVictim->GetHitData(HitDataIndexName::ATK_COMBO_5), mCaster->Position());
    ExpectCleanEnd();
  }

  void ExpectCleanEnd() {
    Seconds(kAftermath);
    ExpectFree(*mCaster);
    ExpectFree(*mVictim);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(BattleCamera::I()->IsHeld());
    ExpectNothingLeft();
  }

  void ExpectNothingLeft() {
    for (Renderer* renderer : Showing()) {
      EXPECT_TRUE(mScenery.contains(renderer)) << renderer->Self().Path() << " is left showing";
    }
    EXPECT_EQ(errors.Take(), "");
  }

  static void ExpectFree(const BaseCharacter& fighter) {
    SCOPED_TRACE(fighter.Self().name);
    EXPECT_EQ(EnumName(fighter.stateID()), "IdleStateID");
    EXPECT_TRUE(IsInArena(fighter));
    EXPECT_TRUE(fighter.bodyCollider->IsRunning());
    EXPECT_TRUE(fighter.CharacterRenderer->IsRunning());
    EXPECT_EQ(fighter.Self().Angle(), 0);
  }

  Ref<BaseCharacter> mCaster;
  Ref<BaseCharacter> mVictim;
  std::set<Renderer*> mScenery;
  std::string mHits;
  int mLowestHealth = 0;
};

// The casts of a side follow one another in one fight, so each also shows that the last left nothing behind.
TEST_P(UltimatesTest, LandsItsHitsAndLeavesTheFightAsItFoundIt) {
  for (const bool player : {true, false}) {
    SCOPED_TRACE(player ? "as the player" : "as the computer");
    StartAs(player);
    double duration = 0;
    for (const float side : {1.F, -1.F}) {
      for (const Stand& stand : kStands) {
        SCOPED_TRACE(fmt::format("{}{}", stand.name, side < 0 ? ", mirrored" : ""));
        Cast(stand, side);
        duration = ExpectWholeCast();
        if (HasFailure()) return;
      }
    }
    for (const double part : {0.25, 0.5, 0.8}) {
      SCOPED_TRACE(fmt::format("cut short at {}", part));
      Cast(kNear, -1);
      CutShortAfter(duration * part);
      Cast(kNear, 1);
      ExpectWholeCast();
      if (HasFailure()) return;
    }
  }
}

TEST_P(UltimatesTest, StandsStillWhileTheGameIsPaused) {
  StartAs(true);
  Cast(kNear, 1);
  const auto moment = [this] { return std::tuple(mCaster->Position(), mVictim->Position(), mHits); };
  for (; IsCasting(); Frames(5)) {
    Battle().OnPause();
    Time::SetScale(0);
    const auto before = moment();
    Frames(3);
    ASSERT_EQ(moment(), before);
    Time::SetScale(1);
    Battle().OnResume();
  }
  ExpectCleanEnd();
  ExpectAllHits();
}

TEST_P(UltimatesTest, EndsCleanlyAgainstABlockAndAgainstAnotherCast) {
  StartAs(false);
  for (const Stand& stand : kStands) {
    SCOPED_TRACE(fmt::format("blocked, {}", stand.name));
    Play("hold BLOCK");
    Cast(stand, 1);
    ASSERT_EQ(EnumName(mVictim->stateID()), GetParam().name == "Ignar" ? "NullStateID" : "BlockStateID");
    ExpectItEndsByItself();
    Play("release BLOCK");
    ExpectCleanEnd();
  }

  // The controls refuse a second cast, but nothing may depend on that.
  StartFight("TRAINING", GetParam().id, GetParam().id);
  Watch(Player());
  for (const Stand& stand : kStands) {
    SCOPED_TRACE(fmt::format("both at once, {}", stand.name));
    Cast(stand, 1);
    mVictim->ChangeState(mVictim->ultimateSkillState);
    Seconds(kLongestCast);
    ExpectCleanEnd();
  }
}

TEST_P(UltimatesTest, LeavesAnOpponentThatItKnocksOutLying) {
  // A win ends the cast at once. In a survival fight it runs on until the next opponent steps in.
  for (const auto& [player, health] : {std::pair(false, 60), std::pair(true, 10), std::pair(true, 110)}) {
    SCOPED_TRACE(fmt::format("as the {}, from {} HP", player ? "player" : "computer", health));
    StartAs(player, player ? "SURVIVAL" : "VERSUS");
    Cast(kVictimAtWall, 1);
    mVictim->SetHP(health);
    ASSERT_TRUE(Eventually([this] { return mVictim->isDead(); }));
    const auto& puppet = dynamic_cast<const SkeletonAnimation&>(*mVictim->CharacterRenderer);
    const std::string pose(puppet.AnimationName());
    float height = mVictim->Position().y;
    ASSERT_TRUE(Eventually([&] {
      EXPECT_TRUE(IsInArena(*mCaster) && IsInArena(*mVictim));
      EXPECT_EQ(puppet.AnimationName(), pose);
      EXPECT_LE(mVictim->Position().y, height + 1) << "it was lifted";
      height = mVictim->Position().y;
      return HasFailure() || CanvasManager::IsPopupShown() || mCaster->Opponent() != mVictim;
    }));
    if (HasFailure()) return;
    EXPECT_FALSE(mVictim->bodyCollider->IsRunning());
    if (player) FreezeNpc();
    ASSERT_TRUE(Eventually([this] { return !IsCasting(); }, kLongestCast));
    Seconds(1);
    EXPECT_TRUE(mCaster->bodyCollider->IsRunning());
    if (player) continue;
    Seconds(kAftermath);
    EXPECT_EQ(mCaster->currentState, mCaster->winState);
    ExpectNothingLeft();
  }
  EXPECT_EQ(errors.Take(), "");
}

TEST_P(UltimatesTest, LeavesTheWinnerAloneWhenItsCasterIsKnockedOut) {
  StartAs(false, "VERSUS");
  Cast(kNear, 1);
  Seconds(0.1);
  mCaster->SetHP(0);
  Seconds(kLongestCast);
  EXPECT_EQ(mVictim->currentState, mVictim->winState);
  EXPECT_FALSE(mCaster->bodyCollider->IsRunning());
  ExpectNothingLeft();
}

INSTANTIATE_TEST_SUITE_P(Roster, UltimatesTest, testing::ValuesIn(kUltimates),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace zen
