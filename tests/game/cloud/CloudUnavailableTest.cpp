// The cloud save on a device where the online module cannot be loaded: the cloud button says so in the
// player's language and nothing else changes; a start looks for the module only to resume a session.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/online/CloudSession.h"
#include "engine/online/OnlineLibrary.h"
#include "game/cloud/CloudSave.h"
#include "game/cloud/CloudTexts.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/panels/AlertBox.h"
#include "tests/game/scene/GameSceneFixture.h"
#include "tests/support/LogMentions.h"

namespace brew::testing {
namespace {

namespace fs = std::filesystem;

// Runs the whole game scene with the online module pointed at a file that cannot be loaded, and
// watches what the player and the log are told. The fixture sets the bad path, Play starts a game
// in a chosen language, and ClickCloudButton goes through the settings panel as a player would.
// The tests then compare the alert with the language's text and count the log lines that hold
// kUnavailable.
const std::string kCanvas = "Main/Canvas/";
constexpr const char* kUnavailable = "The cloud is not available";

class CloudUnavailableTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    engine::OnlineLibrary::Install(nullptr);
    UseModule(dir / "no-such-module.so");
  }
  // The module path is set through a static call and would outlast the fixture, so it is set again
  // once the scene is torn down. Without this, the next test in the process would begin with this
  // test's path.
  void TearDown() override {
    GameSceneFixture::TearDown();
    engine::OnlineLibrary::UseModuleFile("");
  }
  static void UseModule(const fs::path& file) { engine::OnlineLibrary::UseModuleFile(file.string()); }

  // The language and the record are stored before StartGame, so that the start already finds them.
  void Play(const std::string& lang) {
    engine::PlayerPrefs::SetString("Lang", lang);
    WriteRecord(PlayedRecord());
    StartGame();
    Seconds(4);
  }
  static CloudSave& Cloud() { return Deref(gm().gameObject()->GetComponent<CloudSave>()); }
  // Opens the settings only when they are not showing, so a test can press the cloud button twice
  // in a row.
  void ClickCloudButton() {
    if (!Shown(kCanvas + "Setting")) {
      Click(kCanvas + "Panel/Top/ButtonSetting");
      Frames(30);
    }
    Click(kCanvas + "Setting/Box/Cloud/ButtonCloud");
    Frames(6);
  }
  // Gives an empty text while the box is hidden, so words left over in a closed box do not pass
  // for an alert.
  [[nodiscard]] std::string Alert() const {
    return Shown(kCanvas + "AlertBox") ? Deref(Deref(ui().alert).text).text() : "";
  }
  void ExpectNothingOfTheCloudShown() const {
    EXPECT_FALSE(Shown(kCanvas + "CloudSignIn"));
    EXPECT_FALSE(Shown(kCanvas + "CloudBox"));
    EXPECT_FALSE(Shown(kCanvas + "CloudLoading"));
    EXPECT_EQ(Cloud().services(), nullptr);
  }
};

TEST_F(CloudUnavailableTest, TheCloudButtonSaysTheCloudIsNotAvailableInThePlayersLanguage) {
  const fs::path text = dir / "text.so";
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the module is looked for. The file exists but is no library, which makes loading fail in
  // another way than a missing path does.
  std::ofstream(text) << "not a library";
  const struct {
    fs::path module;
    const char* lang;
    const char* why;  // in the log
  } cases[] = {
      {dir / "no-such-module.so", "TH", "no such file"},
      {dir / "no-such-module.so", "FR", "no such file"},
      {text, "EN", "text.so"},
      {text, "ES", "text.so"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.module.string() + " " + c.lang);
    UseModule(c.module);
    Play(c.lang);
    const int money = save().data->money;
    ClickCloudButton();
    EXPECT_EQ(Alert(), CloudTextsFor(c.lang).notAvailable);
    ExpectNothingOfTheCloudShown();
    EXPECT_EQ(Mentions(*log, kUnavailable), 1);
    EXPECT_GE(Mentions(*log, c.why), 1);
    // Closing the first alert means that the next one read can only come from the second press.
    Click(kCanvas + "AlertBox/Box/ButtonOK");
    Frames(30);
    ClickCloudButton();
    EXPECT_EQ(Alert(), CloudTextsFor(c.lang).notAvailable) << "each press says so again";
    EXPECT_EQ(Mentions(*log, kUnavailable), 1) << "and the log once";
    ExpectNothingOfTheCloudShown();
    EXPECT_EQ(save().data->money, money);
    // Each case ends its game and empties the log. The counts of 1 are per case: with the old
    // lines kept, the second case would count 2.
    engine::SceneManager::Shutdown();
    log->lines.clear();
  }
}

TEST_F(CloudUnavailableTest, AStartWithoutAStoredSessionDoesNotLookForTheModule) {
  Play("EN");
  Seconds(2);
  EXPECT_EQ(Mentions(*log, kUnavailable), 0);
  EXPECT_EQ(Cloud().services(), nullptr);
  EXPECT_FALSE(Shown(kCanvas + "CloudLoading"));
}

TEST_F(CloudUnavailableTest, AStoredSessionThatCannotBeResumedLeavesTheGameAndTheSessionAsTheyWere) {
  const engine::CloudSessionFile session(dir.string());
  // The session has to be on disk before Play, because the start is what tries to resume it.
  // ASSERT stops the test here if the write fails, as the byte comparison below would then prove
  // nothing.
  ASSERT_TRUE(
      session.Write({{"https://cloud.example/dav/", "wren", "secret-app-password", ""}, "wren"}).ok());
  const std::string stored = ReadBytes(session.path());
  Play("EN");
  EXPECT_EQ(Mentions(*log, kUnavailable), 1) << "the start tried to resume the session";
  EXPECT_EQ(Mentions(*log, "secret-app-password"), 0);
  ExpectNothingOfTheCloudShown();
  EXPECT_EQ(ReadBytes(session.path()), stored) << "the session stays for a device that has the module";
  ClickCloudButton();
  EXPECT_EQ(Alert(), CloudTextsFor("EN").notAvailable);
  ExpectNothingOfTheCloudShown();
}

}  // namespace
}  // namespace brew::testing
