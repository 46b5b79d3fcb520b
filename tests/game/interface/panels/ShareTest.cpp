// The screenshot share from the HUD's share button: the controls hidden while the screen is captured,
// the picture written into the cache folder under its dated name and handed to the share sheet, the
// controls back in every case.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/ScreenCapture.h"
#include "engine/platform/ShareSheet.h"
#include "game/interface/panels/UIManager.h"
#include "game/simulation/services/SoundManager.h"
#include "tests/game/scene/GameSceneFixture.h"
#include "tests/support/ScopedEnv.h"

namespace brew {
namespace {

using testing::GameSceneFixture;

// A screen capture that notes whether the controls were on screen when it was taken.
class WatchingCapture final : public engine::ScreenCapture {
 public:
  explicit WatchingCapture(bool fails) : fails_(fails) {}
  engine::RgbImage CaptureScreen() override {
    ++captures;
    const GameManager* hub = GameManager::Ins.get();
    const UIManager* ui = hub != nullptr ? hub->uiManager.get() : nullptr;
    const engine::GameObject* panel = ui != nullptr ? ui->panel.get() : nullptr;
    controlsShown = panel != nullptr && panel->activeSelf();
    if (fails_) return {};
    engine::RgbImage image;
    image.width = 4;
    image.height = 2;
    image.pixels.assign(4 * 2 * 3, 200);
    return image;
  }
  int captures = 0;
  bool controlsShown = true;

 private:
  bool fails_;
};

class ShareTest : public GameSceneFixture {
 protected:
  void TearDown() override {
    engine::ScreenCapture::Install(nullptr);
    engine::ShareSheet::Install(nullptr);
    GameSceneFixture::TearDown();
  }
  WatchingCapture* Watch(bool fails) {
    auto capture = std::make_unique<WatchingCapture>(fails);
    WatchingCapture* w = capture.get();
    engine::ScreenCapture::Install(std::move(capture));
    engine::ShareSheet::Install(nullptr);
    return w;
  }
  static engine::RecordingShareSheet& sheet() {
    return dynamic_cast<engine::RecordingShareSheet&>(engine::ShareSheet::Current());
  }
  void Play() {
    WriteRecord(PlayedRecord());
    StartGame();
    Seconds(4);
  }
};

TEST_F(ShareTest, TheShareButtonCapturesWithoutTheControlsAndHandsTheFileToTheShareSheet) {
  Play();
  Deref(SoundManager::Ins).audios.Set("snap", 0.25F);  // the shutter ignores the per-name factor
  WatchingCapture* capture = Watch(false);
  Click("Main/Canvas/Panel/Top/ButtonShare");
  EXPECT_EQ(capture->captures, 1);
  EXPECT_FALSE(capture->controlsShown);
  EXPECT_TRUE(Obj("Main/Canvas/Panel").activeSelf());
  ASSERT_EQ(sheet().requests.size(), 1U);
  const std::filesystem::path file = sheet().requests[0].filePath;
  EXPECT_EQ(file.parent_path(), dir / "cache");
  EXPECT_EQ(file.filename().string().rfind("witch", 0), 0U);
  EXPECT_EQ(file.extension(), ".png");
  std::ifstream in(file, std::ios::binary);
  char magic[4] = {};
  in.read(magic, 4);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG") << "the file is whole before the share sheet is asked";
  EXPECT_GE(log->IndexOf("filePath " + file.string()), 0);
  bool snapped = false;
  for (const auto& call : audio->Of(engine::AudioCall::Kind::PlaySfx))
    if (call.name == "snap") {
      snapped = true;
      EXPECT_FLOAT_EQ(call.volume, 1.0F);
    }
  EXPECT_TRUE(snapped);
}

TEST_F(ShareTest, AFailedCaptureSharesNothingAndGivesTheControlsBack) {
  Play();
  WatchingCapture* capture = Watch(true);
  Click("Main/Canvas/Panel/Top/ButtonShare");
  EXPECT_EQ(capture->captures, 1);
  EXPECT_TRUE(sheet().requests.empty());
  EXPECT_TRUE(Obj("Main/Canvas/Panel").activeSelf());
  EXPECT_TRUE(std::any_of(log->lines.begin(), log->lines.end(), [](const std::string& line) {
    return line.find("the screenshot could not be captured or written") != std::string::npos;
  }));
}

TEST_F(ShareTest, TheFileIsNamedByTheLocalDateAndTime) {
  {
    const testing::ScopedEnv utc{"TZ", "UTC"};
    ::tzset();
    struct Case {
      std::time_t when;
      const char* name;
    };
    for (const Case& c :
         {Case{0, "witch01-January-1970 000000.png"}, Case{1804507389, "witch08-March-2027 120309.png"},
          Case{1798761599, "witch31-December-2026 235959.png"}})
      EXPECT_EQ(GameManager::ScreenshotName(c.when), c.name) << c.when;
  }
  ::tzset();
}

}  // namespace
}  // namespace brew
