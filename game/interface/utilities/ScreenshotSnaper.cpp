/*
 * On the frame its key goes down, takes the screen, encodes it and writes the bytes to a file
 * named from the current time.
 */
#include "game/interface/utilities/ScreenshotSnaper.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/ImageEncoder.h"
#include "engine/platform/ScreenCapture.h"
#include "game/simulation/hub/GameManager.h"

namespace brew {

std::string ScreenshotSnaper::FileFor(std::time_t when) const {
  return path + "/Screenshot-" + GameManager::FormatShareDate(when) + ".jpg";
}

void ScreenshotSnaper::Update() {
  if (!engine::Input::GetKeyDown(key)) return;
  const std::string file = FileFor(std::time(nullptr));
  // Taking an error code keeps a failure to make the folder from throwing; the stream then cannot
  // open and the warning below reports it.
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  const std::vector<std::uint8_t> bytes =
      engine::EncodeJpeg(engine::ScreenCapture::Current().CaptureScreen());
  // A capture that could not be encoded leaves no file behind, not even an empty one.
  bool written = false;
  if (!bytes.empty()) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing before the test flushes the buffer, so a write that fails only at the flush counts
    // as failed too.
    out.close();
    written = static_cast<bool>(out);
  }
  if (!written) engine::Log::Warning("the screenshot could not be written: " + file);
  engine::Log::Info("-- Snap the screenshot!!! --");
}

}  // namespace brew
