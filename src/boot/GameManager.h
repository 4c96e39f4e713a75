#pragma once

#include <vector>

#include "data/GameEnums.h"
#include "framework/Singleton.h"
#include "framework/Utility.h"

namespace zen {

class Camera;

namespace Quillon::UI {
class BaseUIMenu;
}

/// The root of the application: it starts the game up, saves it, and carries the chosen fighters from the
/// menus to the battle.
class GameManager final : public SingletonMono<GameManager> {
 public:
  using eLocalNotificationType = zen::eLocalNotificationType;

  /// The ad layer's request loop has not been started yet.
  static inline bool NeedUpdateAdThread = true;

  /// Off while a fight is loaded.
  Ref<Camera> UICamera;
  /// One id each. -1 is none, and for the opponent a random one.
  std::vector<int> P1FighterID{-1};
  std::vector<int> P2FighterID{-1};

  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  /// Sets the frame rate and the drag threshold, once.
  void SetupSystem();
  /// Starts the ad layer's request loop, once in a run.
  void UpdateAdThread();
  void OnBannerChanged(bool show);

  /// The AI level that suits the coming fight.
  int AILevel() const;
  /// The id of a random AI record of that level, or -1 if there is none.
  int RandomAILevel() const;
  /// Not before the player's second fight.
  static bool CanShowInterstitial();
  /// Any fighter but `p1`, or -1 if there is none.
  static int RandomFighter(bool allowLocked, int p1);

  template <class T>
  static std::vector<T> ResizeArray(std::vector<T> input, std::size_t length, T defaultValue) {
    return Utility::ResizeArray(std::move(input), length, std::move(defaultValue));
  }

 private:
  void OnConfigLoaded();
  void ShowMainMenu();
  /// One step of the launch, which stops it, naming the scene, if it fails. True if it didn't.
  bool LaunchStep(std::string_view name, const Action& step);
  /// Runs a routine of the launch, which goes on while any of them runs.
  void StartLaunchRoutine(Routine routine);
  /// Done with one of the steps that lead to the menus.
  void LaunchStepDone();
  void SaveOncePerInterruption();
  Routine CRFirstPlay();
  Routine CRAutoSave();

  /// Fills the screen between the cover page and the main menu.
  Maybe<Ref<Object>> mStartupBackdrop;
  Ref<Quillon::UI::BaseUIMenu> mFirstMenu;
  /// The launch's routines, and how many of its steps are still to reach the menus: the main menu, and the
  /// tutorial's fight if there is one. Until then, its routines ending would leave the cover up for ever.
  std::vector<TaskId> mLaunchRoutines;
  int mLaunchStepsToGo = 1;
  bool mInited = false;
  bool mSaveInInterrupt = false;
  /// The wall clock's seconds at the last pause.
  double mLastInterruptTime = -1;
};

}  // namespace zen
