#include "engine/sdl/Jpeg.h"

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <new>
#include <utility>
// After jpeglib.h: the error codes.
#include <jerror.h>

namespace engine::sdl {
namespace {

// libjpeg's way out of an error is a call that must not return: it jumps back to Compress.
struct ErrorExit {
  jpeg_error_mgr manager;  // first: libjpeg hands its address back as the whole
  std::jmp_buf back;
};

[[noreturn]] void JumpBack(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorExit*>(info->err)->back, 1);
}
void Silent(j_common_ptr) {}

// The file's bytes go straight into a vector that grows as they come.
struct VectorDestination {
  jpeg_destination_mgr manager;  // first, as above
  std::vector<std::uint8_t>* out;
};

constexpr std::size_t kFirstBuffer = std::size_t{64} << 10;

VectorDestination& DestinationOf(j_compress_ptr info) {
  return *reinterpret_cast<VectorDestination*>(info->dest);
}

// Grows the bytes to `size`; an allocation that fails becomes libjpeg's out-of-memory error.
void Grow(j_compress_ptr info, std::size_t size) {
  VectorDestination& d = DestinationOf(info);
  bool grown = true;
  try {
    d.out->resize(size);
  } catch (const std::bad_alloc&) {
    grown = false;
  }
  if (!grown) {
    info->err->msg_code = JERR_OUT_OF_MEMORY;
    info->err->error_exit(reinterpret_cast<j_common_ptr>(info));
  }
}

void StartBytes(j_compress_ptr info) {
  Grow(info, kFirstBuffer);
  VectorDestination& d = DestinationOf(info);
  d.manager.next_output_byte = d.out->data();
  d.manager.free_in_buffer = d.out->size();
}

boolean MoreBytes(j_compress_ptr info) {
  VectorDestination& d = DestinationOf(info);
  const std::size_t used = d.out->size();  // a full buffer: libjpeg asks for more only then
  Grow(info, used * 2);
  d.manager.next_output_byte = d.out->data() + used;
  d.manager.free_in_buffer = d.out->size() - used;
  return TRUE;
}

void EndBytes(j_compress_ptr info) {
  VectorDestination& d = DestinationOf(info);
  d.out->resize(d.out->size() - d.manager.free_in_buffer);
}

// One compression's state, outside the frame that jumps back so that nothing in that frame changes
// between the setjmp and the jump.
struct Job {
  jpeg_compress_struct info{};
  ErrorExit error{};
  VectorDestination destination{};
  std::vector<std::uint8_t> bytes;
};

bool Compress(Job& job, const RgbImage& image, int quality) {
  jpeg_compress_struct& info = job.info;
  info.err = jpeg_std_error(&job.error.manager);
  job.error.manager.error_exit = JumpBack;
  job.error.manager.output_message = Silent;
  if (setjmp(job.error.back) != 0) return false;
  jpeg_create_compress(&info);
  job.destination.manager.init_destination = StartBytes;
  job.destination.manager.empty_output_buffer = MoreBytes;
  job.destination.manager.term_destination = EndBytes;
  job.destination.out = &job.bytes;
  info.dest = &job.destination.manager;
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
  while (info.next_scanline < info.image_height) {
    // libjpeg only reads the row; its interface has no const.
    JSAMPROW row = const_cast<JSAMPROW>(image.pixels.data() + info.next_scanline * stride);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeJpeg(const RgbImage& image, int quality) {
  if (!image.valid()) return {};
  auto job = std::make_unique<Job>();
  const bool done = Compress(*job, image, quality);  // libjpeg holds the quality to 1..100
  jpeg_destroy_compress(&job->info);
  if (!done) return {};
  return std::move(job->bytes);
}

}  // namespace engine::sdl
