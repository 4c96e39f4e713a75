/*
 * Carries tuning values from three sources into the game: built-in defaults, the save file and the
 * server. Defaults are set before the first fetch, loading the save puts back the last known
 * prices and reward multiplier, and each successful fetch then overwrites them through
 * CRUpdateGameParams. That routine waits for the loaded data, stores what the next run needs and
 * passes the rest to the casino wheel, the update popup and the advert rates.
 */
#include "services/remote/GameRemoteConfig.h"

#include <numeric>

#include "data/DailyTaskManager.h"
#include "data/config/ConfigDataManager.h"
#include "data/config/ConfigFighter.h"
#include "engine/core/Text.h"
#include "framework/Utility.h"
#include "framework/popups/MessagePopup.h"
#include "menus/casino/CasinoMenu.h"
#include "menus/main/MainMenu.h"

namespace zen {
namespace {

constexpr int kRateScale = 100000;
/// Keeps a multiplied reward far from overflowing.
constexpr int kMaxMultiplier = 1000;

// The weights are taken as a whole or not at all: one for each slot, none negative, and a sum of
// exactly 100000. The size is tested before the minimum, which needs a range that isn't empty, and
// the sum runs in 64 bits so that large entries can't overflow it.
void UpdateCasinoRate(const std::string& text) {
  const std::optional<std::vector<int>> weights = ParseIntegers(text, ';');
  if (!weights || weights->size() != CasinoWheel::kSlots || std::ranges::min(*weights) < 0) return;
  if (std::reduce(weights->begin(), weights->end(), std::int64_t{0}) != kRateScale) return;
  CasinoMenu::UpdatePercentage(*weights);
}

}  // namespace

ZEN_REGISTER(GameRemoteConfig, GameRemoteConfigSingleton);

void RemoteConfigSaveData::Describe(Fields& fields) {
  fields("FighterPrice", FighterPrice)("DailyRewardMulti", DailyRewardMulti);
  fields("_ShowCharacterInMainMenu", _ShowCharacterInMainMenu);
}

// The running build counts as the minimum version until a server says otherwise, so the update
// popup stays away.
void GameRemoteConfig::ResetValues() { mValues = {.minVersion = Utility::GetVersionNumber()}; }

void GameRemoteConfig::OnLoaded(SaveRepairs& repairs) {
  mData.DailyRewardMulti = std::max(mData.DailyRewardMulti, SaveGameData::kDefaultMultiplier);
  repairs.Clamp("DailyRewardMulti", mData.DailyRewardMulti, 0, kMaxMultiplier);
  // The saved prices go into the fighter table at once and hold until a fetch answers.
  UpdateCharacterPrice(mData.FighterPrice);
  mValues.dailyRewardMultiplier = mData.DailyRewardMulti;
  mValues.showCharacterInMainMenu = mData._ShowCharacterInMainMenu;
}

void GameRemoteConfig::SetupDefaultConfig() {
  // The defaults below are read from these values, so the reset has to come first.
  ResetValues();
  Data defaults;
  defaults.Set("prebattle_ads", WriteValue(PreBattleAdsFeature()));
  defaults.Set("max_trial", WriteValue(MaxTrialPerDay()));
  defaults.Set("min_version", WriteValue(MinVersion()));
  defaults.Set("show_character_in_main_menu", WriteValue(ShowCharacterInMainMenu()));
  defaults.Set("casino_rate", WriteValue(std::string()));
  defaults.Set("track_limited_events", WriteValue(std::string()));
  defaults.Set("dailyreward_multiplier", WriteValue(DailyRewardMultiplier()));
  Config().SetDefaults(std::move(defaults));
}

void GameRemoteConfig::UpdateGameParams() { StartRoutine(CRUpdateGameParams()); }

Routine GameRemoteConfig::CRUpdateGameParams() {
  // A quick server answers before the tables and the save file are loaded, which would undo its values.
  while (!mDataLoaded) co_await NextFrame();

  mValues.preBattleAds = Config().Bool("prebattle_ads");
  mValues.maxTrialPerDay = Config().Integer("max_trial");
  mValues.minVersion = Config().Integer("min_version");
  UpdateSavedValues();
  UpdateCasinoRate(Config().Text("casino_rate"));
  if (Utility::GetVersionNumber() < MinVersion()) StartRoutine(CRNewVersionPopup());
  // A text of one character or none is ignored, and a list that doesn't parse leaves the present
  // rates in place.
  if (const std::string rates = Config().Text("preads_rate"); rates.size() > 1) {
    mPrebattleAdsRate = ParseIntegers(rates, ';').value_or(mPrebattleAdsRate);
  }
  RemoteConfigService::UpdateGameParams();
}

void GameRemoteConfig::UpdateSavedValues() {
  // Only a value that the server really sent may replace the saved multiplier. Reading it with the
  // default as fallback would overwrite the saved one whenever the key is missing.
  const auto multiplier = Config().RemoteInteger("dailyreward_multiplier");
  if (multiplier && *multiplier >= 1 && *multiplier <= kMaxMultiplier) {
    mData.DailyRewardMulti = mValues.dailyRewardMultiplier = static_cast<int>(*multiplier);
  }
  mValues.showCharacterInMainMenu = Config().Bool("show_character_in_main_menu");
  if (mData._ShowCharacterInMainMenu != ShowCharacterInMainMenu()) {
    Edit()._ShowCharacterInMainMenu = ShowCharacterInMainMenu();
  }
  if (const std::optional<std::string> prices = Config().RemoteText("char_price")) {
    if (mData.FighterPrice != *prices) Edit().FighterPrice = *prices;
    UpdateCharacterPrice(*prices);
  }
}

// An odd number of pieces rejects the whole text. Otherwise the pairs are applied from the left up
// to the first bad one, and earlier prices stay: "3;500;4;x" sets fighter 3 to 500 and then stops
// with a warning. An id that isn't in the table is skipped.
void GameRemoteConfig::UpdateCharacterPrice(const std::string& priceData) {
  const std::vector<std::string> pieces = Split(priceData, ';');
  if (priceData.size() <= 1 || pieces.size() % 2 != 0) return;
  for (std::size_t i = 0; i < pieces.size(); i += 2) {
    const std::optional<int> id = ParseInteger(pieces[i]);
    const std::optional<int> price = ParseInteger(pieces[i + 1]);
    if (!id || !price || *price < 0) {
      return Log::Warning("char_price ends at '{:.20};{:.20}', which is no id and price", pieces[i],
                          pieces[i + 1]);
    }
    if (ConfigFighterRecord* fighter = ConfigDataManager::configFighter->GetRecord(*id))
      fighter->unlock_price = *price;
  }
}

// Picks the rate by the number of daily rewards claimed, less one while none is waiting. With 2
// claimed and one waiting, days is 2 and the index 1; a rate of 50 there gives 50000. Counts
// beyond the list use its last entry, and the percentage is held to 0 to 100 before it is scaled.
int GameRemoteConfig::GetPrebattleAdsRate() const {
  DailyTaskManager& daily = *DailyTaskManager::I();
  const int days = daily.GetDailyRewardClaimedTime() - (daily.HasDailyReward() ? 0 : 1);
  const int index = std::clamp(days - 1, 0, static_cast<int>(mPrebattleAdsRate.size()) - 1);
  return std::clamp(mPrebattleAdsRate[index], 0, 100) * (kRateScale / 100);
}

Routine GameRemoteConfig::CRNewVersionPopup() {
  while (!MainMenu::HasVisitMainMenu()) co_await NextFrame();
  co_await Wait(1);
  MessagePopup::Show(
      "New Version",
      "There is newer version on the app store. You should update to get the newest features!");
}

}  // namespace zen
