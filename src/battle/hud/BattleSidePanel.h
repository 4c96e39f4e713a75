#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "fight/BattleInformation.h"

namespace zen {

class Image;
class Label;
class Portrait;

/// One side's half of the HUD. The right half is the left one mirrored, so all of it is written for the left.
class BattleSidePanel final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

  /// Forgets the last fight and shows the first of these fighters.
  void Reset(std::span<const int> fighterIds);
  /// Only the name, as the table spells it, and the portrait.
  void ShowFighter(int fighterId);
  void ChangeCharacter(const BattleInformation::Characters& characters, int beginIndex);
  void SetHP(float fraction);
  void SetKI(float ki);

  /// Slides in the banner of an ultimate skill.
  void NotifyAssist(int fighterId);
  bool IsAssistReady() const { return !mAssistCooldown; }

 private:
  void HideAssist();
  Routine CRAssistCooldown();

  /// The first portrait and bar are the current fighter's; any others are its team's.
  std::vector<Ref<Portrait>> Avatar;
  std::vector<Ref<Image>> CurrentHP;
  /// Stays behind the health bar for a moment, to show what a combo has cost.
  Ref<Image> DelayHP;
  Ref<Label> Name;
  Ref<Label> KiText;
  Ref<Image> KiFillImage;
  Ref<Object> AssistObject;
  Ref<Portrait> AssistAvatar;

  float mMaxKi = 0;
  /// Seconds until the delayed bar starts to drain.
  float mLastTime = 0;
  std::optional<Vec2> mAssistRest;
  /// Who is on the banner. Dressing a portrait allocates, so it is done only for a newcomer.
  int mAssistId = -1;
  bool mAssistCooldown = false;
};

}  // namespace zen
