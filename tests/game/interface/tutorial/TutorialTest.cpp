// The first play's guide: its messages in the player's language, the HUD buttons it switches, the
// finger's three placements, the steps the gameplay moves on, and the hand-over to normal play.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/catalog/CatalogBox.h"
#include "game/interface/catalog/ItemCatalog.h"
#include "game/interface/screen/PanScreen.h"
#include "game/interface/tutorial/Tutorial.h"
#include "game/simulation/customers/PeopleManager.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/CashierUI.h"
#include "game/simulation/money/ScreenPlacement.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/simulation/spots/PlantSpot.h"
#include "game/simulation/storage/ItemSlot.h"
#include "game/simulation/storage/StorageManager.h"
#include "game/state/Database.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace brew {
namespace {

// Ends in a slash, so the entries of kHudButtons can be appended directly.
constexpr const char* kHud = "Main/Canvas/Panel/";
// ButtonsOn() reports in this order, and one test compares its result with the whole list, so
// expected lists of several buttons must keep the same order.
const std::vector<std::string> kHudButtons = {
    "Buttons/ButtonShop",    "Buttons/ButtonPot", "Buttons/ButtonPlant", "Buttons/ButtonChest",
    "Buttons/ButtonCatalog", "Footer/Brochure",   "Footer/ButtonRecipe", "Top/ButtonSetting",
    "Footer/ButtonCustomer", "Top/ButtonSave",    "Top/ButtonShare"};

class TutorialTest : public testing::GameSceneFixture {
 protected:
  // A new game's start button: the tutorial at step 1.
  void Begin(const std::string& lang = "EN") {
    // The language has to be stored before StartGame, since the tutorial chooses its texts by it.
    // The ASSERT at the end leaves just this helper: after a failure the calling test still runs
    // on.
    engine::PlayerPrefs::SetString("Lang", lang);
    StartGame();
    Seconds(3.5);
    Click("Intro/Home/StartButton");
    ASSERT_TRUE(gm().tut);
  }
  static Tutorial& tut() { return Deref(gm().tut); }
  // The message typed out to its end.
  static void TypedOut(const engine::Ref<engine::TypewriterText>& text) { Deref(text).SkipTypewriter(); }
  // Reads the component's enabled state, not visibility, because a button the tutorial switches
  // off stays on screen.
  [[nodiscard]] bool On(const std::string& button) const {
    return Get<engine::Button>(kHud + button).enabled();
  }
  // Returns the names and not a count, so a failed comparison shows which button is wrongly on or
  // off.
  [[nodiscard]] std::vector<std::string> ButtonsOn() const {
    std::vector<std::string> on;
    for (const std::string& b : kHudButtons)
      if (On(b)) on.push_back(b);
    return on;
  }
  [[nodiscard]] engine::RectTransform& Finger() const { return Deref(tut().finger); }
  [[nodiscard]] bool FingerShown() const { return Finger().gameObject()->activeInHierarchy(); }
  // World position of the finger, which suits targets in the interface. For a finger over an
  // object of the game world the tests compare anchoredPosition with CanvasPointOver instead.
  [[nodiscard]] engine::Vector2 FingerAt() const { return Finger().position().xy(); }
  [[nodiscard]] engine::Vector2 WorldOf(const std::string& path) const {
    return WorldPositionOf(Obj(path).transform()).xy();
  }
  static void ExpectNear(engine::Vector2 a, engine::Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3F);
    EXPECT_NEAR(a.y, b.y, 1e-3F);
  }
  // Step 2 reached from message 1.
  void ToStep2() {
    // A tap on the message counts only once its text is fully typed, so the typing is skipped to
    // its end before the click.
    TypedOut(tut().text1);
    Click("Main/Canvas/Tutorial/Message1");
  }
};

TEST_F(TutorialTest, EachMessageShowsTheTextOfThePlayersLanguage) {
  struct Case {
    const char* lang;
    const char* field;  // of message 1
  };
  // "DE" is no language of the game's: the stored choice falls back to the system's, English here.
  for (const Case c :
       {Case{"TH", "TH1"}, Case{"EN", "EN1"}, Case{"ES", "ES1"}, Case{"FR", "FR1"}, Case{"DE", "EN1"}}) {
    SCOPED_TRACE(c.lang);
    Begin(c.lang);
    const Database& db = Deref(gm().database);
    EXPECT_EQ(Deref(tut().text1).fullText(), db.tutorialTexts.At(c.field).desc);
    EXPECT_TRUE(Shown("Main/Canvas/Tutorial/Message1"));
    // Each language needs a fresh game, so the fixture is taken down and set up by hand. After the
    // last round SetUp leaves a fixture in place for the framework's own TearDown.
    TearDown();
    SetUp();
  }
}

TEST_F(TutorialTest, MessageTextPicksThaiSpanishFrenchElseEnglish) {
  Begin();
  const Tutorial& t = tut();
  // The database keys join the language code and the message number: for message 2, "TH" reads
  // "TH2", and the unknown code "xx" falls back to "EN2".
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    const std::string k = std::to_string(n);
    const Database& db = Deref(gm().database);
    EXPECT_EQ(t.MessageText(n, "TH").desc, db.tutorialTexts.At("TH" + k).desc);
    EXPECT_EQ(t.MessageText(n, "ES").desc, db.tutorialTexts.At("ES" + k).desc);
    EXPECT_EQ(t.MessageText(n, "FR").desc, db.tutorialTexts.At("FR" + k).desc);
    EXPECT_EQ(t.MessageText(n, "EN").desc, db.tutorialTexts.At("EN" + k).desc);
    EXPECT_EQ(t.MessageText(n, "xx").desc, db.tutorialTexts.At("EN" + k).desc);
  }
}

TEST_F(TutorialTest, TheStartSwitchesEveryHudButtonOffAndTypesMessageOne) {
  Begin();
  EXPECT_EQ(tut().nStep, 1);
  // This checks the list the tutorial itself holds, while ButtonsOn() finds the buttons by path.
  // Together they show that no reference is empty and that the buttons in the scene are really
  // off.
  for (engine::Button* b : tut().HudButtons()) ASSERT_NE(b, nullptr);
  EXPECT_EQ(ButtonsOn(), std::vector<std::string>{});
  EXPECT_FALSE(FingerShown());
  EXPECT_EQ(CountSfx("noti"), 1);
  EXPECT_TRUE(Deref(tut().text1).isTyping());
  // A switched-off button stays visible and ignores its tap.
  EXPECT_TRUE(Shown(std::string(kHud) + "Footer/ButtonRecipe"));
  Click(std::string(kHud) + "Footer/ButtonRecipe");
  EXPECT_EQ(tut().nStep, 1);
}

TEST_F(TutorialTest, MessageOneTakesItsTapOnlyOnceTypedOut) {
  Begin();
  // This tap comes while the text is still being typed, so step and message must stay as they are.
  Click("Main/Canvas/Tutorial/Message1");
  EXPECT_EQ(tut().nStep, 1);
  EXPECT_TRUE(Shown("Main/Canvas/Tutorial/Message1"));
  Seconds(12);  // typed out on its own, in real time
  EXPECT_TRUE(tut()._text1Showed);
  Click("Main/Canvas/Tutorial/Message1");
  EXPECT_EQ(tut().nStep, 2);
  EXPECT_FALSE(Shown("Main/Canvas/Tutorial/Message1"));
  EXPECT_EQ(ButtonsOn(), std::vector<std::string>{"Buttons/ButtonCatalog"});
  ASSERT_TRUE(FingerShown());
  ExpectNear(FingerAt(), WorldOf(std::string(kHud) + "Buttons/ButtonCatalog"));
}

TEST_F(TutorialTest, TheBuyButtonPlacementSwitchesTheCatalogButtonOffAndMovesTheShownFinger) {
  Begin();
  ToStep2();
  tut().ShowFingerBuyButton(1.25F, -2.5F);
  EXPECT_FALSE(On("Buttons/ButtonCatalog"));
  EXPECT_TRUE(FingerShown());
  ExpectNear(FingerAt(), {1.25F, -2.5F});
  tut().HideFinger();
  EXPECT_FALSE(FingerShown());
  // These three steps share one behaviour: each sets its number, switches the catalog button on
  // and puts the finger back on it.
  for (auto [step, n] : {std::pair{&Tutorial::Step3, 3}, {&Tutorial::Step4, 4}, {&Tutorial::Step5, 5}}) {
    SCOPED_TRACE(n);
    (tut().*step)();
    EXPECT_EQ(tut().nStep, n);
    EXPECT_EQ(ButtonsOn(), std::vector<std::string>{"Buttons/ButtonCatalog"});
    ExpectNear(FingerAt(), WorldOf(std::string(kHud) + "Buttons/ButtonCatalog"));
    // Switches the catalog button off and moves the finger away again. Without this the next
    // round's checks would pass on what the previous step left behind.
    tut().ShowFingerBuyButton(0, 0);
  }
}

// The steps a HUD button leads: what each switches on, and whether the finger shows on that button.
TEST_F(TutorialTest, EachStepSwitchesItsButtonAndPlacesOrHidesTheFinger) {
  Begin();
  struct Case {
    void (Tutorial::*enter)();
    int step;
    const char* on;  // the one button on after the step, or nullptr for none
    bool finger;     // shown on that button
  };
  // The rows run in one game, so each step also has to undo what the row before left on. Step 11
  // shows the finger with no button on, because it points at the counter in the shop; its position
  // is therefore not checked here. Steps 14 and 19 have tests of their own.
  const Case cases[] = {
      {&Tutorial::Step10, 10, "Buttons/ButtonShop", true},
      {&Tutorial::Step11, 11, nullptr, true},
      {&Tutorial::Step12, 12, "Buttons/ButtonChest", true},
      {&Tutorial::Step13, 13, nullptr, false},
      {&Tutorial::Step15, 15, "Buttons/ButtonChest", true},
      {&Tutorial::Step16, 16, nullptr, false},
      {&Tutorial::Step17, 17, "Footer/Brochure", true},
      {&Tutorial::Step18, 18, nullptr, false},
      {&Tutorial::Step20, 20, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    (tut().*c.enter)();
    EXPECT_EQ(tut().nStep, c.step);
    EXPECT_EQ(ButtonsOn(), c.on != nullptr ? std::vector<std::string>{c.on} : std::vector<std::string>{});
    EXPECT_EQ(FingerShown(), c.finger);
    if (c.on != nullptr && c.finger) ExpectNear(FingerAt(), WorldOf(std::string(kHud) + c.on));
  }
}

TEST_F(TutorialTest, AFingerOverAWorldObjectSitsOnItsScreenPointAndFollowsTheCamera) {
  Begin();
  const engine::Vector2 counter = WorldOf("Scene/Shop/Counter");
  tut().Step11();
  ASSERT_TRUE(FingerShown());
  // The target lies in the game world and the finger on the canvas, so the expected place is the
  // counter's position carried over to canvas coordinates.
  ExpectNear(Finger().anchoredPosition(), CanvasPointOver(counter));
  // The register point: 0.4 above the register.
  tut().Step19();
  engine::Vector2 reg = WorldOf("Scene/Shop/Counter/group/cash_register");
  reg.y += 0.4F;
  ExpectNear(Finger().anchoredPosition(), CanvasPointOver(reg));
  const engine::Vector2 before = Finger().anchoredPosition();
  Deref(gm().panCamera).SetToPlant();
  Seconds(2);
  // True as soon as one coordinate differs. It shows that the camera move really shifted the
  // finger, without which the next check could pass on a finger that never moved.
  EXPECT_NE(Finger().anchoredPosition().x == before.x && Finger().anchoredPosition().y == before.y, true);
  ExpectNear(Finger().anchoredPosition(), CanvasPointOver(reg));
  // An interface point stays where it was put.
  tut().Step7(0.5F, 0.5F);
  ExpectNear(FingerAt(), {0.5F, 0.5F});
  // Moves the camera once more: a finger placed on an interface point must not go with it, unlike
  // the one over the register.
  Deref(gm().panCamera).SetToShop();
  Seconds(2);
  ExpectNear(FingerAt(), {0.5F, 0.5F});
}

TEST_F(TutorialTest, TheHerbMessageHidesTenSecondsLaterWithoutATap) {
  Begin();
  tut().Step7(0, 0);
  const int noti = CountSfx("noti");
  tut().ShowHerbMessage();
  // Showing the herb message leaves the step number alone, so the tutorial is still at step 7.
  EXPECT_EQ(tut().nStep, 7);
  EXPECT_TRUE(Shown("Main/Canvas/Tutorial/Message2"));
  EXPECT_EQ(CountSfx("noti"), noti + 1);
  // The two waits enclose the ten seconds: at 9.9 s the message is still there, at 10.1 s it is
  // gone.
  Seconds(9.9);
  EXPECT_TRUE(Shown("Main/Canvas/Tutorial/Message2"));
  Seconds(0.2);
  EXPECT_FALSE(Shown("Main/Canvas/Tutorial/Message2"));
}

TEST_F(TutorialTest, StepFourteenPointsAtTheHerbSlotAndWaitsForItToEmpty) {
  Begin();
  StorageManager& chest = Deref(ChestOf(&gm()));
  // The herbs go in before the chest is opened, so that there is a herb slot for step 14 to point
  // at.
  chest.AddItem("herb1", 3);
  Frames(1);
  tut().Step12();
  Click(std::string(kHud) + "Buttons/ButtonChest");
  EXPECT_EQ(tut().nStep, 13);
  EXPECT_FALSE(On("Buttons/ButtonChest"));
  // A second toggle in the 0.3 s of step 13 changes nothing.
  chest.Toggle();
  EXPECT_EQ(tut().nStep, 13);
  // Just past the 0.3 s that step 13 waits before step 14 begins.
  Seconds(0.35);
  ASSERT_EQ(tut().nStep, 14);
  ItemSlot* slot = chest.GetItemByName("herb1");
  ASSERT_NE(slot, nullptr);
  ASSERT_TRUE(FingerShown());
  ExpectNear(FingerAt(), WorldPositionOf(slot->transform()).xy());
  // Three tables come with the catalog; without them the slot keeps its herbs and the step stays.
  slot->MoveToShop();
  EXPECT_EQ(tut().nStep, 14);
}

TEST_F(TutorialTest, TheRegisterRefusesToOpenBeforeStepNineteen) {
  Begin();
  CashierUI& reg = Deref(RegisterOf(&gm()));
  // At both steps the call to Show() must leave the register closed. The same call after Step19 is
  // accepted, moves the tutorial to step 20 and hides the finger.
  for (void (Tutorial::*step)() : {&Tutorial::Step17, &Tutorial::Step18}) {
    (tut().*step)();
    reg.Show();
    EXPECT_FALSE(reg.shown());
  }
  tut().Step19();
  reg.Show();
  EXPECT_EQ(tut().nStep, 20);
  EXPECT_FALSE(FingerShown());
}

TEST_F(TutorialTest, MessageFourTypesAgainOnASecondTransferAndEndsTheTutorialOnceTypedOut) {
  Begin();
  tut().Step22();
  EXPECT_TRUE(Shown("Main/Canvas/Tutorial/Message4"));
  const int noti = CountSfx("noti");
  TypedOut(tut().text4);
  // Entering the step again while its message is already open has to replay the sound and restart
  // the typing.
  tut().Step22();
  EXPECT_EQ(CountSfx("noti"), noti + 1);
  EXPECT_TRUE(Deref(tut().text4).isTyping());
  // The flag is cleared by hand so that the next tap meets a message counted as not yet typed out.
  tut()._text4Showed = false;
  Click("Main/Canvas/Tutorial/Message4");  // not typed out: ignored
  ASSERT_TRUE(gm().tut);
  EXPECT_FALSE(gm().started());
  TypedOut(tut().text4);
  Click("Main/Canvas/Tutorial/Message4");
  EXPECT_FALSE(gm().tut);
  EXPECT_FALSE(Deref(save().data).tut);
  EXPECT_TRUE(gm().started());
  EXPECT_TRUE(Deref(gm().panCamera).panable());
  // The hand-over switches all the HUD buttons back on; the comparison relies on ButtonsOn()
  // keeping the order of kHudButtons.
  EXPECT_EQ(ButtonsOn(), kHudButtons);
  EXPECT_GE(CountSfx("unlock"), 1);
  // The game manager's reference is already empty at this point, but the object itself is looked
  // up only after a frame has passed.
  Frames(1);
  EXPECT_EQ(At("Main/Canvas/Tutorial"), nullptr);
}

TEST_F(TutorialTest, TheCatalogStepsPointAtTheFirstEntryAndGoOnASecondAfterItsUnlock) {
  Begin();
  ToStep2();
  Click(std::string(kHud) + "Buttons/ButtonCatalog");
  CatalogBox& catalog = Deref(CatalogOf(&gm()));
  ASSERT_GE(catalog.items.size(), 2U);
  ItemCatalog& first = Deref(catalog.items.front());
  // The finger is placed between 0.3 s and 0.4 s after the click. The catalog button going off
  // marks that moment, since ShowFingerBuyButton switches it off.
  Seconds(0.3);
  EXPECT_TRUE(On("Buttons/ButtonCatalog"));
  Seconds(0.1);
  EXPECT_FALSE(On("Buttons/ButtonCatalog"));
  ASSERT_TRUE(FingerShown());
  ExpectNear(FingerAt(), WorldPositionOf(Deref(first.buyBtn).transform()).xy());
  first.Buy();
  EXPECT_FALSE(FingerShown());
  EXPECT_FALSE(catalog.gameObject()->activeSelf());
  // Counted from the purchase, 1.4 s is still before the end of the unlock, and 1.4 + 1.2 = 2.6 s
  // is just past the 1.5 + 1 = 2.5 s at which step 3 is due.
  Seconds(1.4);
  EXPECT_EQ(tut().nStep, 2);
  Seconds(1.2);  // the unlock ends at 1.5 s, the next step comes 1 s later
  EXPECT_EQ(tut().nStep, 3);
  ASSERT_TRUE(FingerShown());
  ExpectNear(FingerAt(), WorldPositionOf(Deref(tut().btn_catolog).transform()).xy());
}

// Buying another entry than the one pointed at would end with no step called and the HUD off for good.
TEST_F(TutorialTest, WhileTheTutorialRunsOnlyThePointedEntryCanBeBought) {
  Begin();
  ToStep2();
  Click(std::string(kHud) + "Buttons/ButtonCatalog");
  Seconds(0.5);
  CatalogBox& catalog = Deref(CatalogOf(&gm()));
  ASSERT_GE(catalog.items.size(), 2U);
  const SaveData& data = Deref(save().data);
  // Starts at 1 because entry 0 is the one the finger points at and may be bought.
  for (std::size_t i = 1; i < catalog.items.size(); ++i) {
    ItemCatalog& other = Deref(catalog.items[i]);
    SCOPED_TRACE(other.data.name);
    EXPECT_FALSE(Deref(other.buyBtn).interactable);
    // Calls Buy() directly, past the disabled button, so the refusal has to come from the purchase
    // itself. The starting money of 2000, the empty unlock list and the open catalog show that
    // nothing happened.
    other.Buy();
    EXPECT_EQ(data.moneyTmp, 2000);
    EXPECT_TRUE(data.unlocked.empty());
    EXPECT_TRUE(catalog.gameObject()->activeSelf());
    EXPECT_TRUE(FingerShown());
  }
  EXPECT_TRUE(Deref(Deref(catalog.items.front()).buyBtn).interactable);
  // The pointed entry still buys, and the tutorial goes on.
  Deref(catalog.items.front()).Buy();
  Seconds(3);
  EXPECT_EQ(tut().nStep, 3);
}

TEST_F(TutorialTest, APlayStoppedDuringTheTutorialStartsAgainFromANewGame) {
  Begin();
  ToStep2();
  Click(std::string(kHud) + "Buttons/ButtonCatalog");
  Seconds(0.5);
  Deref(Deref(CatalogOf(&gm())).items.front()).Buy();
  Seconds(3);
  ASSERT_EQ(tut().nStep, 3);
  // Makes sure the play has really progressed; otherwise the empty list found after the restart
  // would prove nothing.
  ASSERT_FALSE(Deref(save().data).unlocked.empty());
  // Neither the save button nor a pause writes the half-played record.
  Click(std::string(kHud) + "Top/ButtonSave");
  Frames(2);
  EXPECT_FALSE(SaveFileExists());
  engine::SceneManager::SendApplicationPause(true);
  EXPECT_FALSE(SaveFileExists());
  // Ends the play and starts it anew. As no record was written, the second start has to come up
  // with a new game's money, no unlocks and the tutorial flag set.
  engine::SceneManager::Shutdown();
  StartGame();
  Seconds(3.5);
  const SaveData& data = Deref(save().data);
  EXPECT_TRUE(data.tut);
  EXPECT_EQ(data.moneyTmp, 2000);
  EXPECT_TRUE(data.unlocked.empty());
  Click("Intro/Home/StartButton");
  EXPECT_EQ(tut().nStep, 1);
}

TEST_F(TutorialTest, TheFourthPurchaseGoesStraightToTheNewPlot) {
  Begin();
  ToStep2();
  CatalogBox& catalog = Deref(CatalogOf(&gm()));
  // The counter is also the step expected at the start of the round, so the four purchases run
  // from step 2 to step 5.
  for (int n = 2; n <= 5; ++n) {
    SCOPED_TRACE(n);
    ASSERT_EQ(tut().nStep, n);
    Click(std::string(kHud) + "Buttons/ButtonCatalog");
    Seconds(0.5);
    ItemCatalog& first = Deref(catalog.items.front());
    // Copied before the purchase, so the final check does not depend on the catalog entry once it
    // has been bought.
    const std::string spot = first.data.spotName;
    first.Buy();
    Seconds(1.55);  // the unlock's end
    // After each of the first three purchases the step stays the same at the unlock's end and
    // moves on a second later. The fourth skips that second: step 6 is already there at 1.55 s.
    if (n < 5) {
      EXPECT_EQ(tut().nStep, n);
      Seconds(1);
      continue;
    }
    EXPECT_EQ(tut().nStep, 6);
    ASSERT_TRUE(FingerShown());
    // Step 6 points at the plot in the greenhouse, so the finger is tied to a world point, and
    // that point is compared instead of the finger's place on the canvas.
    EXPECT_TRUE(tut().followsWorldPoint());
    ExpectNear(tut().worldPoint(), WorldOf("Scene/Greenhouse/" + spot));
  }
}

TEST_F(TutorialTest, AtStepSeventeenOnlyTheThirdCustomerShowsMessageThree) {
  SaveData d = SaveData::NewGame();
  // Sets up three tables with a herb on each, so that a customer can still be attracted in all
  // three rounds.
  for (int i = 1; i <= 3; ++i) {
    d.unlockedSpot.Set("TableSpot" + std::to_string(i), "table1");
    d.itemTable.Set("TableSpot" + std::to_string(i), "herb1");
  }
  WriteRecord(d);
  Begin();
  tut().Step17();
  PeopleManager& people = Deref(gm().peopleManager);
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    // The checks come before the round's customer, so they describe what the earlier ones left: in
    // round 3 two have already come and message 3 is still hidden.
    EXPECT_FALSE(Shown("Main/Canvas/Tutorial/Message3"));
    EXPECT_EQ(tut().nStep, 17);
    ASSERT_TRUE(people.IsAvailable());
    people.AttractCustomer();
  }
  EXPECT_EQ(tut().nStep, 18);
  EXPECT_TRUE(Shown("Main/Canvas/Tutorial/Message3"));
  EXPECT_FALSE(FingerShown());
  EXPECT_EQ(ButtonsOn(), std::vector<std::string>{});
}

TEST_F(TutorialTest, AtStepEighteenOnlyACoinLandingAtThirtyOrMorePointsAtTheRegister) {
  Begin();
  tut().Step18();
  ShopManager& shop = Deref(gm().shopManager);
  const engine::Vector3 counter = Obj("Scene/Shop/Counter").transform()->position();
  shop.CreateCoin(counter, 29);
  // Gives the coin time to land; the cash total and the step are checked only after that.
  Seconds(3);
  ASSERT_EQ(Deref(save().data).cashMoney, 29);
  EXPECT_EQ(tut().nStep, 18);
  EXPECT_TRUE(Shown("Main/Canvas/Tutorial/Message3"));
  // The limit applies to the total in the register, not to the single coin: this one is worth 1,
  // but 29 + 1 = 30 moves the tutorial on.
  shop.CreateCoin(counter, 1);
  Seconds(3);
  ASSERT_EQ(Deref(save().data).cashMoney, 30);
  EXPECT_EQ(tut().nStep, 19);
  EXPECT_FALSE(Shown("Main/Canvas/Tutorial/Message3"));
  EXPECT_TRUE(FingerShown());
}

TEST_F(TutorialTest, TheHarvestAtStepEightPassesStepNineToTheShopButtonHalfASecondAfterTheLastHerb) {
  SaveData d = SaveData::NewGame();
  d.unlockedSpot.Set("PlantSpot1", "plot1");
  // The plot is stored as fully grown with three herbs, so the harvest can begin without planting
  // or waiting for growth.
  PlotData& grown = d.plot["PlantSpot1"];
  grown.growStep = PlantSpot::kGrown;
  grown.tree = {"herb1", "herb1", "herb1"};
  WriteRecord(d);
  Begin();
  const engine::Vector2 at = WorldOf("Scene/Greenhouse/PlantSpot1");
  tut().Step8(at.x, at.y);
  Get<PlantSpot>("Scene/Greenhouse/PlantSpot1").SelectPlot();
  EXPECT_FALSE(FingerShown());
  // Runs frame by frame and stops as soon as step 8 is left, or after 1800 frames, so a harvest
  // that never starts fails the next line instead of hanging the test.
  for (int f = 0; f < 60 * 30 && tut().nStep == 8; ++f) Frames(1);
  ASSERT_EQ(tut().nStep, 9);
  // Refers to the plot in the live record, so the loop below can see growStep change while the
  // frames run.
  const PlotData& plot = Deref(save().data).plot.At("PlantSpot1");
  // Stops on the very frame in which the plot becomes unplanted. The half second is measured from
  // there: 0.45 s later the step is still 9, and at 0.55 s it is 10.
  for (int f = 0; f < 60 * 30 && plot.growStep != PlantSpot::kUnplanted; ++f) Frames(1);
  ASSERT_EQ(plot.growStep, PlantSpot::kUnplanted);
  EXPECT_FALSE(FingerShown());
  Seconds(0.45);
  EXPECT_EQ(tut().nStep, 9);
  Seconds(0.1);
  EXPECT_EQ(tut().nStep, 10);
  ASSERT_TRUE(FingerShown());
  ExpectNear(FingerAt(), WorldOf(std::string(kHud) + "Buttons/ButtonShop"));
}

}  // namespace
}  // namespace brew
