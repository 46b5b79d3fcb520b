/*
 * Moves RGBA pictures between memory and PNG files with libpng's simplified API, and measures how
 * far two pictures are apart. Writing reports failure through its returned text, while reading and
 * comparing throw. Both PNG paths rely on rgba being tightly packed, width * 4 bytes a row.
 */
#include "engine/sdl/Picture.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace engine::sdl {
namespace {

struct FileCloser {
  // unique_ptr calls this for non-null handles only, so a failed fopen never reaches fclose.
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::string WritePng(const std::string& path, const Picture& image) {
  if (image.empty()) return "cannot write an empty picture to " + path;
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return "cannot open " + path + " for writing";
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  const int ok = png_image_write_to_stdio(&png, file.get(), 0, image.rgba.data(), 0, nullptr);
  std::string error = ok != 0 ? "" : "cannot write " + path + ": " + png.message;
  png_image_free(&png);
  // stdio buffers the output, so a full disk may show only at this flush; an earlier libpng error
  // keeps precedence.
  if (std::fflush(file.get()) != 0 && error.empty()) error = "cannot write " + path;
  return error;
}

Picture ReadPng(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0)
    throw std::runtime_error("cannot read " + path + ": " + png.message);
  // Set after the begin call, which fills in the file's own format; the change makes libpng
  // convert while reading.
  png.format = PNG_FORMAT_RGBA;
  Picture image(static_cast<int>(png.width), static_cast<int>(png.height));
  if (png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr) == 0) {
    std::string message = png.message;
    png_image_free(&png);
    throw std::runtime_error("cannot read " + path + ": " + message);
  }
  return image;
}

PictureDifference Compare(const Picture& a, const Picture& b, int channelThreshold) {
  if (a.width != b.width || a.height != b.height)
    throw std::invalid_argument("pictures differ in size: " + std::to_string(a.width) + "x" +
                                std::to_string(a.height) + " and " + std::to_string(b.width) + "x" +
                                std::to_string(b.height));
  PictureDifference d;
  const std::size_t pixels = static_cast<std::size_t>(a.width) * static_cast<std::size_t>(a.height);
  // Two empty pictures count as equal, and the divisions below never see zero.
  if (pixels == 0) return d;
  double total = 0;
  std::size_t differing = 0;
  for (std::size_t p = 0; p < pixels; ++p) {
    bool differs = false;
    for (std::size_t c = 0; c < 4; ++c) {
      const int delta = std::abs(int{a.rgba[p * 4 + c]} - int{b.rgba[p * 4 + c]});
      total += delta;
      // Strictly greater: at threshold 24 a delta of 24 passes and 25 marks the pixel, once
      // however many channels exceed it.
      if (delta > channelThreshold) differs = true;
    }
    if (differs) ++differing;
  }
  // Two pixels with a single channel off by 40 give 40 / 8 = 5 here and 1 / 2 below.
  d.meanChannelDifference = total / static_cast<double>(pixels * 4);
  d.differingFraction = static_cast<double>(differing) / static_cast<double>(pixels);
  return d;
}

}  // namespace engine::sdl
