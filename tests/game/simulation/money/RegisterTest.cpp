// The table coins and the cash register: a sale laid on the counter, the coins' flight into the
// register, its cap with the sign and the angry cat, the transfers into the wallet, and the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/simulation/services/SoundManager.h"
#include "game/simulation/spots/Counter.h"
#include "game/state/ContentLoader.h"
#include "tests/game/simulation/money/MoneyFixture.h"
#include "tests/support/LogMentions.h"

namespace brew {
namespace {

using testing::MoneyFixture;

class RegisterTest : public MoneyFixture {
 protected:
  // The volume a sound plays at when asked for at volume 1 (its authored volume).
  float FullVolume(const std::string& name) {
    const std::size_t before = audio->calls.size();
    Deref(SoundManager::Ins).PlaySFX(name, 1);
    const float v = audio->calls.back().volume;
    audio->calls.resize(before);
    return v;
  }
};

std::vector<int> Sorted(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}
std::vector<int> Repeat(int value, int n, std::vector<int> more = {}) {
  std::vector<int> v(static_cast<std::size_t>(n), value);
  v.insert(v.end(), more.begin(), more.end());
  return Sorted(v);
}

TEST_F(RegisterTest, APriceIsLaidAsTwoCoinsByTheBuyPoint) {
  Play(Record());
  struct Case {
    int price;
    int first;
    int second;
  };
  for (const Case& c : {Case{7, 3, 4}, Case{30, 15, 15}, Case{1, 0, 1}, Case{151, 75, 76}}) {
    audio->calls.clear();
    const std::size_t before = shop().coins.size();
    Pay(c.price, {1.0F, 2.0F});
    ASSERT_EQ(shop().coins.size(), before + 2) << c.price;
    const CoinTable& a = Deref(shop().coins[before]);
    const CoinTable& b = Deref(shop().coins[before + 1]);
    EXPECT_EQ(a.price, c.first) << c.price;
    EXPECT_EQ(b.price, c.second) << c.price;
    for (const CoinTable* coin : {&a, &b}) {
      // Laid one unit above its rest place by the point, and dropping onto it.
      EXPECT_LE(std::abs(coin->pos.x - 1.0F), 0.5F);
      EXPECT_LE(std::abs(coin->pos.y - 2.0F), 0.15F);
      EXPECT_FLOAT_EQ(coin->pos.z, 0);
      const engine::Vector3 at = coin->transform()->position();
      EXPECT_FLOAT_EQ(at.x, coin->pos.x);
      EXPECT_NEAR(at.y, coin->pos.y + 1.0F, 1e-4);
      EXPECT_FLOAT_EQ(at.z, -0.01F);
      EXPECT_EQ(coin->transform()->parent(), Deref(shop().counter).transform());
    }
    const std::vector<std::string> sounds = audio->SfxNames();
    ASSERT_EQ(sounds.size(), 1U);
    EXPECT_TRUE(sounds[0] == "coin1" || sounds[0] == "coin2" || sounds[0] == "coin3") << sounds[0];
    Seconds(0.3);
    EXPECT_NEAR(a.transform()->position().y, a.pos.y, 1e-4);
  }
  // Every coin flies into the register and adds its value; the coin of 0 adds nothing.
  Seconds(1.5);
  EXPECT_TRUE(shop().coins.empty());
  EXPECT_EQ(data().cashMoney, 7 + 30 + 1 + 151);
  EXPECT_EQ(data().cashMoneyTmp, data().cashMoney);
  EXPECT_EQ(Get<engine::Text>("Main/Canvas/Cashier/Text").text, "189");
}

TEST_F(RegisterTest, TheRegisterIsFullWhenTheCoinWouldReachItsCap) {
  Play(Record());
  struct Case {
    int cash;
    int coin;
    bool full;
  };
  cashier().maxCoin = 100;
  for (const Case& c : {Case{99, 1, true}, Case{98, 1, false}, Case{100, 0, true}, Case{0, 99, false},
                        Case{0, 100, true}, Case{120, 0, true}}) {
    data().cashMoney = c.cash;
    EXPECT_EQ(cashier().CheckIsFull(c.coin), c.full) << c.cash << " + " << c.coin;
    EXPECT_EQ(SignShown(), c.full) << c.cash << " + " << c.coin;
  }
}

TEST_F(RegisterTest, TransfersSendAtMostTwentyOneCoinsThatAddUpToTheAmount) {
  Play(Record());
  struct Case {
    int amount;
    std::vector<int> values;
    int coin3;  // "coin3" at volume 0.5
    int coins;  // "coins" at volume 1
  };
  const std::vector<Case> cases = {
      {30, {30}, 1, 0},
      {470, Repeat(50, 9, {20}), 10, 0},
      {500, Repeat(50, 10), 0, 0},
      {510, Repeat(50, 10, {10}), 0, 1},
      {1049, Repeat(50, 20, {49}), 0, 1},
      {1050, Repeat(52, 20, {10}), 0, 1},
      {2000, Repeat(100, 20), 0, 1},
  };
  for (const Case& c : cases) {
    data().cashMoney = data().cashMoneyTmp = c.amount;
    const int money = data().moneyTmp;
    audio->calls.clear();
    cashier().TransferMoney(c.amount);
    // The whole amount is committed to the wallet at once; the register's committed cash is 0.
    EXPECT_EQ(data().moneyTmp, money + c.amount) << c.amount;
    EXPECT_EQ(data().cashMoneyTmp, 0) << c.amount;
    EXPECT_EQ(cashier().numCoin, static_cast<int>(c.values.size())) << c.amount;
    EXPECT_EQ(Sorted(FlyingWalletCoins()), c.values) << c.amount;
    EXPECT_EQ(CountSfx("coin3"), c.coin3) << c.amount;
    EXPECT_EQ(CountSfx("coins"), c.coins) << c.amount;
    for (const auto& call : Sfx())
      EXPECT_FLOAT_EQ(call.volume, FullVolume(call.name) * (call.name == "coin3" ? 0.5F : 1.0F));
    // A second transfer does not start while coins fly.
    cashier().TransferMoney(100);
    EXPECT_EQ(data().moneyTmp, money + c.amount);
    ASSERT_TRUE(Until([&] { return cashier().numCoin == 0; }, 1.3)) << c.amount;
    EXPECT_EQ(data().money, data().moneyTmp) << c.amount;
    EXPECT_EQ(data().cashMoney, 0) << c.amount;
    EXPECT_TRUE(FlyingWalletCoins().empty());
  }
}

TEST_F(RegisterTest, ATapPaysTheCashOutDoubledWhileTheCatalogListsEntries) {
  Play(Record(120, 2000));
  EXPECT_FALSE(cashier().shown());
  const auto* tap = Obj("Scene/Shop/Counter/group/cash_register").GetComponent<engine::BoxCollider2D>();
  ASSERT_TRUE(tap != nullptr && tap->onTap);
  tap->onTap();
  EXPECT_TRUE(cashier().shown());
  EXPECT_EQ(data().moneyTmp, 2240);
  EXPECT_EQ(data().cashMoneyTmp, 0);
  EXPECT_EQ(Sorted(FlyingWalletCoins()), Repeat(50, 4, {40}));
  // The shown balances catch up coin by coin: the wallet's shown money and the coins still flying
  // always make the committed money, and the register falls to 0 as the first half lands.
  int lastMoney = data().money;
  int lastCash = data().cashMoney;
  while (cashier().numCoin > 0) {
    Frames(1);
    int flying = 0;
    for (int v : FlyingWalletCoins()) flying += v;
    ASSERT_EQ(data().money + flying, data().moneyTmp);
    ASSERT_GE(data().money, lastMoney);
    ASSERT_LE(data().cashMoney, lastCash);
    if (flying <= 120) {
      EXPECT_EQ(data().cashMoney, 0);
    }
    lastMoney = data().money;
    lastCash = data().cashMoney;
  }
  EXPECT_EQ(data().money, 2240);
  EXPECT_EQ(data().cashMoney, 0);
  EXPECT_EQ(Get<engine::Text>("Main/Canvas/Cashier/Text").text, "0");
  EXPECT_EQ(Get<engine::Text>("Main/Canvas/Panel/Top/Money/Text").text, "2,240");
  // A second tap hides the panel; a tap on an empty register shows it and sends nothing.
  cashier().Toggle();
  EXPECT_FALSE(cashier().shown());
  cashier().Toggle();
  EXPECT_TRUE(cashier().shown());
  EXPECT_TRUE(FlyingWalletCoins().empty());
}

TEST_F(RegisterTest, ThePanelFloatsOverTheRegister) {
  Play(Record(50));
  cashier().Show();
  auto* rect = dynamic_cast<engine::RectTransform*>(cashier().transform());
  ASSERT_NE(rect, nullptr);
  const engine::Vector3 r = Deref(shop().cashier).position();
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 screen = camera->WorldToScreenPoint({r.x, r.y + 1, 0});
  EXPECT_NEAR(rect->anchoredPosition().x, screen.x * cashier().mul, 0.01);
  EXPECT_NEAR(rect->anchoredPosition().y, screen.y * cashier().mul, 0.01);
  // The camera moves: the panel follows in the next frame.
  camera->transform()->SetLocalPosition(camera->transform()->localPosition() + engine::Vector3{1, 0, 0});
  Frames(1);
  const engine::Vector3 moved = camera->WorldToScreenPoint({r.x, r.y + 1, 0});
  EXPECT_NEAR(rect->anchoredPosition().x, moved.x * cashier().mul, 0.01);
  EXPECT_LT(moved.x, screen.x);
}

// A coin that lands while a transfer's wallet coins fly raises the committed cash by its own value:
// it is neither paid out twice after a restart nor lost to the doubling.
TEST_F(RegisterTest, ACoinLandingDuringATransferIsCountedOnce) {
  struct Case {
    const char* name;
    bool doubled;
    bool restart;
  };
  for (const Case& c : {Case{"plain", false, false}, Case{"doubled", true, false},
                        Case{"plain, restarted", false, true}, Case{"doubled, restarted", true, true}}) {
    SCOPED_TRACE(c.name);
    Play(Record(100, 2000));
    Pay(20);
    ASSERT_TRUE(Until(AllTableCoinsFlying));
    const long long before = Committed();
    cashier().TransferMoney(c.doubled ? 200 : 100);
    const long long bonus = c.doubled ? 100 : 0;
    ASSERT_TRUE(Until([] { return shop().coins.empty(); }, 1));
    ASSERT_GT(cashier().numCoin, 0) << "the table coins must land while the wallet coins fly";
    EXPECT_EQ(data().cashMoneyTmp, 20);
    EXPECT_EQ(Committed(), before + bonus);
    if (c.restart) {
      PauseAndRestart();
      EXPECT_EQ(data().money, data().moneyTmp);
    } else {
      ASSERT_TRUE(Until([] { return cashier().numCoin == 0; }, 1.3));
    }
    EXPECT_EQ(data().cashMoney, 20);
    EXPECT_EQ(data().cashMoneyTmp, 20);
    EXPECT_EQ(data().moneyTmp, 2000 + 100 + bonus);
    EXPECT_EQ(Committed(), before + bonus);
    engine::SceneManager::Shutdown();
  }
}

TEST_F(RegisterTest, AFullRegisterRefusesCoinsWithTheSignAndTheAngryCat) {
  Play(Record(190, 2000));
  WitchAway();
  EXPECT_FALSE(SignShown());
  Pay(20);
  const long long paid = Committed();
  Seconds(0.35);  // the drop; the first try finds 190 + 10 at the cap of 200
  EXPECT_EQ(TableCoins(), (std::vector<int>{10, 10}));
  EXPECT_TRUE(SignShown());
  EXPECT_TRUE(CatAngry());
  EXPECT_EQ(CountSfx("cash_register"), 1);  // only as the sign comes up
  EXPECT_TRUE(engine::Tweens::IsTweening(shop().cashier.get()));
  Seconds(3);
  EXPECT_EQ(TableCoins(), (std::vector<int>{10, 10}));  // nothing retries on its own
  EXPECT_EQ(data().cashMoney, 190);
  // The tap pays the register out; the last wallet coin sends the waiting coins on.
  cashier().Show();
  EXPECT_FALSE(SignShown());
  ASSERT_TRUE(Until([] { return cashier().numCoin == 0; }, 1.3));
  EXPECT_EQ(Committed(), paid + 190);  // the doubling's bonus
  ASSERT_TRUE(Until([] { return shop().coins.empty(); }, 1.5));
  EXPECT_EQ(data().cashMoney, 20);
  EXPECT_FALSE(CatAngry());
  EXPECT_EQ(Committed(), paid + 190);
}

// A register upgrade raises the cap but does not retry the coins it refused; closing the floating panels
// with the witch at the counter does.
TEST_F(RegisterTest, RefusedCoinsWaitForTheNextTryAfterAnUpgrade) {
  Play(Record(190, 2000));
  Pay(20);
  Seconds(0.35);
  ASSERT_EQ(TableCoins(), (std::vector<int>{10, 10}));
  data().cashMaxLV = 1;
  cashier().SetMaxCoin();
  EXPECT_GT(cashier().maxCoin, 220);
  Seconds(2);
  EXPECT_EQ(TableCoins(), (std::vector<int>{10, 10}));
  EXPECT_TRUE(SignShown());  // the sign is not checked again either
  cashier().Show();
  chest().Show(true);
  ui().HideAll();
  EXPECT_FALSE(cashier().shown());
  EXPECT_FALSE(chest()._show);
  ASSERT_TRUE(Until([] { return shop().coins.empty() && cashier().numCoin == 0; }, 1.5));
  EXPECT_EQ(data().cashMoney, 20);  // the tap paid the 190 out
  EXPECT_EQ(data().cashMoneyTmp, 20);
}

TEST_F(RegisterTest, TheCatShowsExactlyOneOfHerLooks) {
  Play(Record());
  EXPECT_TRUE(CatCalm());
  EXPECT_FALSE(CatAngry());
  Cat& cat = Deref(gm().cat);
  for (const bool angry : {true, false, true, true, false, false}) {
    SCOPED_TRACE(angry);
    cat.Angry(angry);
    EXPECT_EQ(CatAngry(), angry);
    EXPECT_EQ(CatCalm(), !angry);
  }
}

// Four coins of 10 fly from 175 towards the cap of 200: the third to land fills the register while one
// is still on its way, and angers the cat; the last one leaves the counter empty, and her calm.
TEST_F(RegisterTest, TheLandingThatFillsTheRegisterAngersTheCatOnlyWhileCoinsAreLeft) {
  Play(Record(175, 2000));
  WitchAway();
  Pay(20);
  Pay(20);
  ASSERT_TRUE(Until([] { return AllTableCoinsFlying() && shop().coins.size() == 4; }, 1.5));
  EXPECT_FALSE(SignShown());
  EXPECT_FALSE(CatAngry());
  ASSERT_TRUE(Until([] { return shop().coins.size() <= 1; }, 1.5));
  ASSERT_EQ(shop().coins.size(), 1U);
  EXPECT_EQ(data().cashMoney, 205);
  EXPECT_TRUE(SignShown());
  EXPECT_EQ(CountSfx("cash_register"), 1);
  EXPECT_TRUE(CatAngry());
  EXPECT_FALSE(CatCalm());
  ASSERT_TRUE(Until([] { return shop().coins.empty(); }, 1.5));
  EXPECT_EQ(data().cashMoney, 215);
  EXPECT_TRUE(SignShown());
  EXPECT_FALSE(CatAngry());
  EXPECT_TRUE(CatCalm());
  Seconds(1);
  EXPECT_FALSE(CatAngry());
  EXPECT_EQ(CountSfx("cash_register"), 1);
}

TEST_F(RegisterTest, TheCatStaysCalmWhileTheWitchStandsAtTheCounter) {
  Play(Record(190, 2000));
  if (!Deref(gm().witch).IsAtCounter()) GTEST_SKIP() << "the counter has no serving point in this scene";
  Pay(20);
  Seconds(0.35);
  EXPECT_TRUE(SignShown());
  EXPECT_FALSE(CatAngry());
}

TEST_F(RegisterTest, AStartAtTheCapShowsTheSign) {
  struct Case {
    int cash;
    bool full;
  };
  for (const Case& c : {Case{199, false}, Case{200, true}, Case{260, true}}) {
    Play(Record(c.cash));
    EXPECT_EQ(SignShown(), c.full) << c.cash;
    EXPECT_EQ(CountSfx("cash_register"), c.full ? 1 : 0) << c.cash;
    engine::SceneManager::Shutdown();
    audio->calls.clear();
  }
}

TEST_F(RegisterTest, ARegisterLevelWithoutACapTakesTheNearestOne) {
  struct Case {
    int level;
    int cap;
  };
  const std::vector<int> caps = LoadContent(ContentFolder()).levelCoinMax;
  for (const Case& c : {Case{99, caps.back()}, Case{-3, caps.front()}, Case{1, caps[1]}}) {
    SaveData d = Record();
    d.cashMaxLV = c.level;
    log->lines.clear();
    Play(d);
    EXPECT_EQ(cashier().maxCoin, c.cap) << c.level;
    const bool clamped = c.level < 0 || c.level >= static_cast<int>(caps.size());
    EXPECT_EQ(testing::Mentions(*log, "register level"), clamped ? 1 : 0) << c.level;
    EXPECT_TRUE(gm().started());
    engine::SceneManager::Shutdown();
  }
}

TEST_F(RegisterTest, ACoinFlyingAtTheSaveLiesOnTheCounterAfterARestartAndFliesAgain) {
  Play(Record());
  Pay(30);
  ASSERT_TRUE(Until(AllTableCoinsFlying));
  std::vector<engine::Vector3> rests;
  for (const auto& c : shop().coins) rests.push_back(Deref(c).pos);
  PauseAndRestart();
  ASSERT_EQ(data().coins.size(), 2U);
  ASSERT_EQ(shop().coins.size(), 2U);
  for (std::size_t i = 0; i < 2; ++i) {
    const CoinTable& coin = Deref(shop().coins[i]);
    EXPECT_EQ(coin.pos, rests[i]);
    EXPECT_EQ(data().coins[i].position, rests[i]);
    EXPECT_TRUE(coin.collected);  // it tries at once, without the drop
  }
  EXPECT_EQ(TableCoinSum(), 30);
  ASSERT_TRUE(Until([] { return shop().coins.empty(); }, 1.5));
  EXPECT_EQ(data().cashMoney, 30);
}

// Each save writes the counter as it lies then: a coin saved before stays once however often the game is
// saved, and a coin that has landed since does not come back with the restart.
TEST_F(RegisterTest, SavesOneAfterAnotherKeepEachCoinOnceAcrossARestart) {
  struct Case {
    const char* name;
    int cash;                  // the register's cash at the start (200 is its cap)
    bool landsBetween;         // the coins land between the two saves
    std::vector<int> counter;  // the coins on the counter after the restart
    int register_;             // the register's committed cash after the restart
  };
  const Case cases[] = {
      {"coins lying on a full counter at both saves", 190, false, {10, 10}, 190},
      {"coins flying at the first save, landed by the second", 0, true, {}, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play(Record(c.cash, 2000));
    Pay(c.cash == 0 ? 30 : 20);
    Seconds(0.35);  // the drop
    const long long committed = Committed();
    engine::SceneManager::SendApplicationPause(true);
    if (c.landsBetween) {
      ASSERT_TRUE(Until([] { return shop().coins.empty(); }, 1.5));
    }
    engine::SceneManager::SendApplicationPause(true);
    PauseAndRestart();
    EXPECT_EQ(TableCoins(), c.counter);
    EXPECT_EQ(data().coins.size(), c.counter.size());
    EXPECT_EQ(data().cashMoneyTmp, c.register_);
    EXPECT_EQ(Committed(), committed);
    engine::SceneManager::Shutdown();
  }
}

TEST_F(RegisterTest, ARestartEndsEveryPartOfTheCoinsFlightsAndLandsNoneOfThem) {
  Play(Record());
  Pay(30);
  ASSERT_TRUE(Until(AllTableCoinsFlying));
  Seconds(0.2);  // up in the air, well before the landing
  std::vector<engine::Sequence> flights;
  for (const auto& c : shop().coins) flights.push_back(Deref(c).flight);
  ASSERT_EQ(flights.size(), 2U);
  for (const engine::Sequence& f : flights) ASSERT_GT(f.Remaining(), 0);
  PauseAndRestart();
  for (const engine::Sequence& f : flights) {
    EXPECT_FALSE(f.IsActive());
    EXPECT_EQ(f.Remaining(), 0);
  }
  // The coins lie on the counter again and fly anew: the register counts each of them once.
  Seconds(0.1);
  EXPECT_EQ(data().cashMoney, 0);
  EXPECT_EQ(TableCoinSum(), 30);
  ASSERT_TRUE(Until([] { return shop().coins.empty(); }, 1.5));
  Seconds(1);
  EXPECT_EQ(data().cashMoney, 30);
}

TEST_F(RegisterTest, ASaveRightAfterATapRestartsWithTheRegisterEmptyAndTheWalletPaid) {
  Play(Record(100, 2000));
  cashier().Show();
  ASSERT_GT(cashier().numCoin, 0);
  PauseAndRestart();
  EXPECT_EQ(data().cashMoney, 0);
  EXPECT_EQ(data().money, 2200);
  EXPECT_EQ(Get<engine::Text>("Main/Canvas/Panel/Top/Money/Text").text, "2,200");
  cashier().Show();
  EXPECT_TRUE(FlyingWalletCoins().empty());
}

TEST_F(RegisterTest, MoreThanTwentyCoinsOnTheCounterHoldPaymentsBack) {
  Play(Record(199));  // every coin of 1 is refused and stays
  for (int i = 0; i < 10; ++i) Pay(2);
  EXPECT_EQ(shop().coins.size(), 20U);
  EXPECT_FALSE(shop().IsLimitedCoin());
  Pay(2);
  EXPECT_EQ(shop().coins.size(), 22U);
  EXPECT_TRUE(shop().IsLimitedCoin());
  Seconds(1);
  EXPECT_TRUE(shop().IsLimitedCoin());
  cashier().Show();
  ASSERT_TRUE(Until([] { return shop().coins.empty(); }, 4));
  EXPECT_FALSE(shop().IsLimitedCoin());
  EXPECT_EQ(data().cashMoney, 22);
}

}  // namespace
}  // namespace brew
