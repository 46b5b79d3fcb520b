// The hub's start-up from the loaded record to the first playable frame, and its saving.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/screen/PanScreen.h"
#include "game/interface/tutorial/Tutorial.h"
#include "game/simulation/services/SoundManager.h"
#include "game/simulation/spots/UpgradeManager.h"
#include "game/simulation/spots/UpgradedSpot.h"
#include "game/state/Database.h"
#include "game/state/SaveTool.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace brew {
namespace {

using storage_test::ReadBytes;
using testing::GameSceneFixture;

// Starts the whole game scene from a missing, played or unreadable save file and checks, moment by
// moment, what has happened. The record is read during StartGame, so a test writes its file before
// that call. The layout is placed 1 s later, and the intro's fades begin 0.5 s after that; most
// waits stop just before or just after one of these times. The second fixture builds on the first
// to test saving. It brings the game into play or into the tutorial, then compares the save's
// reported steps, the file, the log and the time scale.
class HubStartTest : public GameSceneFixture {
 protected:
  [[nodiscard]] float Alpha(const std::string& path) const { return Get<engine::Image>(path).color.a; }
  // The name of the object standing at a spot. An empty string means either that the spot is
  // unknown or that nothing has been placed there yet.
  [[nodiscard]] std::string Placed(const std::string& spot) const {
    const auto* s = Get<UpgradeManager>("Scene").uSpots.At(spot).get();
    return s != nullptr && s->obj ? s->obj->name : std::string();
  }
};

TEST_F(HubStartTest, FirstStartMakesANewRecordAndStartsTheMusic) {
  StartGame();
  const int made = log->IndexOf("new Save DATA");
  // IndexOf gives -1 for a line that was not logged, so without this check the comparisons below
  // could pass with the first message missing.
  ASSERT_GE(made, 0);
  EXPECT_GT(log->IndexOf("new data!!"), made);
  EXPECT_GT(log->IndexOf("on save data Loaded."), log->IndexOf("new data!!"));
  EXPECT_EQ(Deref(save().data).bgm, "normal");
  // The record holds a key and not a clip, so the playing music is compared with the clip found
  // under that key.
  EXPECT_EQ(engine::AudioManager::Instance().CurrentMusic(), Deref(SoundManager::Ins).bgms.At("normal").clip);
  EXPECT_EQ(engine::Time::targetFrameRate, 60);
}

TEST_F(HubStartTest, TheLayoutComesBackOneSecondAfterTheLoad) {
  StartGame();
  const std::vector<std::pair<std::string, std::string>> layout = {
      {"Counter", "counter1"}, {"DoorSpot", "door1"}, {"FloorSpot", "floor1_1"},
      {"WallSpot", "wall1"},   {"Spot7", "web"},      {"Spot8", "web1"}};
  // The two waits close in on the 1 s mark: nothing is placed at 0.95 s, and everything listed is
  // there at 1.05 s.
  Seconds(0.95);
  for (const auto& [spot, item] : layout) EXPECT_EQ(Placed(spot), "") << spot;
  EXPECT_FALSE(Shown("Scene/Shop/Counter/group/Cat"));
  Seconds(0.1);
  for (const auto& [spot, item] : layout) EXPECT_EQ(Placed(spot), item) << spot;
  EXPECT_TRUE(Shown("Scene/Shop/Counter/group/Cat"));
  EXPECT_FALSE(Shown("Scene/Shop/Counter/group/Cat/cat_angry"));
}

TEST_F(HubStartTest, ANewGameWaitsOnTheStartButtonAndWritesNothing) {
  StartGame();
  EXPECT_FALSE(Shown("Intro/Home/StartButton"));
  Seconds(2.4);  // 1 s to Begin, then 0.5 s delay and a 1 s fade
  EXPECT_FALSE(Shown("Intro/Home/StartButton"));
  EXPECT_TRUE(audio->SfxNames().empty());
  // Now at 2.6 s, just past the 2.5 s at which the fade ends and brings the button.
  Seconds(0.2);
  // In a new game the black screen stops at 0.1 and keeps the title dimmed behind the button; on a
  // later start it goes to 0.
  EXPECT_FLOAT_EQ(Alpha("Intro/Home/BlackScreen"), 0.1F);
  EXPECT_TRUE(Shown("Intro/Home/StartButton"));
  EXPECT_EQ(audio->SfxNames(), std::vector<std::string>{"gem"});
  // The button grows into place, so it is still below full size here and reaches it within the
  // next second.
  EXPECT_LT(Obj("Intro/Home/StartButton").transform()->localScale().x, 1.0F);
  Seconds(1);
  EXPECT_FLOAT_EQ(Obj("Intro/Home/StartButton").transform()->localScale().x, 1.0F);
  EXPECT_FALSE(Shown("Main/Canvas/Panel"));
  EXPECT_TRUE(Shown("Intro/Home"));
  // However long the player waits, play must not begin without the click.
  Seconds(5);
  EXPECT_FALSE(gm().started());
  EXPECT_FALSE(SaveFileExists());
}

TEST_F(HubStartTest, TheStartButtonShowsTheHudAndStartsTheTutorial) {
  StartGame();
  // Well past the 2.5 s at which the button appears, so there is something to click.
  Seconds(3.5);
  Click("Intro/Home/StartButton");
  EXPECT_TRUE(Shown("Main/Canvas/Panel"));
  EXPECT_FALSE(Shown("Intro/Home"));
  const Tutorial* tutorial = gm().tut.get();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->transform()->parent(), Obj("Main/Canvas").transform());
  // Play has not started yet: the hub reports that only once the tutorial is removed.
  EXPECT_FALSE(gm().started());
  EXPECT_TRUE(Deref(save().data).tut);
}

TEST_F(HubStartTest, TheEndOfTheTutorialStartsPlayWithoutWriting) {
  StartGame();
  Seconds(3.5);
  Click("Intro/Home/StartButton");
  PanScreen* pan = gm().panCamera.get();
  ASSERT_NE(pan, nullptr);
  // Switched off first, so that finding it on below shows that the end of the tutorial turned it
  // on.
  pan->SetPanable(false);
  gm().RemoveTutorial();
  // The tutorial's object is looked up by path below, so a frame runs first to let its removal
  // take effect.
  Frames(1);
  EXPECT_FALSE(gm().tut);
  EXPECT_EQ(At("Main/Canvas/Tutorial"), nullptr);
  EXPECT_FALSE(Deref(save().data).tut);
  EXPECT_TRUE(pan->panable());
  EXPECT_TRUE(gm().started());
  EXPECT_FALSE(SaveFileExists());
}

TEST_F(HubStartTest, ALaterStartPlaysWhileTheTitleFades) {
  WriteRecord(PlayedRecord());
  StartGame();
  EXPECT_GE(log->IndexOf("PKF Loaded 2"), 0);
  Seconds(0.95);
  EXPECT_FALSE(gm().started());
  Seconds(0.1);  // Begin ran
  EXPECT_TRUE(gm().started());
  EXPECT_TRUE(Shown("Main/Canvas/Panel"));
  EXPECT_FALSE(gm().tut);
  // The time is now 2.55 s. The title's fade runs from 1.5 s to 3.5 s, so it is about halfway; the
  // wide bounds leave the shape of the curve open.
  Seconds(1.5);  // 1 s into the title's 2 s fade
  const float mid = Alpha("Intro/Home/Title");
  EXPECT_GT(mid, 0.1F);
  EXPECT_LT(mid, 0.9F);
  EXPECT_FLOAT_EQ(Alpha("Intro/Home/BlackScreen"), 0.0F);
  EXPECT_TRUE(Shown("Intro/Home"));
  EXPECT_FALSE(Shown("Intro/Home/StartButton"));
  // At 3.65 s the title's fade is over, and its end is what hides the intro.
  Seconds(1.1);
  EXPECT_FALSE(Shown("Intro/Home"));
  EXPECT_TRUE(audio->SfxNames().empty());
}

// The intro's steps belong to the hub: an image that goes while it fades does not stop them.
TEST_F(HubStartTest, TheIntroGoesOnWhenAFadingImageIsRemoved) {
  struct Case {
    bool played;
    const char* removed;
    const char* step;  // what the fade's end shows or hides
    bool shownAfter;
  };
  // The new game has to come first. It writes no file, so its start finds none, while the second
  // case leaves a record behind.
  for (const Case& c : {Case{false, "Intro/Home/BlackScreen", "Intro/Home/StartButton", true},
                        Case{true, "Intro/Home/Title", "Intro/Home", false}}) {
    if (c.played) WriteRecord(PlayedRecord());
    StartGame();
    // At 2 s both kinds of fade are running: the black screen's lasts until 2.5 s and the title's
    // until 3.5 s.
    Seconds(2);  // Begin ran, the fades are under way
    engine::GameObject& image = Obj(c.removed);
    image.scene().Destroy(&image);
    // At 3.7 s both ends have passed, so the step must have run without its image.
    Seconds(1.7);  // past the end of both fades
    EXPECT_EQ(Shown(c.step), c.shownAfter) << c.removed;
  }
}

TEST_F(HubStartTest, ARecordWithoutTheCounterGetsTheFirstCounter) {
  SaveData d = PlayedRecord();
  // Emptied and given a door alone, so that the counter found later can only have been added by
  // the start.
  d.unlockedSpot.Clear();
  d.unlockedSpot.Set("DoorSpot", "door2");
  WriteRecord(d);
  StartGame();
  Seconds(1.1);
  std::vector<std::pair<std::string, std::string>> spots;
  for (const auto& [key, item] : Deref(save().data).unlockedSpot) spots.emplace_back(key, item);
  // The order counts as well: the loaded door keeps its place and the counter is added after it.
  EXPECT_EQ(spots, (std::vector<std::pair<std::string, std::string>>{{"DoorSpot", "door2"},
                                                                     {"Counter", "counter1"}}));
  EXPECT_EQ(Placed("Counter"), "counter1");
  EXPECT_EQ(Placed("DoorSpot"), "door2");
}

TEST_F(HubStartTest, AFailedLoadStaysOnTheIntro) {
  // The stream does not create folders, so the save folder has to exist before the broken file can
  // be written.
  std::filesystem::create_directories(dir);
  {
    std::ofstream out(dir / kSaveFileName, std::ios::binary);
    out << "not a save file";
  }
  StartGame();
  // Longer than the 2.5 s a new game needs to show its button, so its absence is not just a matter
  // of time.
  Seconds(3);
  EXPECT_EQ(log->IndexOf("on save data Loaded."), -1);
  EXPECT_TRUE(engine::AudioManager::Instance().CurrentMusic().empty());
  EXPECT_TRUE(Shown("Intro/Home"));
  EXPECT_FALSE(Shown("Intro/Home/StartButton"));
  EXPECT_FALSE(gm().started());
  EXPECT_TRUE(Shown("Intro/Home/SaveError"));
  // The unreadable file must not be replaced by a new record, or the player's data would be lost
  // for good.
  EXPECT_EQ(ReadBytes(dir / kSaveFileName), "not a save file");
}

// The intro says, in the player's language and font, that the save cannot be read and is kept.
TEST_F(HubStartTest, AnUnreadableSaveIsSaidOnTheIntroInThePlayersLanguage) {
  {
    std::ofstream out(dir / kSaveFileName, std::ios::binary);
    out << "not a save file";
  }
  // The language set, then the language expected on screen. JA has no text of its own here and
  // falls back to EN.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"TH", "TH"}, {"EN", "EN"}, {"ES", "ES"}, {"FR", "FR"}, {"JA", "EN"}};
  for (const auto& [lang, shown] : cases) {
    SCOPED_TRACE(lang);
    // Set before the start, so that the intro comes up in this language from the beginning.
    engine::PlayerPrefs::SetString("Lang", lang);
    StartGame();
    Seconds(2);
    const ConversationScript& notice = Deref(gm().database).messages.At("SaveUnreadable");
    const auto& text = Get<engine::Text>("Intro/Home/SaveError/Text");
    EXPECT_TRUE(Shown("Intro/Home/SaveError/Text"));
    EXPECT_EQ(text.text, *ByLanguage(notice, shown));
    const auto& styles = Get<LanguageSelector>("Intro/Home/SaveError/Text").lang_style;
    // A language without a style of its own has no font to compare with, and at() would throw for
    // it.
    if (styles.count(lang) != 0) {
      EXPECT_EQ(text.font, styles.at(lang).font);
    }
  }
  EXPECT_EQ(ReadBytes(dir / kSaveFileName), "not a save file");
}

TEST_F(HubStartTest, AReadableSaveOrNoSaveShowsNoNotice) {
  StartGame();
  Seconds(2);
  EXPECT_FALSE(Shown("Intro/Home/SaveError"));
  WriteRecord(PlayedRecord());
  StartGame();
  Seconds(0.5);
  EXPECT_FALSE(Shown("Intro/Home/SaveError"));
}

// Both ways of starting attach saveProbe after the scene is up, so steps holds the names reported
// by later saves. Comparing it with kOrder checks the names, their order and that none comes
// twice.
class HubSaveTest : public HubStartTest {
 protected:
  // A start from the record, played until the intro is gone; the file is removed again so that a
  // save shows.
  void Restart(const SaveData& d) {
    WriteRecord(d);
    StartGame();
    // The title's fade ends at 3.5 s, so the intro is hidden by now.
    Seconds(4);
    std::filesystem::remove(dir / kSaveFileName);
    gm().saveProbe = [this](const std::string& step) { steps.push_back(step); };
  }
  // A new game, in the tutorial.
  void Tutorial() {
    StartGame();
    Seconds(3.5);
    Click("Intro/Home/StartButton");
    gm().saveProbe = [this](const std::string& step) { steps.push_back(step); };
  }
  // The two states in which a pause must not save: the tutorial, and play after a cloud download
  // has switched saving off.
  struct NoPauseSave {
    const char* name;
    bool tutorial;
  };
  static constexpr NoPauseSave kNoPauseSave[] = {{"tutorial", true}, {"saving disabled", false}};
  void StartIn(const NoPauseSave& c) {
    // The loops reuse one fixture object, and TearDown and SetUp do not empty this list, so names
    // from the last case would still be in it.
    steps.clear();
    if (c.tutorial) {
      Tutorial();
    } else {
      Restart(PlayedRecord());
      // Switched off after the start, as it would be in the middle of play.
      save().availableSaving = false;
    }
  }
  // The save button; the tutorial keeps it switched off, so there the save it runs is called directly.
  void PressSave(const NoPauseSave& c) {
    if (!c.tutorial) {
      Click("Main/Canvas/Panel/Top/ButtonSave");
      return;
    }
    EXPECT_FALSE(Get<engine::Button>("Main/Canvas/Panel/Top/ButtonSave").enabled());
    gm().ForceSave();
    Frames(1);
  }
  std::vector<std::string> steps;
  const std::vector<std::string> kOrder = {"customers", "greenhouse", "shop", "apothecary"};
};

TEST_F(HubSaveTest, APauseDuringPlayWritesTheRecord) {
  Restart(PlayedRecord());
  // No frame runs between this call and the checks, so the record must be on disk before the pause
  // handler returns.
  engine::SceneManager::SendApplicationPause(true);
  EXPECT_EQ(steps, kOrder);
  ASSERT_TRUE(SaveFileExists());
  EXPECT_GE(log->IndexOf("Game pause : True"), 0);
  EXPECT_GT(log->IndexOf("Game Saved !!"), log->IndexOf("Game pause : True"));
  EXPECT_FALSE(gm().isSaving());
  const SaveData written = ReadRecord();
  EXPECT_FALSE(written.tut);
  EXPECT_FALSE(written.saveDate.empty());
  EXPECT_EQ(written.bgm, "normal");
  EXPECT_FALSE(Obj("Main/Canvas/SaveBox").activeSelf());  // no notice after a pause save
}

TEST_F(HubSaveTest, AResumeOnlyLogs) {
  Restart(PlayedRecord());
  engine::SceneManager::SendApplicationPause(false);
  EXPECT_GE(log->IndexOf("Game pause : False"), 0);
  EXPECT_TRUE(steps.empty());
  // Restart removed the file it started from, so a file found here would have been written by the
  // resume.
  EXPECT_FALSE(SaveFileExists());
}

TEST_F(HubSaveTest, APauseWritesNothingDuringTheTutorialOrWhenSavingIsOff) {
  for (const NoPauseSave& c : kNoPauseSave) {
    SCOPED_TRACE(c.name);
    StartIn(c);
    engine::SceneManager::SendApplicationPause(true);
    EXPECT_GE(log->IndexOf("Game pause : True"), 0);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(SaveFileExists());
    EXPECT_EQ(log->IndexOf("Game Saved !!"), -1);
    // Gives the next case a fresh fixture within the same test. The loop ends on SetUp, which
    // leaves a live fixture for the framework's own TearDown.
    TearDown();
    SetUp();
  }
}

TEST_F(HubSaveTest, TheSaveButtonWritesAlwaysAndShowsTheNotice) {
  for (const NoPauseSave& c : kNoPauseSave) {
    SCOPED_TRACE(c.name);
    StartIn(c);
    // Both states that stop a pause from saving are overruled when the player asks for the save.
    PressSave(c);
    EXPECT_EQ(steps, kOrder);
    EXPECT_TRUE(SaveFileExists());
    EXPECT_GE(log->IndexOf("Game Saved !!"), 0);
    EXPECT_FALSE(gm().isSaving());
    EXPECT_FALSE(Shown("Main/Canvas/Block"));
    ASSERT_TRUE(Shown("Main/Canvas/SaveBox"));
    EXPECT_EQ(Get<engine::Text>("Main/Canvas/SaveBox/Text").text, "~ Game Saved ~");
    // The game stands still while the notice is up.
    EXPECT_EQ(engine::Time::timeScale, 0.0F);
    // The notice must count time that does not depend on the time scale, or at scale 0 it would
    // stay forever. It closes between 1.4 s and 1.6 s.
    Seconds(1.4);
    EXPECT_EQ(engine::Time::timeScale, 0.0F);
    EXPECT_TRUE(Shown("Main/Canvas/SaveBox"));
    Seconds(0.2);
    EXPECT_EQ(engine::Time::timeScale, 1.0F);
    EXPECT_FALSE(Shown("Main/Canvas/SaveBox"));
    TearDown();
    SetUp();
  }
}

TEST_F(HubSaveTest, TheSavedNoticeSpeaksThePlayersLanguage) {
  Restart(PlayedRecord());
  const std::vector<std::pair<std::string, std::string>> cases = {{"TH", "~ บันทึกเกมแล้ว ~"},
                                                                  {"ES", "~ Juego guardado ~"},
                                                                  {"FR", "~ Jeu sauvegardé ~"},
                                                                  {"EN", "~ Game Saved ~"},
                                                                  {"JA", "~ Game Saved ~"}};
  for (const auto& [lang, notice] : cases) {
    // Changed in the running game without a new start, so the notice has to look the language up
    // at each save.
    save().lang = lang;
    gm().ForceSave();
    EXPECT_EQ(Get<engine::Text>("Main/Canvas/SaveBox/Text").text, notice) << lang;
    // Lets the notice close and the time scale return to 1 before the next save.
    Seconds(1.6);
  }
}

TEST_F(HubSaveTest, ASceneDroppedDuringTheSavedNoticeStartsAgainAtNormalSpeed) {
  for (const NoPauseSave& c : kNoPauseSave) {
    SCOPED_TRACE(c.name);
    StartIn(c);
    PressSave(c);
    // The scale must really be 0 when the scene goes, or the check after the new start would prove
    // nothing.
    ASSERT_EQ(engine::Time::timeScale, 0.0F);
    // The scene goes before the notice closes; the next one starts from the file.
    engine::SceneManager::Shutdown();
    StartGame();
    // The time scale is static and outlives the scene, so a 0 left by the lost notice would freeze
    // the next game unless it is set back.
    EXPECT_EQ(engine::Time::timeScale, 1.0F);
    Seconds(4);
    // The saved file decides where the new start leads: a record from the tutorial returns to the
    // start button, a played one goes straight into play.
    if (c.tutorial) {
      EXPECT_TRUE(Shown("Intro/Home/StartButton"));
    } else {
      EXPECT_TRUE(gm().started());
      EXPECT_FALSE(Shown("Intro/Home"));
    }
    engine::SceneManager::Shutdown();
  }
}

TEST_F(HubSaveTest, AFailedWriteAfterTheSaveButtonGivesTheGameBack) {
  Restart(PlayedRecord());
  // A folder under the file's own name makes the write fail while the rest of the save runs as
  // usual.
  std::filesystem::create_directories(dir / kSaveFileName);  // the file cannot be replaced
  gm().ForceSave();
  EXPECT_EQ(log->IndexOf("Game Saved !!"), -1);
  // What a save holds during its run has to be given back on failure too: the saving flag, the
  // input block and the stopped time.
  EXPECT_FALSE(gm().isSaving());
  EXPECT_FALSE(Shown("Main/Canvas/Block"));
  EXPECT_FALSE(Shown("Main/Canvas/SaveBox"));
  EXPECT_EQ(engine::Time::timeScale, 1.0F);
  // The next pause tries again once the file can be written.
  std::filesystem::remove_all(dir / kSaveFileName);
  // The failed save has already reported its steps, so they are cleared to leave those of the
  // pause alone.
  steps.clear();
  engine::SceneManager::SendApplicationPause(true);
  EXPECT_EQ(steps, kOrder);
  EXPECT_TRUE(SaveFileExists());
}

TEST_F(HubSaveTest, AFailedPauseSaveLeavesTheNextPauseFreeToWrite) {
  Restart(PlayedRecord());
  std::filesystem::create_directories(dir / kSaveFileName);  // the file cannot be replaced
  engine::SceneManager::SendApplicationPause(true);
  // The steps all ran, so it is the write that failed and not the gathering of the data.
  EXPECT_EQ(steps, kOrder);
  EXPECT_EQ(log->IndexOf("Game Saved !!"), -1);
  EXPECT_FALSE(gm().isSaving());
  std::filesystem::remove_all(dir / kSaveFileName);
  steps.clear();
  engine::SceneManager::SendApplicationPause(true);
  EXPECT_EQ(steps, kOrder);
  ASSERT_TRUE(SaveFileExists());
  EXPECT_GE(log->IndexOf("Game Saved !!"), 0);
  EXPECT_FALSE(ReadRecord().saveDate.empty());
}

TEST_F(HubSaveTest, TheRecordAsSavedIsWhatThePauseWritesAndChangesNothing) {
  SaveData d = PlayedRecord();
  // A plot in mid-growth gives the record a value that changes by itself: 20 s left of 30.
  d.unlockedSpot.Set("PlantSpot1", "plot1");
  PlotData& growing = d.plot["PlantSpot1"];
  growing.growStep = 2;
  growing.tree = {"herb1", "herb1", "herb1"};
  growing.growthTime = 30;
  growing.timeleft = 20;
  Restart(d);
  Seconds(5);
  // A copy by value, so that later changes to the live record show up against it.
  const SaveData before = *save().data;
  const std::unique_ptr<SaveData> look = gm().RecordAsSaved();
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(steps, kOrder);  // the save's copy steps, applied to a copy
  EXPECT_TRUE(*save().data == before) << "the live record changed";
  EXPECT_FALSE(SaveFileExists());
  EXPECT_EQ(log->IndexOf("Game Saved !!"), -1);
  // The plot's timer as it runs, not as it was loaded (4 s of play went by after the intro).
  EXPECT_LT(look->plot["PlantSpot1"].timeleft, 20 - 8);
  SaveData stale = before;
  // The live record still has the 20 it was loaded with. The running timer is in the plot, and
  // reaches the copy through the save's steps.
  EXPECT_EQ(stale.plot["PlantSpot1"].timeleft, 20.0F);
  EXPECT_FALSE(look->saveDate.empty());
  // No frame has run since the copy was made, so the timers are the same in both and whole records
  // can be compared.
  engine::SceneManager::SendApplicationPause(true);
  SaveData written = ReadRecord();
  // The date is set at each making of a record and may differ between the two, so it is left out
  // of the comparison.
  written.saveDate = look->saveDate;
  EXPECT_TRUE(written == *look) << DumpSaveData(written) << "\n" << DumpSaveData(*look);
}

TEST_F(HubSaveTest, ASaveThatFailsIsKeptAsTheReasonUntilOneWrites) {
  Restart(PlayedRecord());
  EXPECT_EQ(save().saveError, "");
  std::filesystem::create_directories(dir / kSaveFileName);  // the file cannot be replaced
  engine::SceneManager::SendApplicationPause(true);
  // The reason names the file, so a message about something else would not pass.
  EXPECT_NE(save().saveError.find(kSaveFileName), std::string::npos) << save().saveError;
  std::filesystem::remove_all(dir / kSaveFileName);
  // A save that succeeds has to clear the old reason, or the failure would still be reported after
  // it is over.
  engine::SceneManager::SendApplicationPause(true);
  EXPECT_EQ(save().saveError, "");
  EXPECT_TRUE(SaveFileExists());
}

}  // namespace
}  // namespace brew
