/*
 * Adapts the window's frame, an offscreen view and SDL's clipboard to the platform interfaces;
 * both captures pass their picture through ToRgb.
 */
#include "engine/sdl/Capture.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/sdl/App.h"
#include "engine/sdl/OffscreenView.h"

namespace engine::sdl {

RgbImage ToRgb(const Picture& picture) {
  RgbImage image;
  if (picture.empty()) return image;
  image.width = picture.width;
  image.height = picture.height;
  const std::size_t count =
      static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
  image.pixels.resize(count * 3);
  // Drops the alpha byte: pixel 2 is read from rgba[8] to rgba[10] and written to pixels[6] to
  // pixels[8].
  for (std::size_t i = 0; i < count; ++i)
    for (std::size_t c = 0; c < 3; ++c) image.pixels[i * 3 + c] = picture.rgba[i * 4 + c];
  return image;
}

RgbImage WindowScreenCapture::CaptureScreen() { return ToRgb(app_.CaptureFrame()); }

RgbImage OffscreenScreenCapture::CaptureScreen() { return ToRgb(view_.Render(SceneManager::active())); }

void SdlClipboard::SetText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0)
    Log::Warning(std::string("cannot set the clipboard: ") + SDL_GetError());
}

std::string SdlClipboard::GetText() const {
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return {};
  std::string out = text;
  // SDL hands over a buffer that the caller must free, so the text is copied out first.
  SDL_free(text);
  return out;
}

}  // namespace engine::sdl
