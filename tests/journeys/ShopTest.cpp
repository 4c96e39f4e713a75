/*
 * Plays through the ways to get fighters and currency: buying, videos, spins, the story, timed
 * gifts and the promo button. A test sets up a profile by overriding some of its values, drives
 * the menus with scripts, and then compares the balance, the unlocked fighters, the open screens
 * and the analytics events. Balances add up over a test, so an amount expected late depends on the
 * steps before it. Tests about lasting effects do their work in EarlierLaunch and check it after
 * Relaunch.
 */
#include "MetaGameTest.h"
#include "engine/ui/ScrollView.h"
#include "menus/shop/ShopCharacterItem.h"
#include "menus/shop/ShopMenu.h"

namespace zen {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class ShopTest : public MetaGameTest {
 protected:
  // The changes override values of the profile and must be given here, because the main menu opens
  // with them before the shop is tapped.
  void OpenShop(const Json& changes = Json::object()) {
    OpenMainMenu(changes);
    Play("tap ShopButton\nwait 0.2");
  }

  /// Turns the mouse wheel until that fighter's button is in reach, and returns its name.
  std::string ScrollTo(const std::string& fighter, const std::string& button) {
    // The big turn first brings the list back to its start, so the search doesn't depend on where
    // an earlier one stopped. It then goes one notch at a time and gives up after 100, returning
    // the path even if the button never came into reach.
    const std::string path = fmt::format("{}/Card/{}", fighter, button);
    Play("wheel 640 360 100\nwait 0.5");
    for (int notch = 0; notch < 100 && !CanTap(path); ++notch) Play("wheel 640 360 -1\nwait 0.3");
    return path;
  }

  // Needs an unlock to have been sent already, as it takes the last entry of the list.
  Json LastUnlock() { return Sent("UNLOCK_CHARACTER").back(); }
};

TEST_F(ShopTest, FightersAreBoughtWithEitherCurrencyAndStayBought) {
  EarlierLaunch([this] {
    // The amounts sit on the edges of the prices. Derura takes 300 of the 1199 zenie, which leaves
    // 899, one short of Vozo's price, and Dariru takes all 150 diamonds. That is why the purse
    // after the restart is 899 and 0.
    OpenShop({{"SoftCurrency", 1199}, {"HardCurrency", 150}});
    EXPECT_TRUE(Shows("COLLECTION: 2/30"));
    Play("tap " + ScrollTo("Derura", "BuyZenie"));
    Collect("ShopMenu");
    EXPECT_FALSE(CanTap("Derura/Card/BuyZenie"));
    EXPECT_EQ(LastUnlock(), Json({{"Unlock_character_id", 4},
                                  {"Unlock_way", "ZENIE"},
                                  {"Unlock_detail", 300},
                                  {"screen", "ShopMenu"}}));
    Play("tap " + ScrollTo("Vozo", "BuyZenie"));
    // A refused purchase leaves the shop as the only screen, with no popup over it.
    EXPECT_THAT(Screens(), ElementsAre("ShopMenu")) << "one zenie short";
    Play("tap " + ScrollTo("Dariru", "BuyDiamond"));
    Collect("ShopMenu");
    EXPECT_EQ(LastUnlock()["Unlock_way"], "DIAMOND");
    EXPECT_EQ(Sent("spend_virtual_currency").back()["item_name"], "fighter_9");
    EXPECT_TRUE(Shows("COLLECTION: 4/30"));
  });
  Relaunch(1min);
  EXPECT_EQ(Balance(), Purse(899, 0));
  // 1 and 3 were owned from the start, which is the 2/30 above; 4 and 9 are the two bought here.
  EXPECT_THAT(profile.GetUnlockedFighters(), testing::UnorderedElementsAre(1, 3, 4, 9));
}

TEST_F(ShopTest, AFighterIsEarnedByCompletedVideos) {
  OpenShop();
  const std::string button = ScrollTo("Bee", "BuyAds");
  // A skipped video must not count, so the label stays at 1/3 after the second round. The loop
  // ends at 2/3.
  for (const auto& [outcome, label] :
       {std::pair{"complete", "1/3 Ads"}, {"skip", "1/3 Ads"}, {"complete", "2/3 Ads"}}) {
    Play(fmt::format("ads {}", outcome));
    Watch(button);
    EXPECT_TRUE(Shows(label));
  }
  // The outcome is still "complete" from the last round, so this is the third video that counts,
  // and it unlocks the fighter.
  Watch(button);
  Collect("ShopMenu");
  EXPECT_EQ(LastVideo(), "Shop_Heroes hero_19");
  EXPECT_EQ(LastUnlock()["Unlock_way"], "ADS");
  EXPECT_FALSE(CanTap(button));
}

TEST_F(ShopTest, AFighterIsEarnedBySpins) {
  // One spin short of the goal, with the first three casino rewards already claimed, so that a
  // single free spin opens the one that is left.
  OpenShop({{"CasinoSpinTime", 149}, {"casinoRewardClaimStatus", {true, true, true, false}}});
  const std::string button = ScrollTo("Vedadaro", "BuyCasino");
  EXPECT_TRUE(Shows("149/150 Spins"));
  Play(fmt::format("ads none\ntap {}\nwait 0.2\ntap FreeButton", button));
  Collect("CasinoMenu");
  EXPECT_TRUE(Shows("150/150 Spins"));
  Play("tap SpecialRewardClaimButton");
  Collect("CasinoMenu");
  Play("back");
  EXPECT_TRUE(profile.IsUnlockedFighter(2));
  // The casino was opened over the shop, so going back returns to the shop, where the fighter must
  // no longer be for sale.
  EXPECT_THAT(Screens(), ElementsAre("ShopMenu"));
  EXPECT_FALSE(CanTap(button));
}

TEST_F(ShopTest, AFighterIsEarnedInTheStory) {
  OpenShop({{"StoryModeProgress", 5}, {"CurrentGameMode", 0}});
  Play(fmt::format("tap {}\nwait 0.5\ntap ButtonYes\nwait 1", ScrollTo("Ruda", "BuyStory")));
  // The story map takes the place of the shop instead of lying over it.
  EXPECT_THAT(Screens(), ElementsAre("StoryModeMenuNew"));
  Play("tap NextButton\nuntil ChooseFighter\nwait 0.3\ntap FightButton");
  AwaitFight();
  Win("Popup/WinStoryPopup");
  Play("tap ExitButton");
  Collect("StoryModeMenuNew");
  EXPECT_TRUE(profile.IsUnlockedFighter(5));
}

// The shop may close only once the map has really opened; otherwise the player would lose the
// screen they were on.
TEST_F(ShopTest, WithTheStoryMapBrokenTheStoryHintLeavesTheShopOpen) {
  Game();
  Assets::AddFile("UI/StoryModeMenuNew.yaml", "nonsense: [\n");
  OpenShop({{"StoryModeProgress", 5}, {"CurrentGameMode", 0}});
  Play(fmt::format("tap {}\nwait 0.5\ntap ButtonYes\nwait 1", ScrollTo("Ruda", "BuyStory")));
  // The bracket is never closed, so the parser reaches the end of the text and reports the second
  // line.
  EXPECT_THAT(errors.Take(), testing::HasSubstr("UI/StoryModeMenuNew.yaml:2"));
  EXPECT_THAT(Screens(), ElementsAre("ShopMenu"));
  Play("back\nwait 0.5");
  EXPECT_THAT(Screens(), ElementsAre("MainMenu"));
}

TEST_F(ShopTest, CardsRunByPriorityInTwoRowsAndTheShopRemembersItsTab) {
  OpenShop();
  const auto cards = On("ShopMenu", "Cards").GetAllInChildren<ShopCharacterItem>();
  ASSERT_EQ(cards.size(), 30);
  // Equal priorities pass too, as is_sorted only objects to a card that should have come earlier.
  EXPECT_TRUE(std::ranges::is_sorted(cards, {}, [](auto* card) { return card->Config()->SortPriority; }));
  const auto place = [&cards](std::size_t i) { return cards[i]->ContentHolder->Position(); };
  // Cards fill a column of two before the next column starts: 28 and 29 share one, with 28 at the
  // greater y and shifted by 25, while 2 lies further along than 0.
  EXPECT_NEAR(place(28).x - place(29).x, 25, 0.01);
  EXPECT_GT(place(28).y, place(29).y);
  EXPECT_GT(place(2).x, place(0).x);

  Play("back\nwait 0.3");
  // Opens the shop from code at a given tab and scroll position, which must be kept to within
  // 0.001.
  ShopMenu::OpenFrom(*CanvasManager::GetCurrentMenu(), {ShopMenu::eShopMenuType::Heroes, 0.65F});
  Seconds(0.3);
  EXPECT_NEAR(On("ShopMenu", "Heroes").Get<ScrollView>()->NormalizedPosition(), 0.65, 0.001);
  Play("tap TabButton1\nback\nwait 0.3\ntap ShopButton\nwait 0.2");
  EXPECT_TRUE(CanTap("FreeZenie/PackButton"));
  // The collection count belongs to the fighters' tab, so its absence shows that the shop reopened
  // on the other one.
  EXPECT_FALSE(Shows("COLLECTION: 2/30"));
}

TEST_F(ShopTest, FreeGiftsComeBackAfterTenHoursAcrossARestart) {
  EarlierLaunch([this] {
    OpenMainMenu();
    Play("tap PromoBonusButton\nwait 0.5\ntap ButtonClaim");
    Collect("MainMenu");
    for (const std::string gift : {"FreeZenie", "FreeDiamonds"}) {
      // Checked before both gifts: with one of them taken the badge must still show for the other.
      EXPECT_TRUE(HasBadge("ShopButton"));
      Play(fmt::format("tap PromoBonusButton\nwait 0.2\ntap {}/PackButton", gift));
      EXPECT_TRUE(Shows("10:00:00"));
      Collect("ShopMenu");
      Play("back\nwait 0.3");
    }
    EXPECT_EQ(Sent("earn_virtual_currency").back()["reason"], "shop_free");
  });
  Relaunch(9h + 59min);
  // 100 zenie came from the first claim through the promo button; the free gifts added 20 zenie
  // and 5 diamonds.
  EXPECT_EQ(Balance(), Purse(100 + 20, 5));
  EXPECT_FALSE(HasBadge("ShopButton"));
  // 9 h 59 min and some 55 s leave the gifts a few seconds short of ten hours. The further 15 s
  // below take both past it, while the shop stays open.
  Play("tap ShopButton\nwait 0.2\ntap TabButton1\nwait 55");
  EXPECT_FALSE(CanTap("FreeZenie/PackButton"));
  Play("wait 15");
  EXPECT_TRUE(CanTap("FreeZenie/PackButton"));
  EXPECT_TRUE(CanTap("FreeDiamonds/PackButton"));
  Play("back\nwait 0.3");
  EXPECT_TRUE(HasBadge("ShopButton"));
}

TEST_F(ShopTest, TheFirstVideoOfEachCurrencyPaysTripleWhereverItIsWatched) {
  OpenShop();
  Play("tap TabButton1\nads skip");
  // The skipped video must not use up the bonus, so +200 is still on offer afterwards.
  Watch("ZenieVideo/PackButton");
  EXPECT_TRUE(Shows("+200"));
  Play("ads complete");
  const auto expectPaid = [this](const char* page, const char* pack, const char* video, Purse balance) {
    Watch(fmt::format("{}/PackButton", pack));
    Collect(page);
    EXPECT_EQ(LastVideo(), video);
    EXPECT_EQ(Balance(), balance);
  };
  // The first zenie video pays 100 + 200 = 300 and the next one 100, though it is watched on
  // another page. Diamonds go the same way: 5 + 10 = 15, then 5.
  expectPaid("ShopMenu", "ZenieVideo", "Shop_Money_ZENIE ZENIE", {300, 0});
  Play("tap NextButton\nwait 0.2");
  EXPECT_FALSE(Shows("+200"));
  expectPaid("CurrencyStoreMenu", "ZenieVideo", "CurrencyStoreMenu_ZENIE ZENIE", {400, 0});
  expectPaid("CurrencyStoreMenu", "DiamondVideo", "CurrencyStoreMenu_DIAMOND DIAMOND", {400, 15});
  Play("back\nwait 0.3");
  expectPaid("ShopMenu", "DiamondVideo", "Shop_Money_DIAMOND DIAMOND", {400, 20});

  Play("back\nwait 0.3\npush Popup/AdsDiamondPopup\nwait 0.5");
  // The popup shares the bonus with the shop's packs, so it no longer offers one and pays the
  // plain 5, from 20 to 25.
  EXPECT_FALSE(Shows("First Time Bonus +10"));
  Watch("ButtonYes");
  EXPECT_EQ(Balance(), Purse(400, 25));
}

TEST_F(ShopTest, ThePromoButtonLeadsThroughDiamondsAFighterAndThreeGifts) {
  OpenMainMenu();
  // Uses up both free gifts, to which the promo button would otherwise lead, so that it goes on to
  // the diamond video.
  profile.UseFreeZenie(3600);
  profile.UseFreeDiamond(3600);
  Play("tap PromoBonusButton\nwait 0.5\ntap ButtonClaim");
  Collect("MainMenu");

  Play("tap PromoBonusButton\nwait 0.5");
  EXPECT_TRUE(Shows("First Time Bonus +10"));
  Watch("ButtonYes");
  Collect("MainMenu");
  EXPECT_EQ(Balance(), Purse(100, 15));

  Play("tap PromoBonusButton\nwait 0.5");
  Watch("AdsButtonYes");
  EXPECT_TRUE(Shows("1/2 Ads"));
  Watch("AdsButtonYes");
  Collect("MainMenu");
  EXPECT_THAT(Screens(), ElementsAre("MainMenu"));
  EXPECT_EQ(LastVideo(), "Popup/BuyFighterPopup hero_16");
  EXPECT_TRUE(profile.IsUnlockedFighter(16));

  Play("tap PromoBonusButton\nwait 0.5\nads skip");
  // A gift opens only after the one before it was really earned, so a skipped video leaves the
  // second one shut.
  Watch("Gift0/UseButton");
  EXPECT_FALSE(CanTap("Gift1/UseButton"));
  Play("ads complete");
  for (int gift = 0; gift < 3; ++gift) {
    Watch(fmt::format("Gift{}/UseButton", gift));
    Collect("Popup/AdsGiftPopup");
  }
  // The three gifts add 150 and 300 zenie and 40 diamonds to the 100 and 15 from before.
  EXPECT_EQ(Balance(), Purse(100 + 150 + 300, 15 + 40));
  EXPECT_EQ(LastVideo(), "Popup/AdsGiftPopup DIAMOND");
  EXPECT_EQ(std::ranges::count(CanvasQuery::Texts(), "CLAIMED"), 3);
  EXPECT_FALSE(CanTap("UseButton"));
}

TEST_F(ShopTest, AnOfferedFighterRunsItsActionOnlyWhenDeclined) {
  OpenMainMenu({{"HardCurrency", 149}});
  // Records the open screens at the moment the action runs, which shows both how often it ran and
  // that the popup had already gone.
  std::vector<Strings> declinedAt;
  const auto offer = [&] {
    CanvasManager::Push("Popup/BuyFighterPopup", {9, [&] { declinedAt.push_back(Screens()); }});
    Play("wait 0.5\ntap ButtonYes");
  };
  // With 149 diamonds the purchase is refused and the popup stays, so going back counts as
  // declining.
  offer();
  EXPECT_TRUE(Shows("x150"));
  Play("back");
  profile.AddHardCurrency(1, "test");
  // The added diamond makes exactly 150, so this offer ends in a purchase and the list must not
  // grow.
  offer();
  Collect("MainMenu");
  EXPECT_THAT(declinedAt, ElementsAre(Strings{"MainMenu"}));
  EXPECT_THAT(Screens(), ElementsAre("MainMenu"));
  EXPECT_EQ(LastUnlock()["screen"], "Popup/BuyFighterPopup");
  EXPECT_EQ(Balance(), Purse(0, 0));
}

}  // namespace
}  // namespace zen
