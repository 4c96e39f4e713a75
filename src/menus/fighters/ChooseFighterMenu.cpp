/*
 * Runs the roster screen: it binds a cell to each record of the fighter table, keeps one fighter
 * selected, and offers a fight, a trial or a purchase for it. Awake makes and binds the cells,
 * Init sorts and resets them and focuses the last used fighter, and a press on a cell comes back
 * through FocusId. The preview and the buttons follow mSelectedId, which FocusId sets before it
 * updates them. GoFight writes that id into GameManager and moves on to the tournament or the
 * pre-battle menu.
 */
#include "menus/fighters/ChooseFighterMenu.h"

#include "battle/PreBattleMenu.h"
#include "battle/hud/BattleMenu.h"
#include "boot/GameManager.h"
#include "data/DailyTaskManager.h"
#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/TournamentManager.h"
#include "data/config/ConfigDataManager.h"
#include "data/config/ConfigStoryMode.h"
#include "engine/anim/Portrait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/CanvasManager.h"
#include "menus/MenuActions.h"
#include "menus/ads/RewardedVideo.h"
#include "menus/fighters/BoosterShelf.h"
#include "menus/fighters/CharacterBackGroundColor.h"
#include "menus/fighters/FighterChooseAvatar.h"
#include "menus/fighters/FighterPriceRow.h"
#include "menus/fighters/OnScreenAnimation.h"
#include "menus/story/StoryModeMenuNew.h"
#include "services/analytics/GameTracking.h"

namespace zen {
namespace {

constexpr float kBackdropShade = 0.15F;
constexpr float kBigAvatarScale = 0.9F;

GameMode Mode() { return GameData::I()->CurrentGameMode(); }

/// Whether the mode allows trials and boosters.
bool AllowsExtras() { return Mode() != GameMode::TOURNAMENT && Mode() != GameMode::TRAINING; }

Color Lightened(Color color, float amount) {
  return {Clamp01(color.r + amount), Clamp01(color.g + amount), Clamp01(color.b + amount), 1};
}

}  // namespace

ZEN_REGISTER(ChooseFighterMenu, CharacterBackGroundColor);

void ChooseFighterMenu::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("Fighter", Fighter)("Roster", Roster)("BackButton", BackButton);
  fields("FightButton", FightButton)("FightButtonText", FightButtonText);
  fields("FreeTry_FightButton", FreeTry_FightButton)("TrialCooldownText", TrialCooldownText);
  fields("BigAvatar", BigAvatar)("CheatButton", CheatButton);
  fields("BuyRow", BuyRow)("Boosters", Boosters)("P1", P1);
  fields("NameText", NameText)("animation", animation)("colorManager", colorManager);
  fields("StateHpText", StateHpText)("StateDmgText", StateDmgText)("StateKiText", StateKiText);
}

// More cells are made from the first, and only the roster's layout puts each where it can be pressed.
void ChooseFighterMenu::Need(Needs& needs) {
  BaseUIMenu::Need(needs);
  needs.Entries("Fighter", Fighter, 1);
  if (Roster && Roster->content && !Roster->content->Get<Layout>())
    needs.FailAt("Roster", "its content '{}' needs a Layout to place the cells", Roster->content->name);
}

void ChooseFighterMenu::Awake() {
  Destroy(CheatButton.Get());
  P1->SetActive(true);
  BindCells();
  FightButton->onClick.Subscribe(this, &ChooseFighterMenu::GoFight);
  FreeTry_FightButton->onClick.Subscribe(this, &ChooseFighterMenu::OnFreeTryClicked);
  BindButton(*BackButton, MenuSoundIndex::BACK, [this] {
    MoveOn(*this, Mode() == GameMode::STORY ? GlobalInfo::UIMenuStoryMode : GlobalInfo::UIMenuGameMode);
  });
}

void ChooseFighterMenu::OnEnable() {
  GameData::EventOnCharacterUnlocked.Subscribe(this, [this] {
    SortRoster();
    Refresh();
    // Sorting may have moved the selected cell, so it is scrolled back into view last.
    Roster->Reveal(CellOf(mSelectedId).Self());
  });
  StartRoutine(CRUpdateTrialCooldown());
  if (const auto hud = World::Current().Find<BattleMenu>()) hud->SetActive(false);
}

void ChooseFighterMenu::OnDisable() { GameData::EventOnCharacterUnlocked.Unsubscribe(this); }

void ChooseFighterMenu::Init(const InitParams& /*params*/) {
  // The order matters: FocusId may fall back on the first sorted cell, its Refresh reads
  // mFreeTryAvailable, and ForceReset would undo a focus set earlier. The scroll position is reset
  // before it too, because FocusId then reveals the chosen cell.
  SortRoster();
  mFreeTryAvailable = AllowsExtras() && DailyTaskManager::I()->CanFreeTry();
  HasSelectFreeTry = false;
  for (FighterChooseAvatar* cell : mDisplayOrder) cell->ForceReset();
  Roster->SetNormalizedPosition(0);
  FocusId(GameData::I()->LastSelectFighter().at(0));
  Boosters->SetActive(AllowsExtras());
}

void ChooseFighterMenu::HandleSafeChoice() { BackButton->Click(); }

void ChooseFighterMenu::BindCells() {
  const std::vector<ConfigFighterRecord>& records = ConfigDataManager::configFighter->records;
  // The roster grows with the fighter table, so that a new fighter needs no new cell in the template.
  while (Fighter.size() < records.size()) {
    // Copies are made before any cell is bound. A template with 1 cell and a table of 4 records
    // gets 3 copies, named Fighter1 to Fighter3.
    Fighter.emplace_back(Instantiate(*Fighter.at(0), Roster->content));
    Fighter.back()->Self().name = fmt::format("Fighter{}", Fighter.size() - 1);
  }
  for (std::size_t i = 0; i < Fighter.size(); ++i) {
    // Cells beyond the table are hidden and never enter mDisplayOrder, so the loops over that list
    // can count on FighterData being set.
    Fighter[i]->SetActive(i < records.size());
    if (i >= records.size()) continue;
    // Cell i gets record i, and CellOf relies on this pairing. Sorting must therefore touch
    // mDisplayOrder alone, not Fighter.
    Fighter[i]->Bind(records[i]);
    BindButton(*Fighter[i]->AvatarBG, MenuSoundIndex::CHOOSE, [this, id = records[i].id] { FocusId(id); });
    mDisplayOrder.push_back(Fighter[i]);
  }
}

void ChooseFighterMenu::SortRoster() {
  std::ranges::sort(mDisplayOrder, {}, [](const FighterChooseAvatar* cell) {
    // False sorts before true, so an owned fighter of priority 5 precedes a locked one of priority
    // 1. The id settles equal priorities, which this sort alone would leave in no definite order.
    return std::tuple(!cell->IsOwned(), cell->FighterData->SortPriority, cell->FighterData->id);
  });
  for (FighterChooseAvatar* cell : mDisplayOrder) {
    // Moving each cell to the end in turn leaves the siblings in the list's order, which the
    // layout then follows.
    cell->Self().SetAsLastSibling();
    cell->UpdateStatus();
  }
}

FighterChooseAvatar& ChooseFighterMenu::CellOf(int id) const {
  return *Fighter.at(ConfigDataManager::configFighter->GetRecordIndex(id));
}

void ChooseFighterMenu::FocusId(int id) {
  // Owned fighters are shown first.
  mSelectedId = ConfigDataManager::configFighter->GetRecord(id) ? id : mDisplayOrder.at(0)->FighterData->id;
  const FighterChooseAvatar& focused = CellOf(mSelectedId);
  // Has to come before Refresh, because UpdateMarks reads the focus back from the cell's scale.
  for (FighterChooseAvatar* cell : mDisplayOrder) cell->SetFocused(cell == &focused);
  Roster->Reveal(focused.Self());
  ShowPreview(*focused.FighterData);
  Refresh();
}

void ChooseFighterMenu::ShowPreview(const ConfigFighterRecord& fighter) {
  if (Portrait* const avatar = BigAvatar.Get()) {
    avatar->SetSkin(fighter.avatar_full);
    avatar->Self().SetScale(kBigAvatarScale);
  }
  animation->SetSkin(fighter.skinName);
  NameText->SetText(fighter.name);
  StateHpText->SetNumber(fighter.ConfigHp);
  StateDmgText->SetNumber(fighter.ConfigDmg);
  StateKiText->SetNumber(fighter.ConfigKi);
  const Color base = fighter.BackgroundColor;
  colorManager->SetColor(Lightened(base, kBackdropShade), Lightened(base, -kBackdropShade), base);
}

void ChooseFighterMenu::Refresh() {
  for (FighterChooseAvatar* cell : mDisplayOrder) cell->UpdateMarks(mFreeTryAvailable);
  UpdateSelectButton();
}

// An owned fighter gets the fight button. A locked one gets the price row and, outside tournament
// and training, the trial button, which can't be pressed while no trial is available.
void ChooseFighterMenu::UpdateSelectButton() {
  const FighterChooseAvatar& focused = CellOf(mSelectedId);
  const bool owned = focused.IsOwned();
  FightButton->SetActive(owned);
  FightButtonText->SetText(Mode() == GameMode::TOURNAMENT ? "NEXT" : "FIGHT");

  const bool offersTrial = !owned && AllowsExtras();
  FreeTry_FightButton->SetActive(offersTrial);
  FreeTry_FightButton->interactable = mFreeTryAvailable;
  TrialCooldownText->SetActive(offersTrial && !DailyTaskManager::I()->CanFreeTry());

  BuyRow->Offer(*focused.FighterData);
  BuyRow->SetActive(!owned);
}

// Rewrites the text once a second and ends when a trial is allowed, at once if one already is.
// Whether the text is visible is decided in UpdateSelectButton.
Routine ChooseFighterMenu::CRUpdateTrialCooldown() {
  while (!DailyTaskManager::I()->CanFreeTry()) {
    TrialCooldownText->Format("Next Trial: {}",
                              Utility::TimeFormat(DailyTaskManager::I()->NextResetRemainSeconds()));
    co_await Wait(1);
  }
}

void ChooseFighterMenu::OnFreeTryClicked() {
  // The flag is static, so a trial already paid for with a video outlives this showing and goes to
  // the fight without a second video.
  if (FreeTryAdsActivated) return GoFight();
  // The id is captured by value, so the trial goes to the fighter the video was requested for,
  // even if the selection has changed by the time it ends.
  const auto onEnded = [this, id = mSelectedId](bool completed) {
    if (!completed) return;
    FreeTryAdsActivated = true;
    // The answer comes a moment after the video. A player who has left by then keeps the trial for later.
    if (!IsRunning()) return;
    FocusId(id);
    GoFight();
  };
  // The result decides only whether the trial is tracked; the trial itself is granted in onEnded.
  if (RewardedVideo::Request(UIIdentifier, fmt::format("{}{}", GameTracking::kItemTrial, mSelectedId),
                             onEnded)) {
    GameTracking::TrackTrialChar(mSelectedId);
  }
}

void ChooseFighterMenu::GoFight() {
  AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
  GameManager& game = *GameManager::I();
  // Written before the branch, since the tournament is entered with this list.
  game.P1FighterID.at(0) = mSelectedId;
  if (Mode() == GameMode::TOURNAMENT) {
    TournamentManager::I()->EnterTournament(game.P1FighterID);
    return MoveOn(*this, GlobalInfo::UIMenuTournament);
  }
  const StoryModeMission* const stage =
      Mode() == GameMode::STORY ? StoryModeMenuNew::CurrentMission : nullptr;
  // Only a story stage names the opponent here, by its first character. Otherwise -1 replaces
  // whatever id an earlier fight left in the slot.
  game.P2FighterID.at(0) = stage ? stage->CharacterIds.at(0) : -1;
  // The roster closes only if the next menu did open, so the player isn't left without a screen.
  if (PreBattleMenu::Open()) Pop();
}

}  // namespace zen
