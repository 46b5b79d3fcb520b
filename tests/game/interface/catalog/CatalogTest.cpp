// The catalog of unlocks: which entries it lists, when they can be bought, what a purchase pays and
// refuses, its badge and buttons, and its texts in the player's language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/tutorial/Tutorial.h"
#include "game/simulation/money/CashierUI.h"
#include "game/simulation/money/MoneyUI.h"
#include "tests/game/interface/catalog/CatalogFixture.h"

namespace brew {
namespace {

using testing::CatalogFixture;
using Names = std::vector<std::string>;

// Each test calls Play first, because the accessors dereference objects of the running scene.
// Reorder then swaps in a short order and recomputes the buy buttons at once, so a test sets
// balances and bought names before calling it.
class CatalogTest : public CatalogFixture {};

TEST_F(CatalogTest, ListsTheFirstUnboughtNamesOfTheOrderAtMostFiveAndEachOnce) {
  // Each row gives the bought names, the order to walk and the list expected from it. With the
  // first two of seven bought, the walk passes over them and still fills five places, from the
  // third name to the seventh.
  struct Case {
    const char* what;
    Names bought;
    Names order;
    Names listed;
  };
  const Names seven{"unlock_table1", "unlock_table2", "unlock_table3",      "unlock_plot1",
                    "unlock_plot2",  "unlock_pot1",   "unlock_potiontable1"};
  const Case cases[] = {
      {"five of seven", {}, seven, {seven.begin(), seven.begin() + 5}},
      {"fewer than five", {}, {"unlock_plot1", "unlock_table1"}, {"unlock_plot1", "unlock_table1"}},
      {"bought ones at the start passed over",
       {"unlock_table1", "unlock_table2"},
       seven,
       {"unlock_table3", "unlock_plot1", "unlock_plot2", "unlock_pot1", "unlock_potiontable1"}},
      {"bought ones anywhere",
       {"unlock_plot1"},
       {"unlock_table1", "unlock_plot1", "unlock_table2"},
       {"unlock_table1", "unlock_table2"}},
      {"a name the order gives twice",
       {},
       {"unlock_table1", "unlock_table1", "unlock_table2"},
       {"unlock_table1", "unlock_table2"}},
      {"everything bought", {"unlock_table1"}, {"unlock_table1"}, {}},
  };
  Play(Rich());
  for (const Case& c : cases) {
    // The bought names go into the record before Reorder, since Reorder walks the order
    // immediately and skips what the record holds at that moment.
    data().unlocked = c.bought;
    Reorder(c.order);
    EXPECT_EQ(Listed(), c.listed) << c.what;
    // Asked again, the walk adds nothing: every name was considered once.
    catalog().CalculateCatalog();
    EXPECT_EQ(Listed(), c.listed) << c.what;
  }
}

TEST_F(CatalogTest, AStartListsTheAuthoredOrderPastWhatTheRecordHasBought) {
  SaveData d = Rich();
  d.unlocked = {"unlock_table2", "unlock_plot1"};
  Play(d);
  // No Reorder here: this is the list the start itself made. The two bought names leave gaps in
  // the order, and later names move up until five are listed.
  const Names fresh = Listed();
  EXPECT_EQ(fresh,
            (Names{"unlock_table1", "unlock_table3", "unlock_plot2", "unlock_pot1", "unlock_potiontable1"}));
}

TEST_F(CatalogTest, BuyingTheSecondEntryKeepsTheOthersInOrderAndAppendsTheNext) {
  Play(Rich());
  // Seven names are enough to show the refill: five are listed, the sixth waits to move in, and
  // the seventh must stay out after a single purchase.
  const Names order(db().unlock.begin(), db().unlock.begin() + 7);
  Reorder(order);
  BuyThroughPanel(order[1]);
  // order[1] leaves, the four others keep their places and order[5] joins at the end, so the list
  // is five long again.
  EXPECT_EQ(Listed(), (Names{order[0], order[2], order[3], order[4], order[5]}));
  EXPECT_EQ(data().unlocked, Names{order[1]});
  Seconds(2);
  EXPECT_FALSE(Blocked());
}

TEST_F(CatalogTest, AnEntryIsAffordableWhenTheShownBalancesReachItsPriceAndGems) {
  struct Case {
    int money, gem;
    bool affordable;
  };
  Play(Rich());
  UnlockData entry = Authored("unlock_table4");  // 300 coins, 5 gems
  // The cases below sit one coin and one gem either side of these values, so a changed price in
  // the content stops the test here instead of giving misleading results.
  ASSERT_EQ(entry.coin, 300);
  ASSERT_EQ(entry.gem, 5);
  for (const Case& c : {Case{300, 5, true}, Case{299, 5, false}, Case{300, 4, false}, Case{100000, 0, false},
                        Case{100000, 100, true}}) {
    // Only the shown balances change. The committed ones keep the 100000 coins and 1000 gems of
    // Rich, so the refused cases also prove that those are not what is compared.
    data().money = c.money;
    data().gem = c.gem;
    // Rebuilding the entry for each case keeps the button state of the previous case from leaking
    // into this one.
    Reorder({"unlock_table4"});
    EXPECT_EQ(BuyEnabled("unlock_table4"), c.affordable) << c.money << " " << c.gem;
    // With a single entry listed, the badge and that entry's button must agree.
    EXPECT_EQ(Shown("Main/Canvas/Panel/Buttons/ButtonCatalog/Alert"), c.affordable)
        << c.money << " " << c.gem;
  }
}

TEST_F(CatalogTest, TheCommittedBalanceDoesNotCountWhileItsCoinsStillFly) {
  Play(Rich(100, 0));
  data().moneyTmp = 1000;                      // 900 on their way to the wallet
  Reorder({"unlock_table3", "unlock_plot1"});  // 100 and 150
  // Show settles the button of each listed entry. CheckAvailableBuying alone stops at the first
  // affordable one, here unlock_table3, and would not touch unlock_plot1. With 100 coins shown,
  // the price of 100 is reached and 150 is not, although 1000 are committed.
  catalog().Show();
  EXPECT_TRUE(BuyEnabled("unlock_table3"));
  EXPECT_FALSE(BuyEnabled("unlock_plot1"));
}

TEST_F(CatalogTest, CheckAvailableBuyingLeavesTheEntriesAfterTheFirstAffordableOneAsTheyWere) {
  Play(Rich(1000, 100));
  Reorder({"unlock_table2", "unlock_table3", "unlock_plot1"});
  ASSERT_TRUE(BuyEnabled("unlock_table3"));
  // Against prices of 50, 100 and 150, a balance of 60 makes the first entry affordable. The check
  // stops there, which is enough for the badge, so the other two keep the enabled state they got
  // at 1000 coins.
  data().money = 60;  // reaches the first only
  catalog().CheckAvailableBuying();
  EXPECT_TRUE(Shown("Main/Canvas/Panel/Buttons/ButtonCatalog/Alert"));
  EXPECT_TRUE(BuyEnabled("unlock_table2"));
  EXPECT_TRUE(BuyEnabled("unlock_table3")) << "kept from before";
  EXPECT_TRUE(BuyEnabled("unlock_plot1")) << "kept from before";
  // Opening the catalog goes through the whole list, so the two stale buttons are switched off
  // before the player can see them.
  catalog().Show();
  EXPECT_TRUE(BuyEnabled("unlock_table2"));
  EXPECT_FALSE(BuyEnabled("unlock_table3"));
  EXPECT_FALSE(BuyEnabled("unlock_plot1"));
}

TEST_F(CatalogTest, AnEmptyListGivesTheCatalogButtonsPlaceToTheThemeButton) {
  Play(Rich());
  // The opposite state is asserted first, so that the checks at the end prove a swap and not just
  // a state the scene began with.
  ASSERT_TRUE(Shown("Main/Canvas/Panel/Buttons/ButtonCatalog"));
  ASSERT_FALSE(Shown("Main/Canvas/Panel/Buttons/ButtonTheme"));
  EXPECT_FALSE(catalog().AllBought());
  data().unlocked = {"unlock_table1"};
  // The only name in the order is already bought, so the walk lists nothing and the theme button
  // takes over.
  Reorder({"unlock_table1"});
  EXPECT_TRUE(catalog().AllBought());
  EXPECT_FALSE(Shown("Main/Canvas/Panel/Buttons/ButtonCatalog"));
  EXPECT_FALSE(Shown("Main/Canvas/Panel/Buttons/ButtonCatalog/Alert"));
  EXPECT_TRUE(Shown("Main/Canvas/Panel/Buttons/ButtonTheme"));
}

TEST_F(CatalogTest, APurchasePaysThePriceFromBothCoinBalancesAndNoGems) {
  Play(Rich(5000, 50));
  Reorder({"unlock_table4"});
  // Sounds from the start-up are dropped, so the count below covers the purchase alone.
  audio->calls.clear();
  BuyThroughPanel("unlock_table4");
  // 5000 less the price of 300 leaves 4700 in both balances. The 5 gems of this entry are a
  // threshold to reach, not a cost, so all 50 stay.
  EXPECT_EQ(data().money, 4700);
  EXPECT_EQ(data().moneyTmp, 4700);
  EXPECT_EQ(data().gem, 50);
  EXPECT_EQ(data().gemTmp, 50);
  EXPECT_EQ(Get<engine::Text>("Main/Canvas/Panel/Top/Money/Text").text, "4,700");
  EXPECT_EQ(CountSfx("purchase"), 1);
  EXPECT_FALSE(Shown("Main/Canvas/CatalogBox"));
  EXPECT_TRUE(Blocked());
  EXPECT_FALSE(pan().panable()) << "the unlock sequence gives panning back";
  Seconds(2);
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(pan().panable());
}

TEST_F(CatalogTest, AnEntryBoughtMeanwhileIsRefusedWithoutChargingAndGivesItsPlaceAway) {
  Play(Rich(5000, 50));
  Reorder({"unlock_table2", "unlock_table3"});
  ItemCatalog& listed = Entry("unlock_table2");
  data().unlocked.push_back("unlock_table2");  // bought since it was listed
  // The entry is still listed although its name is already in the record, so BuyItem has to look
  // at the record again. Its refusal takes no coins, adds no second copy of the name and starts no
  // unlock sequence; the next name moves up.
  catalog().BuyItem(&listed);
  EXPECT_EQ(data().money, 5000);
  EXPECT_EQ(data().moneyTmp, 5000);
  EXPECT_EQ(data().unlocked, Names{"unlock_table2"});
  EXPECT_EQ(Listed(), Names{"unlock_table3"});
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(pan().panable());
}

TEST_F(CatalogTest, AnEntryTheBalanceNoLongerReachesIsRefusedAndItsButtonDisabled) {
  Play(Rich(500, 50));
  Reorder({"unlock_table4"});
  Click("Main/Canvas/Panel/Buttons/ButtonCatalog");
  Seconds(0.5);
  ASSERT_TRUE(BuyEnabled("unlock_table4"));
  // The plots or the mole spend while the catalog is open.
  data().money = data().moneyTmp = 250;
  // 250 coins no longer reach the price of 300. BuyItem is called directly because the button was
  // enabled under the old balance, so the refusal has to come from the purchase itself.
  catalog().BuyItem(&Entry("unlock_table4"));
  EXPECT_EQ(data().money, 250);
  EXPECT_EQ(data().moneyTmp, 250);
  EXPECT_TRUE(data().unlocked.empty());
  EXPECT_FALSE(BuyEnabled("unlock_table4"));
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(Shown("Main/Canvas/CatalogBox"));
}

TEST_F(CatalogTest, APurchaseWhileRegisterCoinsFlyLosesAndDoublesNothing) {
  SaveData d = Rich(1000, 50);
  d.cashMoney = d.cashMoneyTmp = 400;
  Play(d);
  Reorder({"unlock_table4"});
  Deref(ui().cashierUI).TransferMoney(400);
  // Two frames are long enough for the transfer to start and too short for its coins to land,
  // which leaves the shown balance behind the committed one.
  Frames(2);
  ASSERT_LT(data().money, data().moneyTmp) << "coins are on their way";
  // The sum is read after the transfer has begun, and the expected values are relative to it, so
  // they hold however the coins are split on their way.
  const int committed = data().moneyTmp;
  catalog().Show();
  catalog().BuyItem(&Entry("unlock_table4"));
  EXPECT_EQ(data().moneyTmp, committed - 300);
  // Once the flight is over both balances must meet at the same figure. A purchase that overwrote
  // one with the other would lose the flying coins or count them twice.
  Seconds(5);
  EXPECT_EQ(data().money, data().moneyTmp);
  EXPECT_EQ(data().money, committed - 300);
}

TEST_F(CatalogTest, TheHideRefusesWhileTheTutorialRuns) {
  Play(Rich());
  Click("Main/Canvas/Panel/Buttons/ButtonCatalog");
  Seconds(0.5);
  // Any Tutorial set on the game counts as a running one, so a bare component is enough. Both ways
  // of hiding, the catalog's own and HideAll, must then leave the box open.
  gm().tut = scene().CreateGameObject("TutorialStandIn")->AddComponent<Tutorial>();
  catalog().Hide();
  ui().HideAll();
  EXPECT_TRUE(Shown("Main/Canvas/CatalogBox"));
  // With the tutorial cleared the same box closes from its button, which shows that the refusal
  // depended on the tutorial alone.
  gm().tut.reset();
  Click("Main/Canvas/CatalogBox/Box/ButtonClose");
  EXPECT_FALSE(Shown("Main/Canvas/CatalogBox"));
  EXPECT_TRUE(pan().panable());
}

TEST_F(CatalogTest, TitleEntryTextsAndBuyLabelFollowTheLanguage) {
  struct Case {
    const char* lang;
    const char* title;
    const char* buy;
  };
  Play(Rich());
  // The two entries take their words and picture from different places: the table's come from its
  // linked item, the cashier's from the unlock entry itself.
  const ItemData& table = *Authored("unlock_table2").item;
  const UnlockData cashier = Authored("unlock_cashier1");
  for (const Case& c : {Case{"TH", "~ แคตตาล็อก ~", "ซื้อ"}, Case{"EN", "~ Catalog ~", "Buy"},
                        Case{"ES", "~ Catálogo ~", "Comprar"}, Case{"FR", "~ Catalogue ~", "Acheter"}}) {
    save().lang = c.lang;
    // The entries are built anew after the language has changed, so their texts are made in the
    // language of this case.
    Reorder({"unlock_table2", "unlock_cashier1"});
    catalog().Show();
    EXPECT_EQ(Deref(catalog().text).text(), c.title) << c.lang;
    const DescriptionData& tableWords = *Entry("unlock_table2").Description(c.lang);
    const DescriptionData& cashierWords = *Entry("unlock_cashier1").Description(c.lang);
    // Addresses are compared, not words, so Description must hand out the item's own record for
    // the language, and equal texts in two languages could not hide a wrong choice.
    EXPECT_EQ(&tableWords, c.lang == std::string("TH")   ? &table.TH
                           : c.lang == std::string("EN") ? &table.EN
                           : c.lang == std::string("ES") ? &table.ES
                                                         : &table.FR);
    EXPECT_EQ(Deref(Entry("unlock_table2").titleText).text(), tableWords.name) << c.lang;
    EXPECT_EQ(Deref(Entry("unlock_table2").descText).text(), tableWords.desc) << c.lang;
    EXPECT_EQ(Deref(Entry("unlock_cashier1").titleText).text(), cashierWords.name) << c.lang;
    EXPECT_FALSE(cashierWords.name.empty());
    EXPECT_EQ(Deref(Entry("unlock_cashier1").buyText).text(), c.buy) << c.lang;
    EXPECT_EQ(Deref(Entry("unlock_cashier1").image).sprite, cashier.image);
    EXPECT_EQ(Deref(Entry("unlock_table2").image).sprite, table.image);
    catalog().Hide();
  }
  // A code the game does not know keeps the authored label.
  save().lang = "DE";
  Reorder({"unlock_table2"});
  catalog().Show();
  EXPECT_EQ(Deref(Entry("unlock_table2").gameObject()->transform()->Find("ButtonBuy/Label"))
                .gameObject()
                ->GetComponent<engine::Text>()
                ->text,
            "Buy");
}

TEST_F(CatalogTest, PricesAndGemThresholdsShowWithThousandsGrouped) {
  Play(Rich());
  Reorder({"unlock_cashier7", "unlock_table2"});
  // 13000 gets a comma after the thousands, while 270 and 50 are too short for one.
  EXPECT_EQ(Deref(Entry("unlock_cashier7").coinText).text, "13,000");
  EXPECT_EQ(Deref(Entry("unlock_cashier7").gemText).text, "270");
  EXPECT_EQ(Deref(Entry("unlock_table2").coinText).text, "50");
}

}  // namespace
}  // namespace brew
