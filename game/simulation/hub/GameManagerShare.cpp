// The screenshot share: the controls hidden, the screen captured at the end of the frame, written as a
// PNG into the app's temporary cache folder and handed to the system's share sheet.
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

std::string GameManager::ScreenshotName(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char buf[64];
  const std::size_t n = std::strftime(buf, sizeof buf, "%d-%B-%Y %H%M%S", &local);
  return "witch" + std::string(buf, n) + ".png";
}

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
  const std::string path =
      (std::filesystem::path(engine::AppFolders::CacheFolder()) / ScreenshotName(std::time(nullptr)))
          .string();
  engine::Log::Info("filePath " + path);
  const std::vector<std::uint8_t> png = engine::EncodeCapture(picture);
  bool written = false;
  if (!png.empty()) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    written = static_cast<bool>(out);
  }
  if (!written)
    engine::Log::Error("the screenshot could not be captured or written: " + path);
  else if (!engine::ShareSheet::Current().Share(path, ""))
    engine::Log::Error("the share sheet did not open for " + path);
  // The controls come back in every case: a share that failed must not leave the player without them.
  if (UIManager* ui = uiManager.get()) ui->ShowPanel(true);
}

}  // namespace brew
