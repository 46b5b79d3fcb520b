#pragma once
// Image encoding for captures: PNG by default (libpng); a front-end may install its own encoder. JPEG
// comes only from an encoder the front-end installs, as the program itself links no JPEG library.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/platform/ScreenCapture.h"

namespace engine {

// The PNG file bytes of the image; empty when the image is invalid or encoding fails.
[[nodiscard]] std::vector<std::uint8_t> EncodePng(const RgbImage& image);

using ImageEncoder = std::function<std::vector<std::uint8_t>(const RgbImage&)>;
// The encoder in use (EncodePng unless another is installed).
[[nodiscard]] std::vector<std::uint8_t> EncodeCapture(const RgbImage& image);
// An empty encoder restores EncodePng.
void SetImageEncoder(ImageEncoder encoder);

// The JPEG file bytes of the image, by the installed JPEG encoder; empty when none is installed, the
// image is invalid or encoding fails.
[[nodiscard]] std::vector<std::uint8_t> EncodeJpeg(const RgbImage& image);
// An empty encoder leaves none.
void SetJpegEncoder(ImageEncoder encoder);

}  // namespace engine
