// The hub's unlock sequence: what each kind of entry places and grants, its effect, gem reward and end,
// the new-recipes box, the theme thank-you, the tutorial's steps, and that every path gives the
// player the game back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/interface/panels/UnlockBox.h"
#include "game/interface/tutorial/Tutorial.h"
#include "game/simulation/spots/UpgradeManager.h"
#include "game/simulation/spots/UpgradedSpot.h"
#include "tests/game/interface/catalog/CatalogFixture.h"

namespace brew {
namespace {

using testing::CatalogFixture;

// Runs unlock entries through the hub in a started scene and compares the record, the sounds, the
// input block and the panning at chosen moments of the sequence. A test starts a game from a
// record with Play, takes a copy of an authored entry, changes the fields it is about, hands it to
// UnlockObject and then advances the game's time. What UnlockObject writes at once is checked
// before any time passes; the effect, the gem and the release of the input are checked after it.
// The record and the audio log carry over between unlocks of one game, so later cases build on
// earlier ones unless the log is cleared.
class UnlockTest : public CatalogFixture {
 protected:
  int Music() const { return static_cast<int>(audio->Of(engine::AudioCall::Kind::PlayMusic).size()); }
  static UpgradedSpot* Spot(const std::string& name) {
    const auto* found = Deref(gm().upgradeManager).uSpots.Find(name);
    return found != nullptr ? found->get() : nullptr;
  }
};

TEST_F(UnlockTest, EachKindGrantsItsLevelOnTheRecord) {
  struct Case {
    const char* entry;
    int levelReward;
    int methBefore, plantBefore;
    int methAfter, plantAfter;
  };
  // The first case adds: 3 + 2 gives a plantLV of 5 and methLV keeps its 3. The other two set
  // methLV to the reward even when that lowers it: 40 becomes 22, and 14 becomes 3.
  const Case cases[] = {
      {"unlock_pound1", 2, 3, 3, 3, 5},        // plots grow faster: added
      {"unlock_spellbook", 22, 40, 0, 22, 0},  // recipes known: set, whatever it was
      {"unlock_pot1", 3, 14, 1, 3, 1},
  };
  for (const Case& c : cases) {
    SaveData d = Rich();
    d.methLV = c.methBefore;
    d.plantLV = c.plantBefore;
    Play(d);
    UnlockData entry = Authored(c.entry);
    entry.levelReward = c.levelReward;
    gm().UnlockObject(entry);
    EXPECT_EQ(data().methLV, c.methAfter) << c.entry;
    EXPECT_EQ(data().plantLV, c.plantAfter) << c.entry;
    EXPECT_EQ(data().unlockedSpot.At(entry.spotName), entry.item->name) << c.entry;
    // Long enough for a new-recipes box as well, which the box test below finds closed after 5.7
    // seconds.
    Seconds(6);
    EXPECT_FALSE(Blocked()) << c.entry;
    // Ends this case's game, so that the next one starts from its own levels.
    engine::SceneManager::Shutdown();
  }
}

TEST_F(UnlockTest, AStorageUnlockAddsItsSlots) {
  Play(Rich());
  const std::size_t before = data().storage.size();
  UnlockData entry = Authored("unlock_chest1");
  entry.levelReward = 3;
  gm().UnlockObject(entry);
  // The slots are there as soon as the call returns; no frame has run since.
  EXPECT_EQ(data().storage.size(), before + 3);
}

TEST_F(UnlockTest, TheThreeMusicDecorationsSwitchTheMusicAndOthersLeaveIt) {
  struct Case {
    const char* entry;
    const char* bgm;
    bool switches;
  };
  Play(Rich());
  // The order of the cases matters: the last two expect "christmas" only because unlock_wall7 set
  // it just before them.
  for (const Case& c :
       {Case{"unlock_wall6", "halloween", true}, Case{"unlock_weird_lantern2", "mystic", true},
        Case{"unlock_wall7", "christmas", true}, Case{"unlock_wall2", "christmas", false},
        Case{"unlock_broom1", "christmas", false}}) {
    // The log is not cleared between cases, so a switch shows as a growth of the count.
    const int before = Music();
    gm().UnlockObject(Authored(c.entry));
    EXPECT_EQ(data().bgm, c.bgm) << c.entry;
    EXPECT_EQ(Music() > before, c.switches) << c.entry;
    Seconds(2);
  }
}

TEST_F(UnlockTest, AGemRewardIsCommittedAtPurchaseAndFliesAfterTheEnd) {
  Play(Rich(100000, 20));
  UnlockData entry = Authored("unlock_chest1");
  entry.gemReward = 10;
  gm().UnlockObject(entry);
  // gemTmp is the committed balance and takes the reward at once, 20 + 10 = 30, while gem stays at
  // 20 until the flying gem lands.
  EXPECT_EQ(data().gemTmp, 30);
  EXPECT_EQ(data().gem, 20);
  // Just short of the sequence's end at about 1.5 seconds.
  Seconds(1.4);
  EXPECT_EQ(data().gem, 20) << "the gem leaves when the sequence ends";
  Seconds(4);
  EXPECT_EQ(data().gem, 30);
  EXPECT_EQ(data().gemTmp, 30);
}

TEST_F(UnlockTest, UpgradesAndThemesIgnoreGemRewardAndTheWalkingGrid) {
  Play(Rich(100000, 20));
  for (const char* name : {"unlock_cashier2", "unlock_bottle_upgrade", "unlock_theme_day"}) {
    UnlockData entry = Authored(name);
    entry.gemReward = 10;
    entry.scanPathFinding = true;
    gm().UnlockObject(entry);
    Seconds(5);
    // With the reward paid, this would read 30 after the first entry.
    EXPECT_EQ(data().gemTmp, 20) << name;
    EXPECT_EQ(data().gem, 20) << name;
  }
  EXPECT_EQ(data().cashMaxLV, 2);
  EXPECT_TRUE(data().upgradeBottle);
}

TEST_F(UnlockTest, TheEffectComesAfterAFractionOfASecondAndTheEndAfterASecondAndAHalf) {
  struct Case {
    const char* entry;
    const char* sound;
  };
  Play(Rich());
  for (const Case& c : {Case{"unlock_table2", "reveal"}, Case{"unlock_cashier1", "upgrade"},
                        Case{"unlock_bottle_upgrade", "upgrade"}}) {
    audio->calls.clear();
    gm().UnlockObject(Authored(c.entry));
    EXPECT_TRUE(Blocked()) << c.entry;
    // The checks add up to 0.35, 0.45, 1.45 and 1.55 seconds, so the sound must fall between the
    // first two and the release between the last two.
    Seconds(0.35);
    EXPECT_EQ(CountSfx(c.sound), 0) << c.entry;
    Seconds(0.1);
    EXPECT_EQ(CountSfx(c.sound), 1) << c.entry;
    Seconds(1.0);
    EXPECT_TRUE(Blocked()) << c.entry;
    Seconds(0.1);
    EXPECT_FALSE(Blocked()) << c.entry;
    EXPECT_TRUE(pan().panable()) << c.entry;
  }
}

TEST_F(UnlockTest, ARecipeLevelWithABoxEndsOnlyWhenTheBoxCloses) {
  struct Case {
    int levelReward;
    bool box;
  };
  Play(Rich());
  for (const Case& c : {Case{28, true}, Case{14, true}, Case{48, true}, Case{27, false}, Case{3, false}}) {
    UnlockData entry = Authored("unlock_pot3");
    // All five cases reuse one authored entry. Each gets a name of its own, such as pot_28, since
    // an entry already unlocked does nothing.
    entry.name = "pot_" + std::to_string(c.levelReward);
    entry.levelReward = c.levelReward;
    gm().UnlockObject(entry);
    // Just past the usual end: without a box the block is gone by now, with one it is still held.
    Seconds(1.6);
    EXPECT_EQ(Shown("Main/Canvas/UnlockBox"), c.box) << c.levelReward;
    EXPECT_EQ(Blocked(), c.box) << c.levelReward;
    // Nothing taps the box in these 4.1 seconds; it has to close by itself.
    Seconds(4.1);
    EXPECT_FALSE(Shown("Main/Canvas/UnlockBox")) << c.levelReward;
    EXPECT_FALSE(Blocked()) << c.levelReward;
    EXPECT_TRUE(pan().panable()) << c.levelReward;
  }
}

TEST_F(UnlockTest, AnEntryAlreadyUnlockedDoesNothingAtAll) {
  Play(Rich());
  gm().UnlockObject(Authored("unlock_table2"));
  // Lets the first unlock finish, so that a block or sound seen later can only come from the
  // second.
  Seconds(2);
  const SaveData before = data();
  const std::size_t listed = catalog().items.size();
  audio->calls.clear();
  gm().UnlockObject(Authored("unlock_table2"));
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(data() == before);
  EXPECT_EQ(catalog().items.size(), listed);
  // The effect's sound comes with a delay, so an empty log means something only after this wait.
  Seconds(2);
  EXPECT_TRUE(Sfx().empty());
}

TEST_F(UnlockTest, AnUnlockWhoseSpotOrRegisterIsMissingStillEnds) {
  Play(Rich(100000, 0));
  UnlockData lost = Authored("unlock_table2");
  lost.spotName = "NoSuchSpot";
  lost.gemReward = 5;
  gm().UnlockObject(lost);
  Seconds(2);
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(pan().panable());
  Seconds(4);
  EXPECT_EQ(data().gem, data().gemTmp) << "its gem still lands";
  // A register gone from the scene.
  scene().Destroy(&Obj("Scene/Shop/Counter/group/cash_register"));
  Frames(1);
  gm().UnlockObject(Authored("unlock_cashier1"));
  Seconds(2);
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(pan().panable());
}

TEST_F(UnlockTest, ATutorialUnlockCallsTheNextStepAndLeavesPanningToTheTutorial) {
  Play(Rich());
  Tutorial* tutorial = scene().CreateGameObject("TutorialStandIn")->AddComponent<Tutorial>();
  gm().tut = tutorial;
  // Panning is off beforehand, so a sequence that turned it back on at its end would show in the
  // check below.
  pan().SetPanable(false);
  for (int step : {2, 5, 9}) {
    tutorial->nStep = step;
    UnlockData entry = Authored(step == 2 ? "unlock_table1" : step == 5 ? "unlock_plot1" : "unlock_table3");
    gm().UnlockObject(entry);
    Seconds(1.6);
    EXPECT_FALSE(Blocked()) << step;
    EXPECT_FALSE(pan().panable()) << step;
  }
  gm().tut.reset();
}

TEST_F(UnlockTest, AThemeShowsTheThankYouAndBuyingTheLastEntryShowsTheThemeButton) {
  Play(Rich(1000000, 1000));
  // Leaves just the last entry of the list to buy; Reorder then makes the catalog list it alone.
  data().unlocked.assign(db().unlock.begin(), db().unlock.end() - 1);
  Reorder(db().unlock);
  ASSERT_EQ(Listed(), std::vector<std::string>{"unlock_theme_night"});
  audio->calls.clear();
  BuyThroughPanel("unlock_theme_night");
  EXPECT_EQ(CountSfx("complete"), 1);
  // The thank-you closes by itself: the block and panning come back.
  Frames(2);
  EXPECT_EQ(CountSfx("unlock"), 1);
  EXPECT_FALSE(gm().thank);
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(pan().panable());
  EXPECT_TRUE(catalog().AllBought());
  EXPECT_TRUE(Shown("Main/Canvas/Panel/Buttons/ButtonTheme"));
  EXPECT_FALSE(Shown("Main/Canvas/Panel/Buttons/ButtonCatalog"));
  EXPECT_EQ(data().unlocked.size(), db().unlock.size());
}

}  // namespace
}  // namespace brew
