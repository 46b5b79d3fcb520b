#pragma once
// JPEG files of screen captures (libjpeg), as Picture.h writes PNG ones: the developer's screenshot
// key writes these.
#include <cstdint>
#include <vector>

#include "engine/platform/ScreenCapture.h"

namespace engine::sdl {

// Good enough that a capture's text and edges stay sharp, a tenth of the PNG's size for a busy scene.
inline constexpr int kJpegQuality = 90;

// The JPEG file bytes (baseline, 8-bit RGB as YCbCr) of the image at `quality` (1..100); empty when the
// image is invalid or larger than the format allows. A failure of the library comes back here: it never
// ends the process.
[[nodiscard]] std::vector<std::uint8_t> EncodeJpeg(const RgbImage& image, int quality = kJpegQuality);

}  // namespace engine::sdl
