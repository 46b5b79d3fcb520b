/*
 * Turns captured pixels into image file bytes, with one replaceable encoder for captures and a
 * separate one for JPEG. An empty capture slot falls back to EncodePng, while an empty JPEG slot
 * yields no bytes. Both slots are called by reference, so an encoder must not replace itself while
 * it runs.
 */
#include "engine/platform/ImageEncoder.h"

#include <png.h>

#include <cstring>
#include <limits>
#include <utility>

namespace engine {

namespace {
ImageEncoder& Encoder() {
  static ImageEncoder encoder;
  return encoder;
}
ImageEncoder& JpegEncoder() {
  static ImageEncoder encoder;
  return encoder;
}
}  // namespace

std::vector<std::uint8_t> EncodePng(const RgbImage& image) {
  if (!image.valid()) return {};
  // The row stride, width * 3, must fit png_int_32: 2147483647 / 3 allows widths up to 715827882.
  if (image.width > std::numeric_limits<png_int_32>::max() / 3) return {};
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  const png_int_32 stride = image.width * 3;
  png_alloc_size_t size = 0;
  // First the size, then the bytes.
  if (png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), stride, nullptr) == 0) {
    png_image_free(&png);
    return {};
  }
  std::vector<std::uint8_t> out(size);
  if (png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), stride, nullptr) == 0) {
    png_image_free(&png);
    return {};
  }
  // The second call sets size to the bytes really written, so the buffer is cut to that.
  out.resize(size);
  png_image_free(&png);
  return out;
}

std::vector<std::uint8_t> EncodeCapture(const RgbImage& image) {
  const ImageEncoder& encoder = Encoder();
  return encoder ? encoder(image) : EncodePng(image);
}

void SetImageEncoder(ImageEncoder encoder) { Encoder() = std::move(encoder); }

std::vector<std::uint8_t> EncodeJpeg(const RgbImage& image) {
  const ImageEncoder& encoder = JpegEncoder();
  if (!encoder || !image.valid()) return {};
  return encoder(image);
}

void SetJpegEncoder(ImageEncoder encoder) { JpegEncoder() = std::move(encoder); }

}  // namespace engine
