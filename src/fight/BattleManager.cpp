#include "fight/BattleManager.h"

#include "audio/AudioHandle.h"
#include "audio/AudioManager.h"
#include "battle/hud/BattleMenu.h"
#include "battle/hud/CharacterIndicator.h"
#include "battle/tutorial/TutorialManager.h"
#include "boot/GameManager.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/config/ConfigDataManager.h"
#include "data/config/ConfigStoryMode.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "fight/FightContent.h"
#include "fight/MapInfo.h"
#include "fight/camera/BattleCamera.h"
#include "fight/fighter/AnimationIndex.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/fighter/FighterMoveController2D.h"
#include "framework/anim/QuillonBaseAnimator.h"
#include "framework/ui/CanvasManager.h"
#include "menus/story/StoryModeMenuNew.h"
#include "services/ads/AdsManager.h"
#include "services/remote/GameRemoteConfig.h"

namespace zen {
namespace {

constexpr float kDamageStepInterval = 35;

constexpr float kPrepareTime = 1;
constexpr float kStandOffTime = 0.5F;

/// A survival run ends once more fighters than this have appeared, the player's included.
constexpr int kSurvivalFighters = 3;
constexpr float kNextOpponentDelay = 1;
constexpr float kBeatenOpponentLinger = 3;

GameMode Mode() { return GameData::I()->CurrentGameMode(); }

/// Null if the template is missing, which the loader reports.
template <class T>
T* InstantiateTemplate(std::string_view path) {
  const T* const original = Assets::Template<T>(path);
  return original ? Instantiate(*original) : nullptr;
}

/// Sizes the side's pool of KI and fills half of it.
void ResetKi(BattleInformation& side) {
  int total = 0;
  for (const auto& fighter : side.CharacterList) total += RoundToInt(fighter->currentPowerData().maxKI);
  const int half = total / 2;
  side.TotalMaxKi = static_cast<float>(total);
  side.CurrentCharacter()->SetKI(static_cast<float>(half));
}

void MaybeShowInterstitial() {
  constexpr int kRateScale = 100'000;
  const GameRemoteConfig& config = *GameRemoteConfig::I();
  if (!config.PreBattleAdsFeature()) return;
  if (Random::Range(0, kRateScale) >= config.GetPrebattleAdsRate() || !GameManager::CanShowInterstitial())
    return;
  if (AdsManager::I()->ShowInterstitial([](bool) { Time::SetScale(1); }, "start")) Time::SetScale(0);
}

bool IsTutorialDue() {
  const GameData& profile = *GameData::I();
  return Mode() == GameMode::STORY && profile.GetStoryModeProgress() == 0 &&
         !profile.IsFightTutorialCompleted(0);
}

void ShowMenuCamera(bool show) {
  if (GameManager::IsInstanceValid() && GameManager::I()->UICamera)
    GameManager::I()->UICamera->SetActive(show);
}

}  // namespace

ZEN_REGISTER(BattleManager);

void BattleManager::Describe(Fields& fields) {
  fields("P1Indicator", P1Indicator)("P2Indicator", P2Indicator);
}

void BattleManager::Awake() {
  ManualSingletonMono::Awake();
  ShowMenuCamera(false);
}

void BattleManager::OnDisable() {
  ShowMenuCamera(true);
  IsTutorialBattle = false;
  // The HUD is kept for the next fight, but the banners that it plays for this one end with it.
  if (BattleMenu::IsInstanceValid()) BattleMenu::I()->StopAllRoutines();
}

void BattleManager::Update() {
  // Else the fight would stay on screen for ever, with nothing to press.
  if (mOnBroken && !IsTaskRunning(mSetUp)) GiveUp();
  if (!FightStarted || CanvasManager::IsPopupShown()) return;
  // The damage of a fight that is over can't grow, nor be announced over its K.O.
  if (x2DamageTimeCount > 0 && !mFightOver) {
    x2DamageTimeCount -= Time::Delta();
    if (x2DamageTimeCount <= 0) {
      BattleMenu::I()->Startx2DamageNotice();
      x2DamageTimeCount = kDamageStepInterval;
      GlobalDamageModifier += 1;
    }
  }
  mFightTime += Time::Delta();
}

// ---- Building the fight ----

void BattleManager::StartActionPhase(Action onBroken) {
  FightStarted = false;
  mFightTime = 0;
  mOnBroken = std::move(onBroken);
  mSetUp = StartRoutine(CRStartActionPhase());
}

void BattleManager::GiveUp() { RunIfSet(std::exchange(mOnBroken, {})); }

Routine BattleManager::CRStartActionPhase() {
  ConfigDataManager::I()->Init(nullptr);
  while (!ConfigDataManager::I()->InitDone()) co_await NextFrame();

  CanvasManager::PopAllLayer(eUILayer::Menu);
  // The versus page has checked the content, so only a file that broke since can stop the fight here. A fight
  // without its controls couldn't be played or left.
  if (!CanvasManager::Push(GlobalInfo::UIMenuBattle) || !InitBattle()) co_return GiveUp();
  // The arena is drawn behind the versus page meanwhile, which gets its art ready.
  co_await NextFrame();
  co_await NextFrame();

  MaybeShowInterstitial();
  co_await NextFrame();
  mSetUp = StartRoutine(StartFight(false));
}

bool BattleManager::InitBattle() {
  AdsManager::I()->HideBanner();
  PlayerInfo.SetSide(true);
  NPCInfo.SetSide(false);
  IsReborned = false;
  defeatNumber = 0;

  remainFighters = ConfigDataManager::availableFighters;
  mFightersSeen = 0;
  if (!CreateMap() || !CreatePlayer() || !CreateNPC()) return false;
  Init2ndTime(false);
  PlayerInfo.CurrentCharacter()->UpdateFacingEnemy();
  NPCInfo.CurrentCharacter()->UpdateFacingEnemy();
  BattleCamera::I()->Init(currentMap);

  const bool damageGrows = Mode() != GameMode::TRAINING && GameData::I()->DoneFightTutorial();
  x2DamageTimeCount = damageGrows ? kDamageStepInterval : -1;
  return true;
}

bool BattleManager::CreateMap() {
  const int count = ConfigDataManager::configBattleMap->Count();
  int index = Random::Range(0, count);
  if (Mode() == GameMode::STORY && StoryModeMenuNew::CurrentMission)
    index = StoryModeMenuNew::CurrentMission->MapId;
  // An arena that can't be built gives way to the next one.
  std::string path;
  for (int tried = 0; path.empty() && tried < count; ++tried) path = FightContent::Arena(index + tried);
  if (path.empty()) return false;
  currentMap = InstantiateTemplate<MapInfo>(path);
  currentMap->SetPosition({});
  return true;
}

bool BattleManager::CreatePlayer() {
  return CreateSide(PlayerInfo, NPCInfo, GameConfig::PLAYER_TEMPLATE_PATH, GameManager::I()->P1FighterID,
                    currentMap->p1SpawmPoint->Position());
}

bool BattleManager::CreateNPC() {
  return CreateSide(NPCInfo, PlayerInfo, GameConfig::NPC_TEMPLATE_PATH, GameManager::I()->P2FighterID,
                    currentMap->p2SpawmPoint->Position());
}

bool BattleManager::CreateSide(BattleInformation& side, BattleInformation& enemy,
                               std::string_view templatePath, std::span<const int> fighterIds,
                               Vec2 spawnPoint) {
  side.Reset();
  for (const int id : fighterIds) {
    if (id < 0) continue;
    std::erase(remainFighters, id);
    std::vector<CharacterInfo*> definitions = FightContent::Definitions(id);
    BaseCharacter* const fighter =
        definitions.empty() ? nullptr : InstantiateTemplate<BaseCharacter>(templatePath);
    if (!fighter) return false;
    side.CharacterList.emplace_back(fighter);
    ++mFightersSeen;
    fighter->InitFighter(id, side, enemy, std::move(definitions));
    fighter->SetPosition(spawnPoint);
    if (side.CharacterList.size() > 1) fighter->HideCharacter();
  }
  side.RefreshCharacterUI();
  return !side.CharacterList.empty();
}

void BattleManager::Init2ndTime(bool reinit) {
  if (IsMirrorMatch()) {
    PlayerInfo.SetIndicator(P1Indicator.Get());
    NPCInfo.SetIndicator(P2Indicator.Get());
  }
  if (!reinit) ResetKi(PlayerInfo);
  if (GameData::I()->BoosterStatus(BoosterType::KI))
    PlayerInfo.CurrentCharacter()->SetKI(PlayerInfo.TotalMaxKi);
  ResetKi(NPCInfo);
}

bool BattleManager::IsMirrorMatch() const {
  const auto id = [](const Ref<BaseCharacter>& fighter) { return fighter->CharacterId(); };
  const auto& ours = PlayerInfo.CharacterList;
  return std::ranges::find_first_of(ours, NPCInfo.CharacterList, {}, id, id) != ours.end();
}

// ---- Opening it ----

Routine BattleManager::StartFight(bool reborn) {
  Time::SetTargetFrameRate(GlobalInfo::MaxFPS_AP);
  FightStarted = true;
  mFightOpen = false;
  for (const BattleInformation* side : {&PlayerInfo, &NPCInfo})
    side->CurrentCharacter()->Animator()->SetPlaySpeed(1);
  PlayerInfo.CurrentCharacter()->PlayAnimation(AnimationIndex::PREPARE);
  if (!reborn) NPCInfo.CurrentCharacter()->PlayAnimation(AnimationIndex::PREPARE);
  co_await Wait(kPrepareTime);

  PlayerInfo.CurrentCharacter()->audioHandle->PlaySound(SoundIndex::KI_CHARGE_START);
  for (const BattleInformation* side : {&PlayerInfo, &NPCInfo}) {
    side->CurrentCharacter()->ChangeState(side->CurrentCharacter()->nullState);
  }
  co_await Wait(kStandOffTime);

  AudioManager::I()->PlaySound(MenuSoundIndex::FIGHT);
  mSetUp = StartRoutine(BattleMenu::I()->ReadyFX([this] { StartFightCallback(); }));
}

void BattleManager::StartFightCallback() {
  if (IsTutorialDue()) {
    TutorialManager::I()->SetupBattleTutorial(*PlayerInfo.CurrentCharacter(), *NPCInfo.CurrentCharacter());
    TutorialManager::I()->StartTutorialStage1();
    IsTutorialBattle = true;
  }
  PlayerInfo.CurrentCharacter()->StartFight();
  NPCInfo.CurrentCharacter()->StartFight();
  mFightOpen = true;
  BattleMenu::ShowTouchControls(true);
  if (!IsTutorialBattle) BattleMenu::I()->PauseButton->SetActive(true);
  mOnBroken = {};
}

void BattleManager::OnDoneTutorial() { StartRoutine(StartFight(false)); }

void BattleManager::OnPause() {
  PlayerInfo.AllPause();
  NPCInfo.AllPause();
}

void BattleManager::OnResume() {
  PlayerInfo.AllResume();
  NPCInfo.AllResume();
}

void BattleManager::SwitchChargeColor(BaseCharacter& person) {
  using namespace AnimationIndex;
  // In the order of `chargeColor`.
  constexpr std::array kCharges{CHARGE_YELLOW, CHARGE_GREEN,  CHARGE_PINK, CHARGE_BLUE,
                                CHARGE_ORANGE, CHARGE_PURPLE, CHARGE_RED};
  person.PlayAnimation(kCharges.at(static_cast<std::size_t>(person.colorOfCharge)), true);
}

// ---- Ending it ----

void BattleManager::BattleEnd(bool isWin) {
  if (std::exchange(mFightOver, true)) return;
  if (isWin) {
    ++defeatNumber;
    GameData::I()->WinBattle();
  } else {
    GameData::I()->LoseBattle();
  }
  Time::SetTargetFrameRate(GlobalInfo::MaxFPS_Menu);
}

void BattleManager::Reborn() {
  if (std::exchange(IsReborned, true)) return;
  mFightOver = false;
  PlayerInfo.AllReborn();
  BattleCamera::I()->ResetShow();
  StartRoutine(StartFight(true));
}

void BattleManager::Replay() { Log::Error("TODO Replay"); }

// ---- Survival ----

bool BattleManager::CheckEndSurvivalMode() const { return mFightersSeen > kSurvivalFighters; }

void BattleManager::ShowNewEnemy() {
  ++defeatNumber;
  StartRoutine(CRShowNewEnemy());
}

Routine BattleManager::CRShowNewEnemy() {
  co_await Wait(kNextOpponentDelay);
  // A player knocked out meanwhile has ended the run, unless a revive takes it up again, once its ready
  // sequence is over: until then the player can't act, and the view, still on the fallen player, would set
  // the newcomer down on it.
  while (mFightOver || !mFightOpen) co_await NextFrame();
  const BattleInformation::Characters beaten = NPCInfo.CharacterList;
  // A fighter who can't be built is passed over, and the run goes on to the next.
  const int next = FightContent::Draw(remainFighters);
  if (next < 0) co_return;
  GameManager::I()->P2FighterID.assign(1, next);
  if (!CreateNPC()) co_return;
  Init2ndTime(true);
  PlaceNewEnemy();
  BattleMenu::I()->UpdateNewNPC();
  NPCInfo.CurrentCharacter()->StartFight();

  co_await Wait(kBeatenOpponentLinger);
  for (const auto& fighter : beaten) {
    if (fighter) Destroy(&fighter->Self());
  }
}

/// Across the screen from the player, but inside the walls, beyond which it could never move.
void BattleManager::PlaceNewEnemy() {
  BaseCharacter& enemy = *NPCInfo.CurrentCharacter();
  const Vec2 player = PlayerInfo.CurrentCharacter()->Position();
  const float mirrored = 2 * BattleCamera::I()->Position().x - player.x;
  const float halfWidth = enemy.physicHandler->colliderSize.x / 2;
  enemy.SetPosition(
      {std::clamp(mirrored, currentMap->left + halfWidth, currentMap->right - halfWidth), player.y});
}

}  // namespace zen
