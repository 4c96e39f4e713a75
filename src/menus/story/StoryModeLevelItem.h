#pragma once

#include <string_view>

#include "framework/ui/BaseUIComp.h"

namespace zen {

class Image;
class Label;
class Portrait;
class Sprite;
struct ConfigFighterRecord;
struct StoryModeMission;

/// One stage's node on the story map. The same six serve every page.
class StoryModeLevelItem final : public BaseUIComp {
 public:
  struct LevelItemTheme {
    void Describe(Fields& fields);

    Color bgColor;
    Color borderColor;
    const Sprite* overlaySprite = nullptr;
  };

  void Describe(Fields& fields) override;
  void Need(Needs& needs) override {
    BaseUIComp::Need(needs);
    needs.Children(1);
  }
  void Awake() override;

  /// `champion` is the name that a boss stage goes by.
  void Show(const StoryModeMission& stage, const ConfigFighterRecord& opponent, std::string_view champion);
  /// Rises into place from below the screen.
  void Enter(float delay);

  void SetLock();
  void SetUnlock(int starNumber);
  void SetSelected();

  /// Of its stage.
  int Index = 0;

 private:
  void OnClick();

  Ref<Object> Group;
  Ref<Label> TextStateName;
  Ref<Label> bossIndicatorText;
  Ref<Label> starNumberText;
  LevelItemTheme LockTheme;
  LevelItemTheme NormalTheme;
  LevelItemTheme SelectedTheme;
  Ref<Image> ImgBackground;
  Ref<Portrait> ImgCharacter;
  Ref<Image> ImgOver;
  Ref<Image> ImgBorderOuter1;
  Ref<Image> ImgBorderOuter2;
  Ref<Object> Lock;
  Ref<Object> UnlockInfoGroup;
  Ref<Object> SelectOuter;
  Ref<Object> claimNotification;
};

}  // namespace zen
