#pragma once
// Shapes: anti-aliased rasterising of the simple sprite shapes into a picture of the drawn size.
#include "engine/sdl/Picture.h"
#include "engine/sdl/SpriteBook.h"

namespace engine::sdl {

// A width x height picture of the shape filling the box (a circle is centred in it); straight alpha.
Picture RasterizeShape(const ShapeDef& shape, int width, int height);
// A sprite's shapes at width x height: its shape, then its layers painted over it in order.
Picture RasterizeShapes(const SpriteDef& sprite, int width, int height);
// A soft round glow: white, alpha falling from the centre to the edge (for lights).
Picture RasterizeGlow(int size);
// The magenta and black checker drawn for a sprite name that has no art, `cells` across and down.
Picture PlaceholderChecker(int width = 16, int height = 16, int cells = 4);

}  // namespace engine::sdl
