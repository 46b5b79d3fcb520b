// The small components the authors attach: the link button, the timed remover, the developer's
// screenshot key and the finger that follows the pointer, and the settings that switch the aids.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/ImageEncoder.h"
#include "engine/platform/OpenLink.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/utilities/AidSettings.h"
#include "game/interface/utilities/CursorShower.h"
#include "game/interface/utilities/OpenURL.h"
#include "game/interface/utilities/Remover.h"
#include "game/interface/utilities/ScreenshotSnaper.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace brew {
namespace {

namespace fs = std::filesystem;

// Runs the small components inside the whole headless game. The component tests call Play to store
// a record and load the scene, attach a component to an object of their own, feed it key or
// pointer input, and step frames or seconds before checking what changed. Link opening and JPEG
// encoding go through process-wide hooks, which the tests fill with recording lambdas and TearDown
// empties. The last two tests cover the switches: first the settings read from a config file and
// the environment, then the scene that acts on them.
class UtilitiesTest : public testing::GameSceneFixture {
 protected:
  void TearDown() override {
    engine::Time::timeScale = 1;
    // The hooks outlive a test, and the lambdas put into them refer to locals of the test body, so
    // both are emptied before another test can reach them.
    engine::SetLinkSpawner({});
    engine::SetJpegEncoder({});
    GameSceneFixture::TearDown();
  }
  // The record has to be on disk before StartGame, because the first frame loads it. The four
  // seconds let the intro pass.
  void Play() {
    WriteRecord(PlayedRecord());
    StartGame();
    Seconds(4);
  }
  // With the error code, a folder that does not exist gives an empty list instead of an exception.
  // The tests rely on this when they look before any capture has made the folder.
  [[nodiscard]] std::vector<fs::path> FilesIn(const fs::path& folder) const {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) out.push_back(e.path());
    return out;
  }
  // Binary mode keeps the bytes as they are on disk, and a file that cannot be opened gives an
  // empty vector.
  [[nodiscard]] static std::vector<std::uint8_t> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(UtilitiesTest, OpenURLOpensOnlyWebLinks) {
  std::vector<std::vector<std::string>> opened;
  // Records the command instead of starting a process; true reports that the start worked.
  engine::SetLinkSpawner([&opened](const std::vector<std::string>& argv) {
    opened.push_back(argv);
    return true;
  });
  Play();
  auto* link = scene().CreateGameObject("Link")->AddComponent<OpenURL>();
  // Differs from the other field, so the check at the end also shows which of the two is used
  // here.
  link->url_ios = "https://other.example/app";
  for (const char* url : {"https://brewhollow.example/news", "file:///etc/passwd", "xdg-open; rm -rf ~"}) {
    link->url_android = url;
    link->Open();
  }
  // Open is called three times, but the file URL and the shell text must not reach the spawner.
  ASSERT_EQ(opened.size(), 1U);
  EXPECT_EQ(opened[0], engine::LinkOpenerArgv("https://brewhollow.example/news"));
}

TEST_F(UtilitiesTest, ARemoverTakesItsObjectAwayInRealTimeUnlessDisabledFirst) {
  struct Case {
    const char* name;
    float timeScale;
    bool disableAtOneSecond;
    bool removed;
  };
  // The second case stops game time and still expects the removal, so the wait must count real
  // time. The third shows that disabling cancels the wait and that enabling again does not start a
  // new one.
  for (const Case& c : {Case{"enabled", 1, false, true}, Case{"enabled, game time stopped", 0, false, true},
                        Case{"disabled after 1 s and enabled again", 1, true, false}}) {
    SCOPED_TRACE(c.name);
    Play();
    engine::GameObject* o = scene().CreateGameObject("Puff");
    auto* remover = o->AddComponent<Remover>();
    engine::Time::timeScale = c.timeScale;
    Frames(1);  // its first frame
    Seconds(1);
    if (c.disableAtOneSecond) {
      remover->SetEnabled(false);
      // One frame passes with the component off before it is switched on again.
      Frames(1);
      remover->SetEnabled(true);
    }
    // The checks bracket the 2 s wait: 1 + 0.9 = 1.9 s is too early, and 0.2 s more makes 2.1 s.
    Seconds(0.9);
    EXPECT_NE(At("Puff"), nullptr) << "not before 2 s";
    Seconds(0.2);
    EXPECT_EQ(At("Puff") == nullptr, c.removed);
    // A wait begun anew at 1 s would end near 3 s, so five more seconds would reveal it.
    Seconds(5);
    EXPECT_EQ(At("Puff") == nullptr, c.removed);
    engine::Time::timeScale = 1;
    engine::SceneManager::Shutdown();
  }
}

TEST_F(UtilitiesTest, TheScreenshotKeyTakesOneCaptureForOnePress) {
  // The file name holds local time, so the zone is fixed; tzset then makes the C library read TZ
  // again.
  const testing::ScopedEnv utc{"TZ", "UTC"};
  ::tzset();
  const testing::ScopedEnv onlyOurs{"BREWHOLLOW_SCREENSHOT_SNAPER", "off"};  // the scene's takes none
  Play();
  // The test does not create this folder, so a file found in it later shows that the component
  // does.
  const fs::path folder = dir / "shots";
  auto* snaper = scene().CreateGameObject("Snaper")->AddComponent<ScreenshotSnaper>();
  snaper->path = folder.string();
  snaper->key = "space";
  Frames(1);
  engine::Input::KeyDown("s");  // another key
  Frames(3);
  EXPECT_TRUE(FilesIn(folder).empty());
  // The front-end's encoder, standing in for the module's: the capture it is given, the bytes it makes.
  std::vector<engine::RgbImage> encoded;
  const std::vector<std::uint8_t> jpeg{0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3, 0xFF, 0xD9};
  // Keeps a copy of each image, so that both the number of captures and their size can be checked.
  engine::SetJpegEncoder([&](const engine::RgbImage& image) {
    encoded.push_back(image);
    return jpeg;
  });
  engine::Input::KeyDown("space");  // held from here: the front-end reports the press once
  Frames(30);
  const std::vector<fs::path> files = FilesIn(folder);
  ASSERT_EQ(files.size(), 1U);
  // rfind with start 0 can match only at the beginning, so a result of 0 means "starts with".
  EXPECT_EQ(files[0].filename().string().rfind("Screenshot-", 0), 0U);
  EXPECT_EQ(files[0].extension(), ".jpg");
  EXPECT_EQ(Bytes(files[0]), jpeg) << "the file holds the encoder's bytes";
  ASSERT_EQ(encoded.size(), 1U);
  EXPECT_EQ(encoded[0].width, engine::Screen::width) << "the screen at its own resolution";
  EXPECT_EQ(encoded[0].height, engine::Screen::height);
  EXPECT_GE(log->IndexOf("-- Snap the screenshot!!! --"), 0);
  EXPECT_FALSE(log->Contains("could not be written"));
  // 1804507389 s is 20885 whole days and 43389 s, and 43389 s is 12 h 3 min 9 s, hence 120309.
  EXPECT_EQ(snaper->FileFor(1804507389), folder.string() + "/Screenshot-08-March-2027 120309.jpg");
  ::tzset();
}

// A capture that is not encoded or cannot be written says so and leaves no file, not even an empty one.
TEST_F(UtilitiesTest, AScreenshotThatCannotBeMadeSaysSoAndLeavesNoFile) {
  struct Case {
    const char* name;
    bool encoder;        // a JPEG encoder is installed
    bool encodes;        // and it gives bytes
    bool folderIsAFile;  // the folder's path is taken by a file
  };
  const testing::ScopedEnv onlyOurs{"BREWHOLLOW_SCREENSHOT_SNAPER", "off"};  // the scene's takes none
  Play();
  for (const Case& c :
       {Case{"no JPEG encoder", false, false, false}, Case{"the encoder fails", true, false, false},
        Case{"the folder cannot be made", true, true, true}}) {
    SCOPED_TRACE(c.name);
    // Each case has a folder of its own, so nothing left by one can hide a fault in the next.
    const fs::path folder = dir / c.name;
    // A plain file at the folder's path makes creating the folder fail although the encoder works.
    if (c.folderIsAFile) std::ofstream(folder) << "taken";
    engine::SetJpegEncoder({});
    if (c.encoder)
      engine::SetJpegEncoder([&c](const engine::RgbImage&) {
        // An empty vector is how the encoder reports failure.
        return c.encodes ? std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0xD9} : std::vector<std::uint8_t>{};
      });
    // The messages checked below must come from this case, not the one before.
    log->lines.clear();
    auto* snaper = scene().CreateGameObject("Snaper")->AddComponent<ScreenshotSnaper>();
    snaper->path = folder.string();
    Frames(1);
    engine::Input::KeyDown("space");
    Frames(2);
    if (c.folderIsAFile)
      EXPECT_TRUE(fs::is_regular_file(folder));
    else
      EXPECT_TRUE(FilesIn(folder).empty());
    // Compared only up to "Screenshot-", since the rest of the name depends on the current time.
    EXPECT_TRUE(log->Contains("the screenshot could not be written: " + folder.string() + "/Screenshot-"));
    EXPECT_GE(log->IndexOf("-- Snap the screenshot!!! --"), 0);
    // Otherwise this component would still be there to answer the next case's key press.
    scene().Destroy(snaper->gameObject());
    Frames(1);
  }
}

TEST_F(UtilitiesTest, TheFingerShowsThePressFromTheFrameOfThePressToTheFrameOfTheRelease) {
  Play();
  auto* r = engine::CreateUiObject(scene(), "Finger", Obj("Intro").transform());
  auto* image = r->gameObject()->AddComponent<engine::Image>();
  image->sprite = "finger";
  // The picture lies right under the pointer, so it must not count as a hit itself.
  image->raycastTarget = false;
  auto* shower = r->gameObject()->AddComponent<CursorShower>();
  shower->finger = "finger";
  shower->press = "icon_hand";
  shower->image = image;
  Frames(1);
  const engine::Vector2 at{200, 300};
  engine::Input::PointerDown(at);
  Frames(1);
  EXPECT_EQ(image->sprite, "icon_hand");
  EXPECT_FLOAT_EQ(r->position().x, at.x);
  EXPECT_FLOAT_EQ(r->position().y, at.y);
  EXPECT_FLOAT_EQ(r->position().z, 0);
  // Moved without a release: the picture follows and keeps the pressed sprite.
  engine::Input::PointerMove({260, 340});
  Frames(20);
  EXPECT_EQ(image->sprite, "icon_hand") << "held";
  EXPECT_FLOAT_EQ(r->position().x, 260);
  engine::Input::PointerUp({260, 340});
  Frames(1);
  EXPECT_EQ(image->sprite, "finger");
  Frames(5);
  EXPECT_EQ(image->sprite, "finger");
}

TEST_F(UtilitiesTest, TheAidsFollowTheirSettings) {
  struct Case {
    const char* name;
    const char* config;  // config.json, or none
    std::optional<std::string> snaperEnv;
    bool debugBuild;
    bool snaper;
    std::string key;
    std::string folder;  // relative to the data folder unless absolute
    bool cursor;
  };
  // The cases fix the precedence: the environment variable beats config.json, which beats the
  // build type. A value that is neither "on" nor "off" counts as not given, so "yes" in a release
  // build leaves the key off.
  for (const Case& c :
       {Case{"release build", nullptr, std::nullopt, false, false, "space", "screenshots", false},
        Case{"debug build", nullptr, std::nullopt, true, true, "space", "screenshots", false},
        Case{"turned on in release", R"({"screenshotSnaper": "on", "screenshotKey": "f12",
             "screenshotFolder": "/tmp/shots/", "cursorShower": "on"})",
             std::nullopt, false, true, "f12", "/tmp/shots", true},
        Case{"turned off in debug", R"({"screenshotSnaper": "off"})", std::nullopt, true, false, "space",
             "screenshots", false},
        Case{"the variable wins", R"({"screenshotSnaper": "off"})", "on", false, true, "space", "screenshots",
             false},
        Case{"neither on nor off", R"({"screenshotSnaper": "yes", "cursorShower": 1})", std::nullopt, false,
             false, "space", "screenshots", false}}) {
    SCOPED_TRACE(c.name);
    // Clears the file of the case before; removing a missing file is no error.
    fs::remove(dir / "config.json");
    if (c.config != nullptr) std::ofstream(dir / "config.json") << c.config;
    const testing::ScopedEnv env{"BREWHOLLOW_SCREENSHOT_SNAPER", c.snaperEnv};
    const AidSettings s = ReadAidSettings(dir.string(), c.debugBuild);
    EXPECT_EQ(s.snaper, c.snaper);
    EXPECT_EQ(s.snaperKey, c.key);
    // Paths with and without a trailing slash compare unequal, so "/tmp/shots/" must come back as
    // "/tmp/shots".
    EXPECT_EQ(fs::path(s.snaperFolder),
              fs::path(c.folder).is_absolute() ? fs::path(c.folder) : dir / c.folder);
    EXPECT_EQ(s.cursor, c.cursor);
  }
}

TEST_F(UtilitiesTest, TheSceneAttachesTheAidsTheSettingsTurnOn) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    // Setting the variables both ways keeps the result independent of the build type.
    const testing::ScopedEnv snaper{"BREWHOLLOW_SCREENSHOT_SNAPER", on ? "on" : "off"};
    const testing::ScopedEnv cursor{"BREWHOLLOW_CURSOR_SHOWER", on ? "on" : "off"};
    Play();
    EXPECT_EQ(gm().GetComponent<ScreenshotSnaper>() != nullptr, on);
    EXPECT_EQ(Obj("Pointer").activeSelf(), on);
    // The component is on its object in both passes; only the active state of "Pointer" differs.
    EXPECT_NE(Obj("Pointer/Cursor").GetComponent<CursorShower>(), nullptr);
    engine::SceneManager::Shutdown();
  }
}

}  // namespace
}  // namespace brew
