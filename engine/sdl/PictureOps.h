#pragma once
// Picture operations the painter makes sprite art with: mip chains and resizing from them, alpha-over
// and trimming clear borders. All on straight-alpha RGBA pictures.
#include <vector>

#include "engine/sdl/Picture.h"

namespace engine::sdl {

// Box-filtered half-size copies down to a few pixels (premultiplied while averaging).
std::vector<Picture> MipChain(Picture base);
// Bilinear resize from the nearest mip at least as large as the target.
Picture ResizeFromMips(const std::vector<Picture>& mips, int width, int height);
// Alpha-over of src onto dst at (x, y) (straight alpha both).
void BlendOver(Picture& dst, const Picture& src, int x, int y);
// The smallest box holding every pixel with some alpha; the picture itself when it is all clear.
Picture TrimTransparent(const Picture& image);

}  // namespace engine::sdl
