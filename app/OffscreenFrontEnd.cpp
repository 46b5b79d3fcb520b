/*
 * Supplies the screen capture and JPEG encoder of a headless run without loading anything up
 * front. Requests go through frontEnd(), which loads the module once; drawing also goes through
 * pictures(), which makes the single view on first use.
 */
#include "app/OffscreenFrontEnd.h"

#include "engine/core/SceneManager.h"
#include "engine/platform/ImageEncoder.h"
#include "game/state/ContentLoader.h"

namespace brew::app {
namespace {

// The platform's capture: the front-end's picture of the scene as it stands.
class FrontEndCapture final : public engine::ScreenCapture {
 public:
  explicit FrontEndCapture(OffscreenFrontEnd& frontEnd) : frontEnd_(frontEnd) {}
  [[nodiscard]] engine::RgbImage CaptureScreen() override { return frontEnd_.Render(); }

 private:
  OffscreenFrontEnd& frontEnd_;
};

}  // namespace

OffscreenFrontEnd::OffscreenFrontEnd() {
  engine::ScreenCapture::Install(std::make_unique<FrontEndCapture>(*this));
  engine::SetJpegEncoder([this](const engine::RgbImage& image) { return EncodeJpeg(image); });
}

OffscreenFrontEnd::~OffscreenFrontEnd() {
  // The encoder and the capture both refer to this object, so they are taken out first; the view
  // then goes while the module that made it is still loaded.
  engine::SetJpegEncoder({});
  engine::ScreenCapture::Install(nullptr);
  pictures_.reset();
}

const FrontEnd& OffscreenFrontEnd::frontEnd() {
  // If loading throws, module_ stays empty and the next call tries again.
  if (!module_) module_.emplace();
  return module_->frontEnd();
}

OffscreenPictures& OffscreenFrontEnd::pictures() {
  if (!pictures_) pictures_ = frontEnd().MakePictures(ContentFolder());
  return *pictures_;
}

std::vector<std::uint8_t> OffscreenFrontEnd::EncodeJpeg(const engine::RgbImage& image) {
  return frontEnd().EncodeJpeg(image);
}

engine::RgbImage OffscreenFrontEnd::Render() { return pictures().Render(engine::SceneManager::active()); }

std::string OffscreenFrontEnd::Shot(const std::string& file) {
  return pictures().Shot(engine::SceneManager::active(), file);
}

}  // namespace brew::app
