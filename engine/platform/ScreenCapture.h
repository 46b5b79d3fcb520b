#pragma once
// ScreenCapture: the pixels of the last drawn frame. The desktop front-end installs its own;
// headless, the default gives a flat test picture of the screen's size.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// 24-bit RGB, rows from the top, width x height x 3 bytes.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  [[nodiscard]] bool valid() const {
    return width > 0 && height > 0 &&
           pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
  }
};

class ScreenCapture {
 public:
  ScreenCapture() = default;
  ScreenCapture(const ScreenCapture&) = delete;
  ScreenCapture& operator=(const ScreenCapture&) = delete;
  virtual ~ScreenCapture() = default;

  // The whole screen (Screen::width x Screen::height) as last drawn; an invalid image on failure.
  [[nodiscard]] virtual RgbImage CaptureScreen() = 0;

  static ScreenCapture& Current();
  // nullptr puts back the headless one.
  static void Install(std::unique_ptr<ScreenCapture> capture);
};

// A flat picture of the screen's size in one colour.
class HeadlessScreenCapture final : public ScreenCapture {
 public:
  static constexpr std::uint8_t kRed = 48, kGreen = 77, kBlue = 120;
  [[nodiscard]] RgbImage CaptureScreen() override;
};

}  // namespace engine
