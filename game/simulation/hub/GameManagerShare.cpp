// The screenshot share: the controls hidden, the screen captured at the end of the frame, written as a
// PNG into the app's temporary cache folder and handed to the system's share sheet.
#include <array>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/ImageEncoder.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/ShareSheet.h"
#include "engine/storage/AppFolders.h"
#include "game/interface/panels/UIManager.h"
#include "game/simulation/hub/GameManager.h"

namespace brew {

namespace {

// Month names of the invariant culture: the file name reads the same whatever the player's language
// and whatever locale the process runs in.
constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

std::string TwoDigits(int v) {
  const char digits[] = {static_cast<char>('0' + (v / 10) % 10), static_cast<char>('0' + v % 10)};
  return {digits, 2};
}

}  // namespace

std::string GameManager::FormatShareDate(std::time_t when) {
  std::tm local{};
  if (localtime_r(&when, &local) == nullptr) local = std::tm{};
  const int month = local.tm_mon >= 0 && local.tm_mon < 12 ? local.tm_mon : 0;
  std::string year = std::to_string(local.tm_year + 1900);
  if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
  return TwoDigits(local.tm_mday) + "-" + kMonths[static_cast<std::size_t>(month)] + "-" + year + " " +
         TwoDigits(local.tm_hour) + TwoDigits(local.tm_min) + TwoDigits(local.tm_sec);
}

std::string GameManager::ScreenshotName(std::time_t when) { return "witch" + FormatShareDate(when) + ".png"; }

void GameManager::SnapShot() {
  // Straight to the audio manager: the shutter plays at full volume whatever its volume factor.
  engine::AudioManager::Instance().PlaySFX("snap", 1, 1, "SFX");
  TakeScreenshotAndShare();
}

void GameManager::TakeScreenshotAndShare() {
  engine::SceneManager::AtEndOfFrame(this, [this] { ShareScreen(); });
}

void GameManager::ShareScreen() {
  const engine::RgbImage picture = engine::ScreenCapture::Current().CaptureScreen();
  const std::time_t now = shareClock ? shareClock() : std::time(nullptr);
  const std::string path =
      (std::filesystem::path(engine::AppFolders::CacheFolder()) / ScreenshotName(now)).string();
  engine::Log::Info("filePath " + path);
  const std::vector<std::uint8_t> png = engine::EncodeCapture(picture);
  bool written = false;
  if (!png.empty()) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    written = static_cast<bool>(out);
  }
  engine::ShareResult shared;
  if (!written)
    engine::Log::Error("the screenshot could not be captured or written: " + path);
  else if (shared = engine::ShareSheet::Current().Share(path, ""); !shared)
    engine::Log::Error("the share sheet did not open for " + path);
  // The controls come back in every case: a share that failed must not leave the player without them.
  UIManager* ui = uiManager.get();
  if (ui == nullptr) return;
  ui->ShowPanel(true);
  switch (shared.way) {
    case engine::ShareWay::Revealed:
      ui->SharedNotice(ShareNoticeKind::Revealed);
      break;
    case engine::ShareWay::PathCopied:
      ui->SharedNotice(ShareNoticeKind::PathCopied);
      break;
    case engine::ShareWay::None:
      ui->SharedNotice(ShareNoticeKind::Failed);
      break;
  }
}

}  // namespace brew
