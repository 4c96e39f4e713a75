/*
 * Stuns the opponent, then opens portals on a series of timers and fires a volley from the same
 * points while beams link them. The spawn points serve three users: the portals, the muzzles that
 * are filled in at each reload, and the ends of the beams. A timer's index selects both the portal
 * and its point, so the three lists have to agree in order and size, which Awake and Validate see
 * to.
 */
#include "fight/fighter/BaseCharacter.h"
#include "skills/addons/KnockBackControl.h"
#include "skills/addons/LineRenderderControl.h"
#include "skills/addons/SpawnMultiBulletControl.h"
#include "skills/addons/StunningBulletControl.h"
#include "skills/characters/UltimateScript.h"

namespace zen {

/// Stuns the opponent, opens six portals one after another, and fires out of them while beams join them.
class DeruraDizevev final : public UltimateScript {
 public:
  void Describe(Fields& fields) override {
    UltimateScript::Describe(fields);
    fields("anim1SpawnTime", anim1SpawnTime)("spawnPoints", spawnPoints)("spawnTimers", spawnTimers);
    fields("portalFxPrefab", portalFxPrefab);
  }

  void Need(Needs& needs) override {
    UltimateScript::Need(needs);
    NeedAddOns<KnockBackControl, StunningBulletControl, SpawnMultiBulletControl, LineRenderderControl>(needs);
    NeedAnimations(needs, kAnims);
    // Volley passes twelve segments, six edges drawn twice, so this number has to change along
    // with that list.
    NeedLines(needs, kBeamsSlot, 12);
  }

  void Validate(const Data& source, Reader& reader) override {
    UltimateScript::Validate(source, reader);
    // The beams read points 0 to 5 whatever the number of timers, and each portal needs a point of
    // its own. So 4 timers still call for 6 points, and 8 timers call for 8.
    if (spawnPoints.size() < std::max(kCorners, spawnTimers.Count()))
      reader.Report(source, "too few spawn points");
  }

  void Awake() override {
    portalFxArray.resize(spawnTimers.Count());
    // The portals share one template, but each has its own slot, so that they can all stand open
    // together.
    for (CastEffect& portal : portalFxArray) portal.source = portalFxPrefab.Value();
  }

  void ReloadSkillControlInformation() override {
    UltimateScript::ReloadSkillControlInformation();
    std::vector<Vec2>& muzzles = AddOnAt<SpawnMultiBulletControl>(kVolleySlot).spawnPoints;
    // The list belongs to the add-on and outlasts a reload. Without clearing it, a second reload
    // would turn 6 muzzles into 12.
    muzzles.clear();
    for (std::size_t i = 0; i < spawnPoints.size(); ++i) muzzles.push_back(Corner(i));
  }

  void AboutToBeDisabled() override {
    // The steps only open portals and never close them, so they are put away here, when the script
    // is about to be disabled.
    std::ranges::for_each(portalFxArray, &CastEffect::Hide);
    UltimateScript::AboutToBeDisabled();
  }

  void NeedRig(RigNeeds& rig) const override {
    UltimateScript::NeedRig(rig);
    rig.Part(RigPart::crossHair);
  }

 private:
  enum Step { kKnockBack, kStun, kOpenPortals, kVolley };
  enum Anim { kPortalsAnim = 1, kVolleyAnim, kAnims };
  enum Slot { kKnockBackSlot, kStunSlot, kVolleySlot, kBeamsSlot };
  static constexpr std::size_t kCorners = 6;

  bool IsOver() const override { return currentStep > kVolley; }

  void RunStep() override {
    switch (currentStep) {
      case kKnockBack: return KnockBackOpening(kKnockBackSlot);
      case kStun: return StunBulletOpening(kStunSlot, anim1SpawnTime);
      case kOpenPortals: return OpenPortals();
      case kVolley: return Volley();
    }
  }

  void OpenPortals() {
    PlayAnimation(kPortalsAnim);
    // This test has to come first: after the last timer the index no longer names a portal or a
    // point.
    if (spawnTimers.IsOver()) return EndStep();
    if (!spawnTimers.Tick()) return;
    const Vec2 position = Corner(spawnTimers.Index());
    portalFxArray[spawnTimers.Index()].Show(*owner, position);
    if (spawnTimers.Index() == 0) Log::Debug("First portal at ({}, {})", position.x, position.y);
    // Only now may the index move on, since the lines above use it for the point and the slot. One
    // call opens one portal at most.
    spawnTimers.Next();
  }

  void Volley() {
    PlayAnimation(kVolleyAnim, true);
    AddOnAt<SpawnMultiBulletControl>(kVolleySlot).SpawnProjectiles({}, false, true);
    // The triangles of the even and of the odd portals, each drawn twice over.
    AddOnAt<LineRenderderControl>(kBeamsSlot)
        .SetLineRenderer({Edge(0), Edge(2), Edge(4), Edge(1), Edge(3), Edge(5),  //
                          Edge(0), Edge(2), Edge(4), Edge(1), Edge(3), Edge(5)});
  }

  Vec2 Corner(std::size_t index) const { return owner->CalculatorSpawnPosition(spawnPoints[index]); }
  // Joins a corner to the next but one, so the even and the odd corners form separate triangles.
  // From 0, 2 and 4 the edges run to 2, 4 and 0, as 4 + 2 = 6 wraps round to 0. From 5 the edge
  // runs to 1.
  LineRenderderControl::Segment Edge(std::size_t from) const {
    return {Corner(from), Corner((from + 2) % kCorners)};
  }

  Countdown anim1SpawnTime;
  /// Of the portals and the bullets, in the frame of the fighter's body.
  std::vector<Vec2> spawnPoints;
  TimerSeries spawnTimers;
  Maybe<Ref<Object>> portalFxPrefab;

  std::vector<CastEffect> portalFxArray;
};

ZEN_REGISTER(DeruraDizevev);

}  // namespace zen
