/*
 * Keeps the process-wide screen capture and supplies a single-colour one by default. Installing
 * another destroys the previous one, so a reference from Current() must not be kept across
 * Install.
 */
#include "engine/platform/ScreenCapture.h"

#include "engine/core/Screen.h"

namespace engine {

namespace {
std::unique_ptr<ScreenCapture>& Slot() {
  static std::unique_ptr<ScreenCapture> slot = std::make_unique<HeadlessScreenCapture>();
  return slot;
}
}  // namespace

ScreenCapture& ScreenCapture::Current() { return *Slot(); }

void ScreenCapture::Install(std::unique_ptr<ScreenCapture> capture) {
  Slot() = capture ? std::move(capture) : std::make_unique<HeadlessScreenCapture>();
}

RgbImage HeadlessScreenCapture::CaptureScreen() {
  RgbImage image;
  // Without a screen size the image stays 0 x 0, which valid() rejects.
  if (Screen::width <= 0 || Screen::height <= 0) return image;
  image.width = Screen::width;
  image.height = Screen::height;
  // Widened before multiplying, so the product is not computed in int.
  const std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  image.pixels.resize(count * 3);
  for (std::size_t i = 0; i < count; ++i) {
    image.pixels[i * 3] = kRed;
    image.pixels[i * 3 + 1] = kGreen;
    image.pixels[i * 3 + 2] = kBlue;
  }
  return image;
}

}  // namespace engine
