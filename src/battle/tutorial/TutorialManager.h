#pragma once

#include <span>
#include <string>

#include "framework/Singleton.h"

namespace zen {

class BaseCharacter;
class TouchControlPanel;
class TutorialCanvas;
struct TutorialConfig;

/// Guides a new player through the controls in the first fight, and then to the first rewards in the menus.
/// The two kinds of tutorial have a source file each.
class TutorialManager final : public SingletonMono<TutorialManager> {
 public:
  // The profile and analytics hold these by value.
  enum class eTutorialStep {
    None = -1,
    Move,
    Fight,
    Block,
    Charge,
    KI,
    Dash,
    SuperKI,
    SupportSkill,
    ChangeFighter,
    NUM
  };
  enum class eFightTutorialGroup { Stage1, NUM };
  enum class eTutorialUIStep { None = -1, Reward, Casino, NUM };

  void Describe(Fields& fields) override;
  void Update() override;

  void SetupBattleTutorial(BaseCharacter& player, BaseCharacter& npc);
  /// The first fight's five steps.
  void StartTutorialStage1();
  /// Every control, the charge and the dash included.
  void StartTutorialFight();
  // For fights in teams, which no mode has.
  void StartTutorialSupportSkill();
  void StartTutorialChangeFighter();

  void SetBlockSuccess() { ++mBlockSuccessCounter; }
  void SetPlaySuperKI() { mPlaySuperKI = true; }
  /// False if its overlay couldn't be built.
  bool CanShow() const { return static_cast<bool>(mTutorialCanvas); }
  void SetPlaySupportSkill() { mPlaySupportSkill = true; }
  void SetChangeFighter() { mChangeFighter = true; }
  /// Opens the fight again, now for real.
  void DoneTutorial();
  eTutorialStep CurrentStep() const { return mTutorialStep; }

  /// Starts the first menu tutorial that the player hasn't seen, once the fight tutorial is behind them.
  void StartDueUITutorial();
  /// Does nothing while a tutorial runs.
  void StartUITutorial(eTutorialUIStep step);

  /// Ends whichever tutorial runs, for good.
  void SkipTutorial();

  /// While it is set, nobody is hurt and no KI is spent.
  bool OnTutorial = false;

 private:
  void Teach(std::span<const eTutorialStep> steps);
  Routine CRStageFightTutorial(eFightTutorialGroup group, std::span<const eTutorialStep> steps);
  bool Introduce(const TutorialConfig& config);
  /// What keeps the player from doing what a lesson asks, as the content stands.
  struct Obstacle {
    /// Empty if nothing does.
    std::string what;
    /// As an error, where it arose.
    bool reported = false;
  };
  Obstacle FindObstacle(const TutorialConfig& config) const;
  /// If something does, the lesson ends, and the log says why.
  bool GivesUp(const TutorialConfig& config);
  // Each sets `learnt` unless it gave up.
  Routine CRPractise(const TutorialConfig* config, bool* learnt);
  Routine CRUltimate(const TutorialConfig* config, bool* learnt);
  Routine CRTeamMove(eTutorialStep step, bool* done);
  void CountInput();
  bool HasWaited(float interval);
  void EndTutorial();
  void StopFightTutorial();

  Routine CRStartUITutorial(eTutorialUIStep step);
  void EndUITutorial(bool skipped);

  /// Followed only once a lesson has begun, which it doesn't without the canvas.
  TutorialCanvas& Canvas() const;

  /// Without it, no tutorial can be shown, and each is skipped.
  Maybe<Ref<TutorialCanvas>> mTutorialCanvas;

  eTutorialStep mTutorialStep = eTutorialStep::None;
  eFightTutorialGroup mCurrentFightTutorial = eFightTutorialGroup::NUM;
  Ref<TouchControlPanel> mTouchControlPanel;
  Ref<BaseCharacter> mPlayer;
  Ref<BaseCharacter> mNPC;
  /// The seconds or the presses of this step.
  float mProgress = 0;
  int mBlockSuccessCounter = 0;
  bool mPlaySuperKI = false;
  bool mPlaySupportSkill = false;
  bool mChangeFighter = false;
  /// The time of the last counted press, or of the opponent's last shot.
  double mTempValue = -1;

  eTutorialUIStep mTutorialUIStep = eTutorialUIStep::None;
  std::size_t mTutorialUISubStep = 0;
};

}  // namespace zen
