/*
 * The absolute value keeps a mirrored object's negative x scale from flipping the radius's sign.
 */
#include "engine/render/Light2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

float Light2D::worldRadius() const { return radius * std::fabs(transform()->lossyScale().x); }

}  // namespace engine
