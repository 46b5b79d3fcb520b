#pragma once
// Picture: a plain RGBA picture in memory (8 bits a channel, rows top to bottom), with PNG files.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::sdl {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  Picture() = default;
  Picture(int w, int h)
      : width(w), height(h), rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {}
  [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
  [[nodiscard]] std::uint8_t* At(int x, int y) {
    return rgba.data() +
           (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  }
  [[nodiscard]] const std::uint8_t* At(int x, int y) const {
    return rgba.data() +
           (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  }
};

// Writes the picture as an 8-bit RGBA PNG. Returns an error message, empty on success.
std::string WritePng(const std::string& path, const Picture& image);
// Reads any PNG as RGBA. Throws std::runtime_error naming the file when it cannot.
Picture ReadPng(const std::string& path);

// How far two pictures of the same size differ.
struct PictureDifference {
  double meanChannelDifference = 0;  // mean |a - b| over every channel of every pixel, 0..255
  double differingFraction = 0;      // share of pixels where some channel differs by more than the threshold
};
// Throws std::invalid_argument when the sizes differ.
PictureDifference Compare(const Picture& a, const Picture& b, int channelThreshold = 24);

}  // namespace engine::sdl
