// The wallet: its counters in the "N0" format, the shown balances that follow the committed ones, the
// flying gems with the rating prompt's count.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/simulation/money/NumberFormat.h"
#include "tests/game/simulation/money/MoneyFixture.h"

namespace brew {
namespace {

using testing::MoneyFixture;

TEST(NumberFormatTest, GroupsThousandsWithoutDecimals) {
  struct Case {
    long long value;
    const char* text;
  };
  for (const Case& c :
       {Case{0, "0"}, Case{7, "7"}, Case{999, "999"}, Case{1000, "1,000"}, Case{12345, "12,345"},
        Case{100000, "100,000"}, Case{1234567, "1,234,567"}, Case{-5, "-5"}, Case{-1000, "-1,000"},
        Case{-987654, "-987,654"}, Case{INT_MAX, "2,147,483,647"}, Case{INT_MIN, "-2,147,483,648"},
        Case{LLONG_MAX, "9,223,372,036,854,775,807"}, Case{LLONG_MIN, "-9,223,372,036,854,775,808"},
        Case{-100, "-100"}, Case{-999999, "-999,999"}})
    EXPECT_EQ(FormatN0(c.value), c.text) << c.value;
}

class WalletTest : public MoneyFixture {
 protected:
  [[nodiscard]] std::string MoneyText() const {
    return Get<engine::Text>("Main/Canvas/Panel/Top/Money/Text").text;
  }
  [[nodiscard]] std::string GemText() const {
    return Get<engine::Text>("Main/Canvas/Panel/Top/Gem/Text").text;
  }
  // A gem of the value flying from over the world point, as an unlock sends it.
  static void SendGem(int value) {
    data().gemTmp += value;
    Deref(engine::Ref<Coin>(maker().CreateGem({0, 0}))).OnCollect(value);
  }
};

TEST_F(WalletTest, TheStartShowsTheCommittedBalances) {
  // Coins and gems still flying at the last save are credited at the next start.
  SaveData d = Record(0, 0);
  d.money = 1000;
  d.moneyTmp = 1460;
  d.gem = 2;
  d.gemTmp = 5;
  Play(d);
  EXPECT_EQ(data().money, 1460);
  EXPECT_EQ(data().gem, 5);
  EXPECT_EQ(MoneyText(), "1,460");
  EXPECT_EQ(GemText(), "5");
}

TEST_F(WalletTest, APurchaseDuringATransferLowersTheShownMoneyAtOnce) {
  Play(Record(300, 100));
  cashier().TransferMoney(300);
  EXPECT_EQ(data().moneyTmp, 400);
  Seconds(0.1);
  wallet().AddMoney(-150);  // a purchase the caller did not check: the balance may go below zero
  EXPECT_EQ(data().money, -50);
  EXPECT_EQ(MoneyText(), "-50");
  data().moneyTmp -= 150;
  ASSERT_TRUE(Until([] { return cashier().numCoin == 0; }, 1.3));
  EXPECT_EQ(data().money, 250);
  EXPECT_EQ(data().money, data().moneyTmp);
  EXPECT_EQ(MoneyText(), "250");
}

TEST_F(WalletTest, AGemFliesToTheGemCounterAndIsCreditedWhenItLands) {
  Play(Record());
  audio->calls.clear();
  Coin* gem = maker().CreateGem({1, 2});
  ASSERT_NE(gem, nullptr);
  EXPECT_FALSE(gem->isCoin());
  EXPECT_EQ(Deref(gem->image).sprite, "icon_gem");
  data().gemTmp += 3;
  gem->OnCollect(3);
  Seconds(0.7);
  EXPECT_EQ(data().gem, 0);  // a flight lasts 0.72 s at least
  Seconds(0.55);
  EXPECT_EQ(data().gem, 3);
  EXPECT_EQ(GemText(), "3");
  EXPECT_EQ(audio->SfxNames(), std::vector<std::string>{"gem"});
  EXPECT_FALSE(gem->gameObject()->activeSelf());  // back in the pool
  // Two gems in quick succession each add their own value.
  SendGem(2);
  SendGem(4);
  Seconds(1.3);
  EXPECT_EQ(data().gem, 9);
  EXPECT_EQ(data().gem, data().gemTmp);
}

TEST_F(WalletTest, GemLandingsFromSixtyGemsCountTowardsTheRatingPrompt) {
  struct Case {
    int gems;     // shown gems before the landing of one gem
    int before;   // "rate" before
    bool prompt;  // the prompt's object is there to be made
    int after;    // "rate" after
    bool asked;   // the prompt was made
  };
  for (const Case& c :
       {// Without the prompt's object the count stays where it is, to ask once the prompt is there.
        Case{70, 2, false, 2, false}, Case{59, 1, false, 2, false}, Case{70, -1, false, -1, false},
        Case{58, 0, true, 0, false}, Case{59, 0, true, 1, false}, Case{59, 1, true, 2, false},
        Case{70, 2, true, -1, true}, Case{70, -1, true, -1, false}}) {
    SCOPED_TRACE(::testing::Message() << c.gems << " gems, rate " << c.before << ", prompt " << c.prompt);
    SaveData d = Record();
    d.gem = d.gemTmp = c.gems;
    Play(d);
    if (!c.prompt) engine::Resources::Remove("RateBox");
    engine::PlayerPrefs::SetInt("rate", c.before);
    SendGem(1);
    Seconds(1.3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rate", 0), c.after);
    EXPECT_EQ(Obj("Main/Canvas").transform()->Find("RateBox") != nullptr, c.asked);
    engine::SceneManager::Shutdown();
  }
}

TEST_F(WalletTest, TheCountersReadTheWalletsOwnTexts) {
  Play(Record(0, 1234567));
  EXPECT_EQ(MoneyText(), "1,234,567");
  wallet().AddMoney(INT_MAX);  // held at the top of the record's range
  EXPECT_EQ(data().money, INT_MAX);
  EXPECT_EQ(wallet().GemPosition().x, Obj("Main/Canvas/Panel/Top/Gem/Icon").transform()->position().x);
}

}  // namespace
}  // namespace brew
