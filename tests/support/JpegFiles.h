#pragma once
// JPEG files read back with libjpeg, and how far a picture read back lies from the one written, for the
// tests of what the screenshot key writes. An executable that includes this links libjpeg.
#include <jpeglib.h>

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/platform/ScreenCapture.h"

namespace brew::testing {

namespace jpeg_detail {

struct ErrorExit {
  jpeg_error_mgr manager;  // first: libjpeg hands its address back as the whole
  std::jmp_buf back;
};

[[noreturn]] inline void JumpBack(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorExit*>(info->err)->back, 1);
}
inline void Silent(j_common_ptr) {}

// Kept outside the frame that jumps back, so that nothing in that frame changes across the jump.
struct Job {
  jpeg_decompress_struct info{};
  ErrorExit error{};
  engine::RgbImage image;
};

inline bool Decompress(Job& job, const std::vector<std::uint8_t>& bytes) {
  jpeg_decompress_struct& info = job.info;
  info.err = jpeg_std_error(&job.error.manager);
  job.error.manager.error_exit = JumpBack;
  job.error.manager.output_message = Silent;
  if (setjmp(job.error.back) != 0) return false;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));  // NOLINT(google-runtime-int)
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  if (info.output_components != 3) return false;
  job.image.width = static_cast<int>(info.output_width);
  job.image.height = static_cast<int>(info.output_height);
  job.image.pixels.resize(static_cast<std::size_t>(info.output_width) * info.output_height * 3);
  const std::size_t stride = static_cast<std::size_t>(info.output_width) * 3;
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = job.image.pixels.data() + info.output_scanline * stride;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace jpeg_detail

// The pictures of JPEG file bytes as RGB; an invalid image when they are not a JPEG file.
inline engine::RgbImage DecodeJpeg(const std::vector<std::uint8_t>& bytes) {
  auto job = std::make_unique<jpeg_detail::Job>();
  const bool done = jpeg_detail::Decompress(*job, bytes);
  jpeg_destroy_decompress(&job->info);
  return done ? std::move(job->image) : engine::RgbImage{};
}

// The file starts with the JPEG start-of-image marker and the marker of a segment after it.
inline bool StartsAsJpeg(const std::vector<std::uint8_t>& bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

struct RgbDifference {
  double mean = 0;  // mean |a - b| over every channel of every pixel, 0..255
  int largest = 0;  // the largest |a - b| of one channel
};

// Two pictures of the same size; throws std::invalid_argument when the sizes differ.
inline RgbDifference Difference(const engine::RgbImage& a, const engine::RgbImage& b) {
  if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size())
    throw std::invalid_argument("the pictures differ in size");
  RgbDifference d;
  double total = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    const int delta = std::abs(int{a.pixels[i]} - int{b.pixels[i]});
    total += delta;
    if (delta > d.largest) d.largest = delta;
  }
  if (!a.pixels.empty()) d.mean = total / static_cast<double>(a.pixels.size());
  return d;
}

}  // namespace brew::testing
