/*
 * Shows each booster's stock and state, and turns a tap into either using one or watching a video
 * for more. StatusOf derives the state afresh from the game data, and the label, the icon, the
 * sprite and the tap all follow from it. A tap is followed by a delayed redraw, after the video if
 * there was one.
 */
#include "menus/fighters/BoosterShelf.h"

#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/MenuActions.h"
#include "menus/ads/RewardedVideo.h"
#include "services/analytics/GameTracking.h"

namespace zen {
namespace {

constexpr int kBoostersPerVideo = 3;
constexpr float kRedrawDelay = 0.1F;

// The order matters: the values index boosterStatusSprite.
enum class Status { NoneHeld, Enabled, Held };

Status StatusOf(BoosterType type) {
  // Asked before the stock, so a booster that is on counts as enabled even when none are left.
  if (GameData::I()->IsBoosterEnabled(type)) return Status::Enabled;
  return GameData::I()->HasBooster(type) ? Status::Held : Status::NoneHeld;
}

std::string LabelFor(Status status) {
  if (status == Status::NoneHeld) return fmt::format("+{}", kBoostersPerVideo);
  return status == Status::Enabled ? "Enabled" : "Use";
}

}  // namespace

ZEN_REGISTER(BoosterShelf);

void BoosterShelf::Describe(Fields& fields) {
  fields("BoosterRemainText", BoosterRemainText)("BoosterButtonText", BoosterButtonText);
  fields("BoosterVideoIcon", BoosterVideoIcon)("BoosterUseButton", BoosterUseButton);
  fields("boosterStatusSprite", boosterStatusSprite);
}

void BoosterShelf::Awake() {
  for (std::size_t i = 0; i < kBoosterCount; ++i) {
    // The index doubles as the booster type, so the arrays must be in the order of that enum.
    BindButton(*BoosterUseButton[i], MenuSoundIndex::CLICK,
               [this, i] { OnBoosterClicked(static_cast<BoosterType>(i)); });
  }
}

void BoosterShelf::OnBoosterClicked(BoosterType type) {
  const auto redrawSoon = [this] { Invoke(kRedrawDelay, [this] { UpdateUIBooster(); }); };
  // Until the redraw, a booster that is already on can still be tapped, which must not cost a video.
  if (StatusOf(type) != Status::NoneHeld) {
    GameData::I()->UseBooster(type);
    return redrawSoon();
  }
  EarnByVideo(type, fmt::format("{}_Booster", GlobalInfo::UIMenuChooseFighter), redrawSoon);
}

void BoosterShelf::EarnByVideo(BoosterType type, const std::string& location, const Action& onEnded) {
  const std::string item = fmt::format("{}{}", GameTracking::kItemBooster, EnumName(type));
  // Captures copies and no shelf, because the answer can come after this call has returned and the
  // function is open to other screens.
  RewardedVideo::Request(location, item, [type, onEnded](bool completed) {
    if (completed) {
      // Gained before it is used, since the player may have held none.
      GameData::I()->GainBooster(type, kBoostersPerVideo);
      GameData::I()->UseBooster(type);
    }
    // Runs for a video that was broken off too, so the caller can always redraw.
    onEnded();
  });
}

void BoosterShelf::UpdateUIBooster() {
  const GameData& data = *GameData::I();
  for (std::size_t i = 0; i < kBoosterCount; ++i) {
    const auto type = static_cast<BoosterType>(i);
    const Status status = StatusOf(type);
    // A permanent booster has no count to show.
    BoosterRemainText[i]->SetText(
        data.IsPermanentBooster(type) ? "" : fmt::format("Remain:{}", data.GetBoosterNum(type)));
    BoosterButtonText[i]->SetText(LabelFor(status));
    BoosterVideoIcon[i]->SetActive(status == Status::NoneHeld);
    // Only an enabled booster is locked; with none held, the button must stay live to start the
    // video.
    BoosterUseButton[i]->interactable = status != Status::Enabled;
    if (auto face = BoosterUseButton[i]->Self().Get<Image>())
      face->sprite = boosterStatusSprite[IndexOf(status)];
  }
}

}  // namespace zen
