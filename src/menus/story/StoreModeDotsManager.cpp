/*
 * Keeps a row of page dots in step with the story map: tapping a dot sets the map's GroupIndex and
 * makes it redraw, and that redraw calls SetDot to mark the dot.
 */
#include "menus/story/StoreModeDotsManager.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menus/story/StoryModeMenuNew.h"

namespace zen {
namespace {

constexpr Vec2 kIndicatorDrop{0, 10};
constexpr float kDropTime = 0.3F;

}  // namespace

ZEN_REGISTER(StoreModeDotsManager);

void StoreModeDotsManager::Describe(Fields& fields) {
  fields("Indicator", Indicator)("ImgDots", ImgDots)("NormalSprite", NormalSprite);
  fields("ActiveSprite", ActiveSprite);
}

void StoreModeDotsManager::Awake() {
  for (const Image* dot : ImgDots) {
    const Ref<Button> button = dot->Self().Get<Button>();
    if (!button) continue;
    button->onClick.Subscribe(dot, [dot] {
      // The sibling index becomes the page number, so the dots must stand in page order under
      // their parent, counted from 0.
      StoryModeMenuNew::Instance->GroupIndex = dot->Self().SiblingIndex();
      StoryModeMenuNew::Instance->UpdateMissionUIInfo();
    });
  }
}

void StoreModeDotsManager::SetDot(int dotIndex) {
  const Image* const current = ImgDots.at(dotIndex);
  for (Image* dot : ImgDots) {
    const Sprite* const sprite = dot == current ? ActiveSprite : NormalSprite;
    dot->sprite = sprite;
    dot->Self().SetSize(sprite->Size());
  }
  Tweens::Kill(*Indicator);
  // Starts the indicator 10 units above the dot, then eases it back by the same offset.
  Indicator->SetPosition(current->Position() + kIndicatorDrop);
  Tweens::MoveLocal(*Indicator, Indicator->LocalPosition() - kIndicatorDrop, kDropTime)
      .SetEase(Ease::OutBack);
}

}  // namespace zen
