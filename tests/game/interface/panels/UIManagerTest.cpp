// The panel manager in the game's scene: its start-up and mass hiding in their orders, the greenhouse
// badge, the saved-game notice and what only the save button's save may do.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/interface/books/CustomerBox.h"
#include "game/interface/books/RecipeBox.h"
#include "game/interface/catalog/CatalogBox.h"
#include "game/interface/panels/AlertBox.h"
#include "game/interface/panels/ConfirmBox.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/panels/UnlockBox.h"
#include "game/interface/tutorial/Tutorial.h"
#include "game/simulation/apothecary/BottleUI.h"
#include "game/simulation/characters/Witch.h"
#include "game/simulation/greenhouse/PlantUI.h"
#include "game/simulation/money/CoinTable.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/state/AuthoredData.h"
#include "game/state/Database.h"
#include "tests/game/interface/panels/PanelFixture.h"

namespace brew {
namespace {

using testing::PanelFixture;

class UIManagerTest : public PanelFixture {
 protected:
  // The panels the scene does not build yet, on an object of their own, so that every
  // step of the start-up and of the hiding has something to call.
  void AttachLaterPanels() {
    engine::GameObject* o = scene().CreateGameObject("LaterPanels");
    ui().plantUI = o->AddComponent<PlantUI>();
    ui().bottleUI = o->AddComponent<BottleUI>();
    ui().recipe = o->AddComponent<RecipeBox>();
    ui().customer = o->AddComponent<CustomerBox>();
  }
  void Record() {
    steps.clear();
    ui().stepProbe = [this](const std::string& step) { steps.push_back(step); };
  }
  std::vector<std::string> steps;
};

TEST_F(UIManagerTest, InitStartsThePanelsInOrderAndHidesTheInPlayInterface) {
  WriteRecord(PlayedRecord());
  StartGame();  // the first frame: the record is loaded, Begin comes one second later
  AttachLaterPanels();
  Record();
  Seconds(1.1);
  const std::vector<std::string> order = {"MoneyUI",   "StorageManager", "AlertBox",
                                          "CashierUI", "CatalogBox",     "BrochureUI",
                                          "RecipeBox", "CustomerBox",    "panelObj"};
  ASSERT_GE(steps.size(), order.size());
  EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + static_cast<long>(order.size())), order);
  // The alert box plays through the hub from now on.
  EXPECT_EQ(Deref(ui().alert).gm.get(), &gm());
  EXPECT_EQ(Deref(ui().alert).save.get(), &save());
  // Play started right after Init on a later start, which shows the interface again.
  EXPECT_TRUE(Shown("Main/Canvas/Panel"));
}

TEST_F(UIManagerTest, ANewGameKeepsTheInPlayInterfaceHiddenUntilTheStartButton) {
  StartGame();
  Seconds(3.5);
  EXPECT_FALSE(Obj("Main/Canvas/Panel").activeSelf());
  Click("Intro/Home/StartButton");
  EXPECT_TRUE(Obj("Main/Canvas/Panel").activeSelf());
}

TEST_F(UIManagerTest, HideAllClosesTheFloatingPanelsInOrderAndLeavesTheOthers) {
  Play();
  AttachLaterPanels();
  Record();
  Deref(ui().alert).ShowAlertBox("open");
  Deref(ui().confirm).Show("open?", &ui(), [] {});
  Deref(ui().unlockBox).Show("herb1", &ui(), [] {});
  Deref(gm().witch)._reached = false;  // away from the counter: no coins step
  ui().HideAll();
  EXPECT_EQ(steps, (std::vector<std::string>{"PlantUI", "CashierUI", "BottleUI", "AlertBox", "StorageManager",
                                             "CatalogBox"}));
  EXPECT_FALSE(Shown("Main/Canvas/AlertBox"));
  EXPECT_TRUE(Shown("Main/Canvas/ConfirmBox"));
  EXPECT_TRUE(Shown("Main/Canvas/UnlockBox"));
}

TEST_F(UIManagerTest, HideAllSendsTheTableCoinsOnlyAfterStartUpOutsideTheTutorialWithTheWitchAtTheCounter) {
  // The first frame's HideAll comes before Init: no coins, although the witch stands at the counter.
  // The register is full, so the saved coins stay on the counter when they come back.
  SaveData d = PlayedRecord();
  d.cashMoney = d.cashMoneyTmp = 195;
  for (int i = 0; i < 3; ++i) d.coins.emplace_back(10);
  WriteRecord(d);
  RegisterScenes();
  engine::SceneManager::LoadSceneNow(kMainScene);
  Record();
  Frames(1);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "coins"), 0);
  Seconds(4);
  ShopManager& shop = Deref(gm().shopManager);
  ASSERT_EQ(shop.coins.size(), 3U);
  const auto lying = [&] {
    int n = 0;
    for (const auto& c : shop.coins)
      if (const CoinTable* coin = c.get()) n += coin->collected ? 0 : 1;
    return n;
  };
  ASSERT_EQ(lying(), 3);
  // Room in the register again; nothing retries on its own.
  save().data->cashMoney = save().data->cashMoneyTmp = 0;
  Seconds(1);
  ASSERT_EQ(lying(), 3);
  struct Case {
    const char* name;
    bool atCounter;
    bool tutorial;
    bool collects;
  };
  for (const Case& c :
       {Case{"witch elsewhere", false, false, false}, Case{"in the tutorial", true, true, false},
        Case{"witch at the counter", true, false, true}}) {
    SCOPED_TRACE(c.name);
    Deref(gm().witch)._reached = c.atCounter;
    engine::GameObject* tutorial = nullptr;
    if (c.tutorial) {
      tutorial = scene().CreateGameObject("TutorialProbe");
      gm().tut = tutorial->AddComponent<Tutorial>();
    }
    Record();
    ui().HideAll();
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "coins"), c.collects ? 1 : 0);
    EXPECT_EQ(lying(), c.collects ? 0 : 3);
    if (tutorial != nullptr) {
      gm().tut.reset();
      scene().Destroy(tutorial);
    }
  }
}

// Until the start-up's Init, HideAll leaves the counter alone even with the witch standing at it: the
// register is not set up yet, and a coin sent to it then would be judged against no cap.
TEST_F(UIManagerTest, HideAllBeforeTheStartUpLeavesTheCounterAlone) {
  WriteRecord(PlayedRecord());
  RegisterScenes();
  engine::SceneManager::LoadSceneNow(kMainScene);
  Frames(1);
  ASSERT_FALSE(gm().started());  // Begin, and the Init in it, come a second after the load
  Witch& witch = Deref(gm().witch);
  witch._reached = true;
  ASSERT_TRUE(witch.IsAtCounter());
  ShopManager& shop = Deref(gm().shopManager);
  shop.CreateCoin({-1.2F, 2.5F, 0}, 10);
  ASSERT_EQ(shop.coins.size(), 1U);
  CoinTable& coin = Deref(shop.coins.front());
  coin.collected = false;
  engine::Tweens::Kill(shop.cashier.get());  // the coin's own try bounced the register
  Record();
  audio->calls.clear();
  ui().HideAll();
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "coins"), 0);
  EXPECT_FALSE(coin.collected);
  EXPECT_EQ(CountSfx("cash_register"), 0);
  EXPECT_FALSE(engine::Tweens::IsTweening(shop.cashier.get()));
  // Once the start-up has run, the same HideAll sends the counter's coins on.
  Seconds(1.1);
  ASSERT_TRUE(gm().started());
  witch._reached = true;
  ASSERT_TRUE(witch.IsAtCounter());
  Record();
  ui().HideAll();
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "coins"), 1);
}

TEST_F(UIManagerTest, TheGreenhouseBadgeAndTheControlsSwitch) {
  Play();
  EXPECT_FALSE(Obj("Main/Canvas/Panel/Buttons/ButtonPlant/AlertPlant").activeSelf());
  ui().AlertPlant(true);
  EXPECT_TRUE(Shown("Main/Canvas/Panel/Buttons/ButtonPlant/AlertPlant"));
  ui().AlertPlant(false);
  EXPECT_FALSE(Shown("Main/Canvas/Panel/Buttons/ButtonPlant/AlertPlant"));
  ui().ShowPanel(false);
  EXPECT_FALSE(Shown("Main/Canvas/Panel"));
  ui().ShowPanel(true);
  EXPECT_TRUE(Shown("Main/Canvas/Panel"));
}

TEST_F(UIManagerTest, TheSavedNoticeKeepsGameTimeStoppedWhileTapsReachTheControls) {
  Play();
  int saves = 0;
  gm().saveProbe = [&](const std::string& step) { saves += step == "customers" ? 1 : 0; };
  Click("Main/Canvas/Panel/Top/ButtonSave");
  ASSERT_TRUE(SaveFileExists());
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(Shown("Main/Canvas/SaveBox"));
  EXPECT_FALSE(Shown("Main/Canvas/Block"));
  EXPECT_EQ(engine::Time::timeScale, 0.0F);
  Seconds(1);
  // The block is down: a tap reaches the save button again, and that save's notice gets its own time.
  Click("Main/Canvas/Panel/Top/ButtonSave");
  EXPECT_EQ(saves, 2);
  Seconds(1.4);
  EXPECT_EQ(engine::Time::timeScale, 0.0F);
  EXPECT_TRUE(Shown("Main/Canvas/SaveBox"));
  Seconds(0.2);
  EXPECT_EQ(engine::Time::timeScale, 1.0F);
  EXPECT_FALSE(Shown("Main/Canvas/SaveBox"));
}

TEST_F(UIManagerTest, APauseSaveDuringAnUnlockLeavesTheBlockAndShowsNoNotice) {
  Play();
  // An unlock sequence holds the block (and, during the theme thank-you, for more than ten seconds).
  Obj("Main/Canvas/Block").SetActive(true);
  engine::SceneManager::SendApplicationPause(true);
  ASSERT_TRUE(SaveFileExists());
  EXPECT_GE(log->IndexOf("Game Saved !!"), 0);
  EXPECT_TRUE(Shown("Main/Canvas/Block"));
  EXPECT_FALSE(Shown("Main/Canvas/SaveBox"));
  Seconds(2);
  EXPECT_TRUE(Shown("Main/Canvas/Block"));
  EXPECT_EQ(engine::Time::timeScale, 1.0F);
  // Once the unlock is over, the save button's save still shows its notice.
  Obj("Main/Canvas/Block").SetActive(false);
  Click("Main/Canvas/Panel/Top/ButtonSave");
  EXPECT_TRUE(Shown("Main/Canvas/SaveBox"));
  EXPECT_FALSE(Shown("Main/Canvas/Block"));
}

TEST_F(UIManagerTest, ASaveButtonSaveThatCannotBeWrittenIsToldInThePlayersLanguage) {
  Play();
  std::filesystem::create_directories(dir / kSaveFileName);  // the file cannot be replaced
  const ConversationScript* failed = Deref(gm().database).messages.Find("SaveFailed");
  ASSERT_NE(failed, nullptr);
  for (const char* lang : {"TH", "EN", "ES", "FR"}) {
    SCOPED_TRACE(lang);
    save().lang = lang;
    Click("Main/Canvas/Panel/Top/ButtonSave");
    EXPECT_EQ(log->IndexOf("Game Saved !!"), -1);
    EXPECT_FALSE(Shown("Main/Canvas/SaveBox"));
    EXPECT_FALSE(Shown("Main/Canvas/Block"));
    EXPECT_EQ(engine::Time::timeScale, 1.0F);
    ASSERT_TRUE(Shown("Main/Canvas/AlertBox"));
    EXPECT_EQ(Get<engine::Text>("Main/Canvas/AlertBox/Box/Msg").text, *ByLanguage(*failed, lang));
    PopInDone();
    Click("Main/Canvas/AlertBox/Box/ButtonOK");
    EXPECT_FALSE(Shown("Main/Canvas/AlertBox"));
  }
}

}  // namespace
}  // namespace brew
