/*
 * Plays a list of timed cues beside an ultimate's skill. The clock advances only while the owner
 * is casting and not paused, and each update runs the cues that have come due, in list order.
 * Spawned objects are remembered until the timeline is disabled, which destroys them and rewinds
 * the clock for the next cast.
 */
#include "skills/SkillTimeline.h"

#include "fight/effects/FighterEffectSpam.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/BaseSkill2.h"

namespace zen {

ZEN_REGISTER(SkillTimeline);

void SkillTimeline::Cue::Describe(Fields& fields) {
  fields("time", time)("pose", pose)("loop", loop);
  fields("spawn", spawn)("offset", offset)("onOpponent", onOpponent)("aimed", aimed)("endsCast", endsCast);
}

void SkillTimeline::Need(Needs& needs) {
  needs.Component<BaseSkill>();
  // What a cue spawns is a step of the cast, which isn't whole without it.
  const Data* const written = needs.Source().Find("cues");
  // A spawn that is written but empty in the built cue marks a template that failed, so the two
  // lists are compared index by index, up to the shorter one.
  for (std::size_t i = 0; written && i < std::min(cues.size(), written->items.size()); ++i) {
    const Data* const spawn = written->items[i].Find("spawn");
    // An earlier failure is left to stand. The result of `starts_with` serves as the offset, 0 or
    // 1, so '/Skills/Nyxa/Dagger' is reported as 'Skills/Nyxa/Dagger'.
    if (!needs.Failed() && spawn && !spawn->IsNull() && !cues[i].spawn)
      needs.FailAt("cues", "template '{}' can't be built",
                   std::string_view(spawn->text).substr(spawn->text.starts_with('/')));
  }
}

void SkillTimeline::Validate(const Data& source, Reader& reader) {
  // `Update` stops at the first cue that isn't due, so one out of order would hold back those
  // behind it. Equal times are allowed.
  if (!std::ranges::is_sorted(cues, {}, &Cue::time))
    reader.Report(source, "the cues must be in order of time");
}

void SkillTimeline::Awake() { mSkill = Self().Get<BaseSkill>(); }

bool SkillTimeline::HasBegun() const {
  const auto* const script = dynamic_cast<const BaseSkill2*>(mSkill.Get());
  // A skill that isn't a `BaseSkill2` has no steps to wait for, so its clock runs as soon as it
  // has started.
  return mSkill->IsStarted() && (!script || script->currentStep >= startStep);
}

void SkillTimeline::Update() {
  const BaseCharacter* const owner = mSkill->owner;
  if (!HasBegun() || !owner || !owner->Opponent() || owner->isBeingPaused()) return;
  if (!owner->IsCastingUltimate()) return;
  // One long frame may pass several cues: with cues at 0.3 and 0.5, a frame that brings the clock
  // from 0.2 to 0.6 runs both.
  mTime += Time::Delta();
  while (mNext < cues.size() && cues[mNext].time <= mTime) Run(cues[mNext++]);
}

void SkillTimeline::Run(const Cue& cue) {
  BaseCharacter& owner = *mSkill->owner;
  if (!cue.pose.empty()) cue.loop ? owner.PlayAnimation(cue.pose, true) : owner.RestartAnimation(cue.pose);
  if (cue.spawn) Spawn(cue);
  // Comes last, so that the pose and spawn of the same cue still belong to the cast it ends.
  if (cue.endsCast) owner.ChangeState(owner.idleState);
}

void SkillTimeline::Spawn(const Cue& cue) {
  BaseCharacter& owner = *mSkill->owner;
  Object& copy = *mSpawned.emplace_back(owner.effectSpam->SpawnEffect(cue.spawn.Get()));
  Object& opponent = owner.Opponent()->Self();
  if (cue.onOpponent) copy.SetParent(&opponent);
  // On the opponent the offset is added as it stands, without regard to which way either fighter
  // faces.
  copy.SetPosition(cue.onOpponent ? opponent.Position() + cue.offset
                                  : owner.CalculatorSpawnPosition(cue.offset));
  if (cue.aimed) copy.LookAt(opponent.Position());
  if (auto skill = copy.Get<BaseSkill>()) {
    // Started only after it is placed and aimed, so the skill begins from its final position and
    // angle.
    skill->StartSkill(&owner);
  } else {
    // Only the sign of the body's x scale counts: at -0.5, a copy scaled (2, 2) becomes (-2, 2).
    copy.SetScale(copy.Scale() * Vec2(Sign(owner.bodyTrans->Scale().x), 1));
  }
}

void SkillTimeline::OnDisable() {
  for (const Ref<Object>& object : mSpawned) Destroy(object);
  mSpawned.clear();
  mTime = 0;
  mNext = 0;
}

}  // namespace zen
