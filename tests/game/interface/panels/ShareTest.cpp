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
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/prompts/PromptTexts.h"
#include "game/simulation/services/SoundManager.h"
#include "tests/game/scene/GameSceneFixture.h"
#include "tests/support/ScopedEnv.h"

namespace brew {
namespace {

using testing::GameSceneFixture;

// Runs the share button in a live game against a fake screen capture and a share sheet that
// records what it is asked. A test first starts a game with Play, then installs the fakes with
// Watch, and only then clicks, because the click uses whatever is installed at that moment. The
// checks read what the capture saw, the sheet's requests, the cache folder, the log and the notice
// box. The last test starts no game and asks GameManager for file names directly.
constexpr const char* kNotice = "Main/Canvas/ShareBox";

// A screen capture that notes whether the controls were on screen when it was taken.
class WatchingCapture final : public engine::ScreenCapture {
 public:
  explicit WatchingCapture(bool fails) : fails_(fails) {}
  // Looks the hub up through its global at the moment of the capture, so the flags record the
  // state the picture would show, not the state before or after the click. Each step down to the
  // panel and the notice accepts null, which counts as hidden.
  engine::RgbImage CaptureScreen() override {
    ++captures;
    const GameManager* hub = GameManager::Ins.get();
    const UIManager* ui = hub != nullptr ? hub->uiManager.get() : nullptr;
    const engine::GameObject* panel = ui != nullptr ? ui->panel.get() : nullptr;
    controlsShown = panel != nullptr && panel->activeSelf();
    const engine::GameObject* notice = ui != nullptr ? ui->shareBox.get() : nullptr;
    noticeShown = notice != nullptr && notice->activeSelf();
    // The flags are already set here, so a failing capture still reports what it saw. The empty
    // image is the failure signal.
    if (fails_) return {};
    engine::RgbImage image;
    image.width = 4;
    image.height = 2;
    // Three bytes for each pixel: 4 * 2 * 3 = 24, matching the width and height above.
    image.pixels.assign(4 * 2 * 3, 200);
    return image;
  }
  int captures = 0;
  // Both flags start true, so a test that expects false also fails when no capture was taken.
  bool controlsShown = true;
  bool noticeShown = true;

 private:
  bool fails_;
};

class ShareTest : public GameSceneFixture {
 protected:
  // Both installs are process-wide, so they are reset here or a later test would inherit this
  // one's fakes.
  void TearDown() override {
    engine::ScreenCapture::Install(nullptr);
    engine::ShareSheet::Install(nullptr);
    GameSceneFixture::TearDown();
  }
  // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
  // installed capture owns the object, so the pointer is good only while that capture stays
  // installed.
  WatchingCapture* Watch(bool fails) {
    auto capture = std::make_unique<WatchingCapture>(fails);
    WatchingCapture* w = capture.get();
    engine::ScreenCapture::Install(std::move(capture));
    engine::ShareSheet::Install(nullptr);
    return w;
  }
  static engine::RecordingShareSheet& sheet() {
    // The reference cast throws std::bad_cast if the current sheet is not the recording one, so a
    // wrong set-up fails at once.
    return dynamic_cast<engine::RecordingShareSheet&>(engine::ShareSheet::Current());
  }
  [[nodiscard]] std::string NoticeText() const {
    return Get<engine::Text>(std::string(kNotice) + "/Text").text;
  }
  void Play() {
    // A played record matters: in a new game the controls stay hidden until the start button is
    // clicked, and there would be no share button to use.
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
  // ASSERT rather than EXPECT, because the next line reads element 0.
  ASSERT_EQ(sheet().requests.size(), 1U);
  const std::filesystem::path file = sheet().requests[0].filePath;
  EXPECT_EQ(file.parent_path(), dir / "cache");
  // rfind with position 0 can match only at the start, so a result of 0 means the name begins with
  // the prefix.
  EXPECT_EQ(file.filename().string().rfind("witch", 0), 0U);
  EXPECT_EQ(file.extension(), ".png");
  std::ifstream in(file, std::ios::binary);
  char magic[4] = {};
  in.read(magic, 4);
  // A PNG file begins with a non-text byte followed by the letters PNG, so the comparison skips
  // the first of the four bytes.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG") << "the file is whole before the share sheet is asked";
  EXPECT_GE(log->IndexOf("filePath " + file.string()), 0);
  bool snapped = false;
  for (const auto& call : audio->Of(engine::AudioCall::Kind::PlaySfx))
    if (call.name == "snap") {
      snapped = true;
      EXPECT_FLOAT_EQ(call.volume, 1.0F);
    }
  // Without this flag the volume check would pass unnoticed if the sound had never been played.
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
  EXPECT_TRUE(Obj(kNotice).activeSelf());
  EXPECT_EQ(NoticeText(), ShareNotice(ShareNoticeKind::Failed, "EN"));
}

TEST_F(ShareTest, AFailedWriteGivesTheControlsBackAndSaysSo) {
  Play();
  // The capture works here, so the failure can come only from writing the file.
  Watch(false);
  // The cache folder cannot be made: a file holds its name.
  std::filesystem::remove_all(dir / "cache");
  std::ofstream(dir / "cache") << "in the way";
  save().lang = "FR";
  Click("Main/Canvas/Panel/Top/ButtonShare");
  EXPECT_TRUE(sheet().requests.empty());
  EXPECT_TRUE(Obj("Main/Canvas/Panel").activeSelf());
  EXPECT_TRUE(Obj(kNotice).activeSelf());
  EXPECT_EQ(NoticeText(), ShareNotice(ShareNoticeKind::Failed, "FR"));
}

TEST_F(ShareTest, TheNoticeSaysWhereThePictureWentAndIsGoneWithinTwoSeconds) {
  struct Case {
    engine::ShareWay way;
    ShareNoticeKind kind;
  };
  for (const char* lang : {"TH", "EN", "ES", "FR"})
    for (const Case& c : {Case{engine::ShareWay::Revealed, ShareNoticeKind::Revealed},
                          Case{engine::ShareWay::PathCopied, ShareNoticeKind::PathCopied},
                          Case{engine::ShareWay::None, ShareNoticeKind::Failed}}) {
      SCOPED_TRACE(::testing::Message() << lang << " " << static_cast<int>(c.way));
      Play();
      save().lang = lang;
      WatchingCapture* capture = Watch(false);
      // Set after Watch, which replaces the sheet and would drop an answer given earlier.
      sheet().answer = c.way;
      Click("Main/Canvas/Panel/Top/ButtonShare");
      EXPECT_FALSE(capture->noticeShown) << "the notice is not in the picture";
      EXPECT_TRUE(Obj("Main/Canvas/Panel").activeSelf());
      ASSERT_TRUE(Obj(kNotice).activeSelf());
      EXPECT_EQ(NoticeText(), ShareNotice(c.kind, lang));
      // It blocks nothing: neither its panel nor its text takes a press.
      EXPECT_FALSE(Get<engine::Image>(kNotice).raycastTarget);
      EXPECT_FALSE(Get<engine::Text>(std::string(kNotice) + "/Text").raycastTarget);
      Seconds(2);
      EXPECT_FALSE(Obj(kNotice).activeSelf());
      // Ends this round's game, so the next of the twelve rounds (four languages, three answers)
      // starts from a fresh one.
      engine::SceneManager::Shutdown();
    }
}

TEST_F(ShareTest, TheFileNameReadsTheSameInEveryLanguage) {
  const testing::ScopedEnv utc{"TZ", "UTC"};
  ::tzset();
  for (const char* lang : {"TH", "EN", "ES", "FR"}) {
    SCOPED_TRACE(lang);
    Play();
    save().lang = lang;
    // A fixed clock makes the name predictable: 1804507389 is 8 March 2027, 12:03:09 in UTC. The
    // month stays English whatever the game's language.
    gm().shareClock = [] { return std::time_t{1804507389}; };
    Watch(false);
    Click("Main/Canvas/Panel/Top/ButtonShare");
    ASSERT_EQ(sheet().requests.size(), 1U);
    EXPECT_EQ(std::filesystem::path(sheet().requests[0].filePath).filename(),
              "witch08-March-2027 120309.png");
    engine::SceneManager::Shutdown();
  }
  ::tzset();
}

TEST_F(ShareTest, TwoSharesInOneSecondWriteOneFile) {
  Play();
  gm().shareClock = [] { return std::time_t{1804507389}; };
  Watch(false);
  Click("Main/Canvas/Panel/Top/ButtonShare");
  Click("Main/Canvas/Panel/Top/ButtonShare");
  ASSERT_EQ(sheet().requests.size(), 2U);
  // The name goes down to the second only, so the second share writes over the first file while
  // the sheet is still asked twice.
  EXPECT_EQ(sheet().requests[0].filePath, sheet().requests[1].filePath);
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "cache"))
    files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1U);
}

TEST_F(ShareTest, TheFileIsNamedByTheLocalDateAndTime) {
  {
    // The inner block ends this object's life before the last tzset call, which makes the C
    // library read TZ again.
    const testing::ScopedEnv utc{"TZ", "UTC"};
    ::tzset();
    struct Case {
      std::time_t when;
      const char* name;
    };
    // Single digits are padded: 1799132889 is 5 January 2027, 07:08:09, and gives "05" and
    // "070809". Time 0 gives midnight as "000000", and 1798761599 is the last second of 2026.
    for (const Case& c :
         {Case{0, "witch01-January-1970 000000.png"}, Case{1804507389, "witch08-March-2027 120309.png"},
          Case{1798761599, "witch31-December-2026 235959.png"},
          // Every month by its English name.
          Case{1799132889, "witch05-January-2027 070809.png"},
          Case{1801811289, "witch05-February-2027 070809.png"},
          Case{1804230489, "witch05-March-2027 070809.png"},
          Case{1806908889, "witch05-April-2027 070809.png"}, Case{1809500889, "witch05-May-2027 070809.png"},
          Case{1812179289, "witch05-June-2027 070809.png"}, Case{1814771289, "witch05-July-2027 070809.png"},
          Case{1817449689, "witch05-August-2027 070809.png"},
          Case{1820128089, "witch05-September-2027 070809.png"},
          Case{1822720089, "witch05-October-2027 070809.png"},
          Case{1825398489, "witch05-November-2027 070809.png"},
          Case{1827990489, "witch05-December-2027 070809.png"}})
      EXPECT_EQ(GameManager::ScreenshotName(c.when), c.name) << c.when;
  }
  ::tzset();
}

}  // namespace
}  // namespace brew
