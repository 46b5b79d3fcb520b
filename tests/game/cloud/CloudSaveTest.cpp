// The cloud save of the game scene against a real WebDAV server (lighttpd with mod_webdav over TLS):
// the sign-in form, the cloud box, the upload, the download with its restart, and their failures.
#include <sys/stat.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Time.h"
#include "engine/input/InputField.h"
#include "engine/online/WebDavLibrary.h"
#include "engine/platform/Clipboard.h"
#include "engine/storage/SaveCipher.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cloud/CloudSave.h"
#include "game/cloud/CloudSignIn.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/panels/AlertBox.h"
#include "game/interface/panels/ConfirmBox.h"
#include "tests/engine/online/LoopbackRelay.h"
#include "tests/engine/online/WebDavServer.h"
#include "tests/game/scene/GameSceneFixture.h"
#include "tests/support/LogMentions.h"
#include "tests/support/TempDir.h"

namespace brew::testing {
namespace {

namespace fs = std::filesystem;
using online_test::WebDavServer;

// The prefixes end in a slash, so a test appends just the child's name. kForm and kBox are built
// from kCanvas, which must stay defined before them.
const std::string kCanvas = "Main/Canvas/";
const std::string kForm = kCanvas + "CloudSignIn/Box/";
const std::string kBox = kCanvas + "CloudBox/Box/";

// A missing file reads as an empty string, the same as a file without content. Tests that care
// about the difference ask fs::exists as well.
std::string Bytes(const fs::path& p) { return fs::exists(p) ? ReadBytes(p) : std::string(); }
// Makes the parent folder first, so a test can plant a cloud file before any upload has created
// the folder on the server.
void PutBytes(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  WriteBytes(p, bytes);
}

// Gives each test its own WebDAV server and a data folder whose config.json names the account on
// it. A test usually calls Play to write a record and start the game, then SignIn, then clicks
// through the cloud box, and compares the panels, the preferences, the local save and the file on
// the server's disk. Starting the game a second time needs SceneManager::Shutdown first, as the
// tests do between two calls of Play.
class CloudSaveTest : public GameSceneFixture {
 protected:
  // The library and the account's settings are in place before a test calls Play, because the
  // started game takes its cloud account from them.
  void SetUp() override {
    GameSceneFixture::SetUp();
    engine::OnlineLibrary::Install(&engine::WebDavLibrary());
    WriteConfig(dir, TestLogin());
  }
  // The log is searched here, so the rule about the password and the address holds for each test
  // of the fixture, including those that make requests fail. The other devices' folders are
  // removed with an error code, so a failed removal doesn't throw out of the teardown.
  void TearDown() override {
    EXPECT_EQ(Mentions(*log, WebDavServer::kPassword), 0) << "the password never reaches the log";
    EXPECT_EQ(Mentions(*log, "https://"), 0) << "nor the address";
    GameSceneFixture::TearDown();
    engine::OnlineLibrary::Install(nullptr);
    std::error_code ec;
    for (const fs::path& d : others) fs::remove_all(d, ec);
  }

  struct Login {
    std::string url, user, password, caFile;
  };
  // Passing a port points the same account at a relay in front of the server instead of at the
  // server itself.
  [[nodiscard]] Login TestLogin(int port = 0) const {
    return {server.Url("/dav/brewhollow/", port), WebDavServer::kUser, WebDavServer::kPassword,
            WebDavServer::CaFile()};
  }
  static void WriteConfig(const fs::path& folder, const Login& a) {
    nlohmann::json j{
        {"cloudUrl", a.url}, {"cloudUser", a.user}, {"cloudPassword", a.password}, {"cloudCaFile", a.caFile}};
    PutBytes(folder / "config.json", j.dump());
  }
  // Another device: a data folder of its own with the same account, its preferences in English.
  fs::path OtherDevice(const Login& a) {
    // The fixture's own folder counts as the first device, so numbering starts at two: with no
    // others yet, the name is dir plus "-device2". The folder stands beside dir, not inside it,
    // and is cleared first in case an earlier run left one behind.
    fs::path d = dir.string() + "-device" + std::to_string(others.size() + 2);
    fs::remove_all(d);
    fs::create_directories(d);
    others.push_back(d);
    WriteConfig(d, a);
    MoveTo(d);
    return d;
  }
  // The order matters: the folder is switched first, then the preferences are read again from it,
  // and the language is set last. Set before the reload, "EN" would go to the device being left,
  // and the English texts the tests compare with would not be certain.
  static void MoveTo(const fs::path& folder) {
    engine::AppFolders::SetDataFolder(folder.string());
    engine::PlayerPrefs::Reload();
    engine::PlayerPrefs::SetString("Lang", "EN");
  }

  // A later start with the record, played until the intro is gone.
  void Play(int money) {
    // Writes a fresh record over the current device's save before the start reads it, so a second
    // Play in a test doesn't continue from the first one's file. Both money fields get the same
    // amount, which lets a test tell by one number whose record was loaded.
    SaveData d = PlayedRecord();
    d.money = d.moneyTmp = money;
    WriteRecord(d);
    StartGame();
    Seconds(4);
  }
  // Looked up on each call instead of being kept, since a restart replaces the scene and its
  // components.
  static CloudSave& Cloud() { return Deref(gm().gameObject()->GetComponent<CloudSave>()); }
  [[nodiscard]] std::string Words(const std::string& path) const { return Get<engine::Text>(path).text; }
  [[nodiscard]] bool Interactable(const std::string& path) const {
    return Get<engine::Button>(path).interactable;
  }
  // The frames a test allows for a request to be answered and its result to reach the panels.
  // Checks on what shows while a request runs must come before it.
  void Wait() { Frames(6); }

  // The cloud button of the settings panel.
  void ClickCloudButton() {
    // The settings panel may still be open from an earlier click, and then its button is left
    // alone. Otherwise thirty frames let it open before the cloud button inside it is clicked.
    if (!Shown(kCanvas + "Setting")) {
      Click(kCanvas + "Panel/Top/ButtonSetting");
      Frames(30);
    }
    Click(kCanvas + "Setting/Box/Cloud/ButtonCloud");
  }
  void OpenBox() {
    ClickCloudButton();
    Wait();
  }
  // Through the form, filled from the settings.
  void SignIn() {
    // An ASSERT that fails in this helper, as in Confirm, ends the helper and not the test that
    // called it, so the test's later checks still run and may fail as well.
    OpenBox();
    ASSERT_TRUE(Shown(kCanvas + "CloudSignIn")) << "signed out, the button opens the sign-in form";
    Click(kForm + "ButtonSignIn");
    Wait();
    ASSERT_TRUE(Shown(kCanvas + "CloudBox")) << Words(kForm + "Error");
  }
  // Expects a question to be open already. It waits after the click, so the outcome of an upload
  // or download can be checked right after the call.
  void Confirm() {
    ASSERT_TRUE(Shown(kCanvas + "ConfirmBox"));
    Click(kCanvas + "ConfirmBox/Box/ButtonConfirm");
    Wait();
  }
  [[nodiscard]] std::string Question() const { return Deref(ui().confirm->text).text(); }
  // A hidden box gives an empty string whatever text it still holds, so an old message isn't taken
  // for a new one.
  [[nodiscard]] std::string Alert() const {
    return Shown(kCanvas + "AlertBox") ? Deref(ui().alert->text).text() : "";
  }
  // The file on the server's own disk, in the folder that TestLogin's address names. Tests read
  // and plant it here without going through the game's client; the two paths must change together.
  [[nodiscard]] fs::path CloudFile() const { return server.root() / "dav" / "brewhollow" / "system.pkf"; }
  [[nodiscard]] std::string LogText() const {
    std::string all;
    for (const std::string& line : log->lines) all += line + "\n";
    return all;
  }
  [[nodiscard]] static std::string Pref(const char* key) { return engine::PlayerPrefs::GetString(key); }

  // The account's settings come from each data folder's config.json only.
  ScopedEnv url_{"BREWHOLLOW_CLOUD_URL", std::nullopt};
  ScopedEnv user_{"BREWHOLLOW_CLOUD_USER", std::nullopt};
  ScopedEnv password_{"BREWHOLLOW_CLOUD_PASSWORD", std::nullopt};
  ScopedEnv caFile_{"BREWHOLLOW_CLOUD_CA_FILE", std::nullopt};
  // Built with the fixture object, so a test may kill its server or fill its folder without
  // touching the next test.
  WebDavServer server;
  std::vector<fs::path> others;
};

// Follows a first sign-in from the settings panel to the box and back. The box's texts are read
// before it has ever been shown, which gives the wording it starts with.
TEST_F(CloudSaveTest, TheFirstSignInWithAnEmptyCloudOpensTheBoxWithTheIdAndNoDate) {
  Play(100);
  EXPECT_FALSE(Shown(kCanvas + "CloudBox"));
  EXPECT_FALSE(Shown(kCanvas + "CloudLoading"));
  EXPECT_EQ(Words(kBox + "Title"), "Cloud Save");
  EXPECT_EQ(Words(kBox + "Sync"), "Data is not synced.");

  // Clicked without Wait, because the overlay has to be seen before the sign-in is over.
  ClickCloudButton();
  EXPECT_TRUE(Shown(kCanvas + "CloudLoading")) << "the overlay shows while the sign-in runs";
  ASSERT_TRUE(Shown(kCanvas + "CloudSignIn"));
  EXPECT_EQ(Get<engine::InputField>(kForm + "Server").text(), TestLogin().url) << "filled from the settings";
  EXPECT_EQ(Get<engine::InputField>(kForm + "User").text(), WebDavServer::kUser);
  EXPECT_EQ(Words(kForm + "Password/Text"), "••••••••••••••••") << "the password shows as bullets";
  Click(kForm + "ButtonSignIn");
  Wait();

  EXPECT_FALSE(Shown(kCanvas + "CloudSignIn"));
  EXPECT_FALSE(Shown(kCanvas + "CloudLoading"));
  ASSERT_TRUE(Shown(kCanvas + "CloudBox"));
  EXPECT_EQ(Words(kBox + "ID/Text"), WebDavServer::kUser);
  EXPECT_EQ(Words(kBox + "IDLabel"), "Player ID");
  EXPECT_EQ(Words(kBox + "Date"), "Data is not synced.") << "an empty cloud changes no date";
  EXPECT_EQ(Pref(CloudSave::kCloudDate), "");
  // With nothing in the cloud there is something to send but nothing to fetch.
  EXPECT_TRUE(Interactable(kBox + "ButtonUpload"));
  EXPECT_FALSE(Interactable(kBox + "ButtonDownload"));
  EXPECT_EQ(CountSfx("open"), 1);
  struct stat st {};
  ASSERT_EQ(::stat((dir / "cloud-session.json").c_str(), &st), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for group and others.
  EXPECT_EQ(st.st_mode & 0777, 0600U);
  // Writes the preferences to disk first, so that the search below covers them too. Two files are
  // left out of it: config.json, where the fixture itself put the password, and the session file,
  // whose permissions were checked above.
  engine::PlayerPrefs::Save();
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name == "cloud-session.json" || name == "config.json") continue;
    EXPECT_EQ(Bytes(e.path()).find(WebDavServer::kPassword), std::string::npos)
        << name << " holds the password";
  }

  Click(kBox + "ButtonCopy");
  EXPECT_EQ(engine::Clipboard::Current().GetText(), WebDavServer::kUser);
  Click(kBox + "ButtonClose");
  EXPECT_FALSE(Shown(kCanvas + "CloudBox"));
  OpenBox();
  EXPECT_TRUE(Shown(kCanvas + "CloudBox")) << "signed in, the box opens at once";
  EXPECT_FALSE(Shown(kCanvas + "CloudSignIn"));
}

TEST_F(CloudSaveTest, TheFormTakesWhatThePlayerTypes) {
  // Takes away the settings that SetUp wrote. With the account variables unset too, the fields
  // start empty, and the first click on the sign-in button must be answered by the form itself.
  fs::remove(dir / "config.json");
  Play(100);
  // Without settings, the form's account is what the player types (the CA file comes from the
  // environment, as a self-hosted server's does).
  ScopedEnv ca{"BREWHOLLOW_CLOUD_CA_FILE", WebDavServer::CaFile()};
  OpenBox();
  ASSERT_TRUE(Shown(kCanvas + "CloudSignIn"));
  Click(kForm + "ButtonSignIn");
  EXPECT_EQ(Words(kForm + "Error"), "Fill in every field.");
  const std::pair<std::string, std::string> typed[] = {
      {"Server", TestLogin().url}, {"User", WebDavServer::kUser}, {"Password", WebDavServer::kPassword}};
  for (const auto& [field, text] : typed) {
    Click(kForm + field);
    EXPECT_TRUE(Get<engine::InputField>(kForm + field).isFocused()) << field;
    // Types one character too many and deletes it, so both text input and a key press have to
    // reach the focused field. The frame lets the field take them in before its text is compared.
    engine::Input::TextInput(text + "x");
    engine::Input::KeyDown("backspace");
    Frames(1);
    EXPECT_EQ(Get<engine::InputField>(kForm + field).text(), text) << field;
  }
  Click(kForm + "ButtonSignIn");
  Wait();
  ASSERT_TRUE(Shown(kCanvas + "CloudBox")) << Words(kForm + "Error");
  EXPECT_EQ(Words(kBox + "ID/Text"), WebDavServer::kUser);
}

// Cancels once before uploading. The probe's list must still be empty then, which shows that the
// question comes before the save and not just before the transfer.
TEST_F(CloudSaveTest, AnUploadSendsTheSaveFileWithTheLiveStateAndShowsTheListedDate) {
  Play(100);
  SignIn();
  std::vector<std::string> steps;
  gm().saveProbe = [&steps](const std::string& step) { steps.push_back(step); };

  Click(kBox + "ButtonUpload");
  EXPECT_EQ(Question(), "Upload save data to cloud?");
  Click(kCanvas + "ConfirmBox/Box/ButtonCancel");
  Wait();
  EXPECT_FALSE(fs::exists(CloudFile())) << "cancel sends nothing";
  EXPECT_TRUE(steps.empty());

  Click(kBox + "ButtonUpload");
  Confirm();
  EXPECT_EQ(steps, (std::vector<std::string>{"customers", "greenhouse", "shop", "apothecary"}))
      << "the live state is copied into the record before the upload's save";
  ASSERT_TRUE(fs::exists(CloudFile()));
  EXPECT_EQ(Bytes(CloudFile()), Bytes(dir / "system.pkf"))
      << "the cloud file is the save file, byte for byte";
  // The upload leaves one date in both preferences: the device's, which marks that this device has
  // transferred, and the cloud's.
  const std::string date = Pref(CloudSave::kDeviceDate);
  EXPECT_FALSE(date.empty());
  EXPECT_EQ(Pref(CloudSave::kCloudDate), date);
  EXPECT_EQ(Words(kBox + "Sync"), date) << "the sync line shows the date without a prefix";
  EXPECT_EQ(Words(kBox + "Date"), "Last save data : " + date);
  EXPECT_EQ(Alert(), "Save data has been stored.");
  EXPECT_FALSE(Shown(kCanvas + "CloudLoading"));
  EXPECT_FALSE(Interactable(kBox + "ButtonUpload"));
  EXPECT_FALSE(Interactable(kBox + "ButtonDownload"));

  // After a transfer both buttons are off. Closing and opening the box sets them anew: upload is
  // on again, while download stays off because the device date is now set. The question also
  // changes, since there is now a dated file to overwrite.
  Click(kCanvas + "AlertBox/Box/ButtonOK");
  Click(kBox + "ButtonClose");
  OpenBox();
  EXPECT_TRUE(Interactable(kBox + "ButtonUpload"));
  EXPECT_FALSE(Interactable(kBox + "ButtonDownload")) << "a device that uploaded never downloads";
  Click(kBox + "ButtonUpload");
  EXPECT_EQ(Question(), "Upload and overwrite save data file on date\n" + date);
}

// Plays two devices in one process, one after the other, against the same server. The amounts 4321
// and 55 tell the two records apart after the restart.
TEST_F(CloudSaveTest, ASecondDeviceDownloadsTheUploadAndRestartsIntoIt) {
  Play(4321);
  SignIn();
  Click(kBox + "ButtonUpload");
  Confirm();
  const std::string uploaded = Bytes(CloudFile());
  ASSERT_FALSE(uploaded.empty());

  // Ends the first device's game before the data folder changes under it.
  engine::SceneManager::Shutdown();
  const fs::path second = OtherDevice(TestLogin());
  Play(55);
  // The second device's own save, which must survive a cancelled download and end up as the backup
  // after a confirmed one.
  const std::string before = Bytes(second / "system.pkf");
  SignIn();
  const std::string listed = Pref(CloudSave::kCloudDate);
  EXPECT_FALSE(listed.empty()) << "the first sign-in lists the cloud file";
  EXPECT_EQ(Words(kBox + "Date"), "Last save data : " + listed);
  EXPECT_EQ(Pref(CloudSave::kDeviceDate), "");
  ASSERT_TRUE(Interactable(kBox + "ButtonDownload"));

  // The question shows the stored date, which the download does not refresh first.
  engine::PlayerPrefs::SetString(CloudSave::kCloudDate, "the date seen before");
  Click(kBox + "ButtonDownload");
  EXPECT_EQ(Question(), "Download file on date\nthe date seen before\nto overwrite exist save data?");
  Click(kCanvas + "ConfirmBox/Box/ButtonCancel");
  EXPECT_EQ(Bytes(second / "system.pkf"), before) << "cancel changes nothing";
  EXPECT_TRUE(Interactable(kBox + "ButtonDownload"));

  // A scale other than 1, so that the check after the restart can tell a reset from a value that
  // was never changed.
  engine::Time::timeScale = 0.25F;
  // Pending work of the old scene: a delayed call of the hub and a tween of the HUD.
  int oldSceneCalls = 0;
  // Both calls are due after half a second. Even at the quarter speed set above that would be two
  // seconds, so the four seconds played after the restart would show either of them if it had
  // outlived its scene.
  engine::Tweens::DelayedCall(&gm(), 0.5F, [&oldSceneCalls] { ++oldSceneCalls; });
  engine::Tweens::DelayedCall(&Obj(kCanvas + "Panel"), 0.5F, [&oldSceneCalls] { ++oldSceneCalls; });
  Click(kBox + "ButtonDownload");
  Confirm();
  Frames(3);
  ASSERT_NE(engine::SceneManager::active(), nullptr);
  EXPECT_EQ(engine::SceneManager::active()->name(), "_Main") << "restarted through \"_clear\"";
  EXPECT_EQ(engine::Time::timeScale, 1.0F) << "the restart gives the game its own time";
  EXPECT_EQ(Bytes(second / "system.pkf"), uploaded) << "the save file holds the cloud bytes";
  EXPECT_EQ(Bytes(second / "system.pkf.backup"), before) << "the replaced save is kept";
  EXPECT_EQ(Pref(CloudSave::kDeviceDate), listed) << "the listed date, not the stored one";
  EXPECT_EQ(Pref(CloudSave::kCloudDate), listed);
  ASSERT_NE(RecordOf(SaveManager::Ins), nullptr);
  EXPECT_EQ(RecordOf(SaveManager::Ins)->money, 4321) << "the restarted game plays the cloud record";
  EXPECT_TRUE(save().availableSaving);

  Seconds(4);
  EXPECT_EQ(oldSceneCalls, 0) << "nothing of the old scene runs after the restart";
  EXPECT_EQ(Words(kBox + "Sync"), listed) << "the new scene's sync line shows the download's date";
  OpenBox();
  ASSERT_TRUE(Shown(kCanvas + "CloudBox")) << "the session was resumed";
  EXPECT_FALSE(Interactable(kBox + "ButtonDownload"));
}

// The wrong password goes in through the settings, and the form is filled from them. The log is
// searched for it here because the teardown looks for the right one.
TEST_F(CloudSaveTest, WrongCredentialsKeepTheFormWithTheReasonAndCancelHidesTheOverlay) {
  Login wrong = TestLogin();
  wrong.password = "not-the-password";
  WriteConfig(dir, wrong);
  Play(100);
  OpenBox();
  Click(kForm + "ButtonSignIn");
  Wait();
  EXPECT_TRUE(Shown(kCanvas + "CloudSignIn"));
  EXPECT_EQ(Words(kForm + "Error"), "The user name or app password was refused.");
  EXPECT_TRUE(Interactable(kForm + "ButtonSignIn")) << "another try may follow";
  EXPECT_FALSE(Shown(kCanvas + "CloudBox"));
  // A refused sign-in must store no session, or a later start would have one to resume.
  EXPECT_FALSE(fs::exists(dir / "cloud-session.json"));
  Click(kForm + "ButtonCancel");
  EXPECT_FALSE(Shown(kCanvas + "CloudSignIn"));
  EXPECT_FALSE(Shown(kCanvas + "CloudLoading")) << "a cancelled sign-in gives the game back";
  EXPECT_EQ(Mentions(*log, "not-the-password"), 0);
}

TEST_F(CloudSaveTest, AServerStoppedBeforeTheUploadEndsItWithTheOverlayHidden) {
  Play(100);
  SignIn();
  // Stopped after the sign-in, so the failure falls on the upload. The device date must stay
  // empty, since a set one would mark this device as having transferred and take the download
  // away.
  server.Kill();
  Click(kBox + "ButtonUpload");
  Confirm();
  EXPECT_FALSE(Shown(kCanvas + "CloudLoading"));
  EXPECT_EQ(Alert(), "The cloud could not be reached.\nNothing has changed.");
  EXPECT_EQ(Pref(CloudSave::kDeviceDate), "");
  EXPECT_TRUE(Interactable(kBox + "ButtonUpload")) << "the player may try again";
  EXPECT_GE(Mentions(*log, "Cloud upload failed: "), 1);
}

TEST_F(CloudSaveTest, AServerStoppedMidDownloadLeavesTheSaveAndPauseSavingAsTheyWere) {
  // A cloud file larger than what passes before the server stops.
  PutBytes(CloudFile(), std::string(400000, 'p'));
  // The game is pointed at the relay's port, so its traffic passes through a place where it can be
  // held and cut at a chosen byte count.
  online_test::LoopbackRelay relay(server.port());
  WriteConfig(dir, TestLogin(relay.port()));
  Play(100);
  const std::string before = Bytes(dir / "system.pkf");
  SignIn();
  ASSERT_TRUE(Interactable(kBox + "ButtonDownload"));
  Click(kBox + "ButtonDownload");
  // Set after the sign-in, so that the sign-in isn't held up. The limit of 100000 bytes is a
  // quarter of the 400000-byte file, which puts the stop inside the file's content.
  relay.HoldAfter(online_test::LoopbackRelay::Direction::ToClient, 100000);
  // A second thread is needed because Confirm runs the game's frames on this one. It stops the
  // server before cutting the relay, so a new connection finds nobody to answer. If nothing is
  // held within 20 seconds it stops nothing, and the checks below then meet a different outcome.
  std::thread stopper([&] {
    if (relay.WaitHeld(std::chrono::seconds(20))) {
      server.Kill();
      relay.Cut();
    }
  });
  Confirm();
  // The thread uses the relay and the server by reference and must be joined before the test is
  // left; destroying a joinable std::thread ends the process. For that reason no ASSERT may stand
  // directly between its start and this line.
  stopper.join();
  Wait();
  EXPECT_FALSE(Shown(kCanvas + "CloudLoading"));
  EXPECT_EQ(Alert(), "The cloud could not be reached.\nNothing has changed.");
  EXPECT_EQ(Bytes(dir / "system.pkf"), before);
  EXPECT_FALSE(fs::exists(dir / "system.pkf.backup"));
  EXPECT_TRUE(save().availableSaving) << "play after a failed download is still saved";
  EXPECT_EQ(Pref(CloudSave::kDeviceDate), "");
  EXPECT_TRUE(Interactable(kBox + "ButtonDownload")) << "the download may be tried again";
}

TEST_F(CloudSaveTest, ACloudFileThatCannotBeFetchedLeavesPauseSavingOn) {
  // The list has an entry, but no "system.pkf": the fetch fails after the listing.
  PutBytes(server.root() / "dav" / "brewhollow" / "notes.txt", "hello");
  Play(100);
  SignIn();
  Click(kBox + "ButtonDownload");
  Confirm();
  EXPECT_TRUE(save().availableSaving);
  EXPECT_FALSE(Shown(kCanvas + "CloudLoading"));
  // A pause saves again.
  const auto written = fs::last_write_time(dir / "system.pkf");
  // Puts some time between the two writes, so that the new modification time differs from the
  // noted one.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  engine::SceneManager::SendApplicationPause(true);
  EXPECT_NE(fs::last_write_time(dir / "system.pkf"), written);
}

// Goes through contents that fail at different points. The last two are sealed with the game's own
// password, so they are refused for what is in them: one has no "system" entry, the other has text
// where money should be a number. The empty file shows that a listed file without bytes is refused
// as well.
TEST_F(CloudSaveTest, ADamagedOrForeignCloudFileIsRefusedAndTheLocalSaveStays) {
  const std::pair<std::string, std::string> files[] = {
      {"damaged", "BRWSAVE\x01 not a sealed save at all"},
      {"plain text", "{\"system\":{\"money\":5}}"},
      {"empty", ""},
      {"sealed with another password", engine::SaveCipher::Seal("{\"system\":{}}", "another password")},
      {"no record in it", engine::SaveCipher::Seal("{\"other\":1}", GameSaveSettings().encryptionPassword)},
      {"a record that does not fit",
       engine::SaveCipher::Seal("{\"system\":{\"money\":\"lots\"}}", GameSaveSettings().encryptionPassword)},
  };
  for (const auto& [what, bytes] : files) {
    SCOPED_TRACE(what);
    PutBytes(CloudFile(), bytes);
    // A date left from the round before would keep a sign-in from listing the cloud, so each round
    // starts without one.
    engine::PlayerPrefs::DeleteKey(CloudSave::kCloudDate);
    Play(100);
    const std::string before = Bytes(dir / "system.pkf");
    // The first round signs in through the form. Later rounds find the session stored by the first
    // and get the box straight away, so the form is used just when it shows.
    if (!Shown(kCanvas + "CloudBox")) OpenBox();
    if (Shown(kCanvas + "CloudSignIn")) {
      Click(kForm + "ButtonSignIn");
      Wait();
    }
    ASSERT_TRUE(Interactable(kBox + "ButtonDownload"));
    Click(kBox + "ButtonDownload");
    Confirm();
    EXPECT_EQ(Alert(), "The cloud file is not a save of this game.\nYour save data has not changed.")
        << LogText();
    EXPECT_EQ(Bytes(dir / "system.pkf"), before);
    EXPECT_FALSE(fs::exists(dir / "system.pkf.backup"));
    EXPECT_EQ(Pref(CloudSave::kDeviceDate), "") << "the dates are written only with a new file in place";
    EXPECT_TRUE(save().availableSaving);
    EXPECT_FALSE(Shown(kCanvas + "CloudLoading"));
    EXPECT_EQ(engine::SceneManager::active()->name(), "_Main");
    // Ends this round's game, so the next file meets a newly started one.
    engine::SceneManager::Shutdown();
  }
}

TEST_F(CloudSaveTest, ALaterStartResumesTheSessionAndTheBoxOpensAtOnce) {
  Play(100);
  SignIn();
  engine::SceneManager::Shutdown();
  fs::remove(dir / "config.json");  // the stored session is enough
  Play(100);
  // Gives the start time to resume the session without any click. The sign-in state is then read
  // from the services directly, before the box is opened.
  Frames(3);
  EXPECT_TRUE(Cloud().services()->authentication().IsSignedIn());
  EXPECT_EQ(Words(kBox + "ID/Text"), WebDavServer::kUser);
  EXPECT_EQ(Words(kBox + "Date"), "Data is not synced.");
  OpenBox();
  EXPECT_TRUE(Shown(kCanvas + "CloudBox"));
  EXPECT_FALSE(Shown(kCanvas + "CloudSignIn"));
  EXPECT_FALSE(Shown(kCanvas + "CloudLoading"));
}

// The counterpart of a sign-in with a stored date: here the cloud date is still empty, so the
// resumed session has to ask the server, and finds the file planted between the two starts.
TEST_F(CloudSaveTest, AResumedSessionThatKnowsNoDateListsTheCloudAgain) {
  Play(100);
  SignIn();  // the cloud is empty
  EXPECT_EQ(Pref(CloudSave::kCloudDate), "");
  engine::SceneManager::Shutdown();
  // Another device uploads meanwhile.
  PutBytes(CloudFile(), Bytes(dir / "system.pkf"));
  Play(100);
  Frames(3);
  const std::string date = Pref(CloudSave::kCloudDate);
  EXPECT_FALSE(date.empty()) << "the copy uploaded elsewhere is seen";
  EXPECT_EQ(Words(kBox + "Date"), "Last save data : " + date);
  OpenBox();
  EXPECT_TRUE(Interactable(kBox + "ButtonDownload"));
}

TEST_F(CloudSaveTest, AStartWithTheServerDownLeavesNoOverlay) {
  Play(100);
  SignIn();
  engine::SceneManager::Shutdown();
  // Killed between the two starts, so a stored session exists but nobody answers when it is
  // resumed. The overlay must go even so, or the game would stay covered.
  server.Kill();
  Play(100);
  Frames(3);
  EXPECT_FALSE(Shown(kCanvas + "CloudLoading"));
  EXPECT_FALSE(Cloud().services()->authentication().IsSignedIn());
  OpenBox();
  EXPECT_TRUE(Shown(kCanvas + "CloudSignIn")) << "the player may sign in again";
}

TEST_F(CloudSaveTest, WithoutALocalSaveFileTheUploadDoesNothing) {
  Play(100);
  SignIn();
  // Removed after the sign-in, so the upload finds no save to send. It must stop before its own
  // save step, which would otherwise create the file again, and it shows no message.
  fs::remove(dir / "system.pkf");
  Click(kBox + "ButtonUpload");
  Confirm();
  EXPECT_FALSE(fs::exists(dir / "system.pkf")) << "nothing is saved";
  EXPECT_FALSE(fs::exists(CloudFile())) << "nothing is sent";
  EXPECT_EQ(Alert(), "");
  EXPECT_FALSE(Shown(kCanvas + "CloudLoading"));
  EXPECT_TRUE(Interactable(kBox + "ButtonUpload"));
}

// The settings' cloud button changes with the language click itself, while the box's labels are
// checked after it is shown again. Its title and date line keep the English words from the start
// of this game.
TEST_F(CloudSaveTest, TheBoxLabelsFollowTheLanguageAtEachShowAndTheTitleKeepsItsWords) {
  Play(100);
  EXPECT_EQ(Words(kCanvas + "Setting/Box/Cloud/ButtonCloud/Label"), "Cloud Save");
  SignIn();
  Click(kBox + "ButtonClose");
  Click(kCanvas + "Setting/Box/Languages/FR");
  EXPECT_EQ(save().lang, "FR");
  EXPECT_EQ(Words(kCanvas + "Setting/Box/Cloud/ButtonCloud/Label"), "Sauvegarde dans le cloud")
      << "the settings' cloud button follows the language buttons";
  OpenBox();
  EXPECT_EQ(Words(kBox + "ButtonUpload/Label"), "Téléverser");
  EXPECT_EQ(Words(kBox + "ButtonDownload/Label"), "Télécharger");
  EXPECT_EQ(Words(kBox + "IDLabel"), "ID du joueur");
  EXPECT_EQ(Words(kBox + "Title"), "Cloud Save");
  EXPECT_EQ(Words(kBox + "Date"), "Data is not synced.");
}

TEST_F(CloudSaveTest, ASignInWithACloudDateAlreadyStoredListsNothing) {
  // The content needn't be a save, since the test never downloads it. The stored date alone is
  // enough to offer the download, and it must come through the sign-in unchanged.
  PutBytes(CloudFile(), "a file uploaded elsewhere");
  engine::PlayerPrefs::SetString(CloudSave::kCloudDate, "seen before");
  Play(100);
  SignIn();
  EXPECT_EQ(Pref(CloudSave::kCloudDate), "seen before");
  EXPECT_EQ(Words(kBox + "Date"), "Data is not synced.") << "the box's date line keeps its text";
  EXPECT_TRUE(Interactable(kBox + "ButtonDownload"));
}

TEST_F(CloudSaveTest, AResumedSessionShowsTheStoredDatesInTheLanguageOfTheStart) {
  Play(100);
  SignIn();
  engine::SceneManager::Shutdown();
  // Two different values show which preference feeds which line: the cloud date appears in the
  // date line behind its prefix, the device date stands alone in the sync line. They are set
  // between the games because the second start is what reads them.
  engine::PlayerPrefs::SetString(CloudSave::kCloudDate, "d1");
  engine::PlayerPrefs::SetString(CloudSave::kDeviceDate, "d2");
  engine::PlayerPrefs::SetString("Lang", "FR");
  Play(100);
  EXPECT_EQ(Words(kBox + "Title"), "Sauvegarde dans le cloud");
  EXPECT_EQ(Words(kBox + "Date"), "Dernière sauvegarde dans le cloud : d1");
  EXPECT_EQ(Words(kBox + "Sync"), "d2");
  OpenBox();
  EXPECT_TRUE(Interactable(kBox + "ButtonUpload"));
  EXPECT_FALSE(Interactable(kBox + "ButtonDownload")) << "this device has transferred";
}

}  // namespace
}  // namespace brew::testing
