#include "engine/anim/AnimationClip.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

const std::string& AnimationClip::FrameAt(float time) const {
  static const std::string kNone;
  if (frames.empty()) return kNone;
  if (!std::isfinite(time) || time < 0) return frames.front();
  if (!loop && time >= length) return frames.back();
  if (!(length > 0)) return frames.front();
  // Within the first loop the remainder is the time itself.
  const double t = loop && time >= length ? FloatRemainder(time, length) : time;
  const std::size_t n = frames.size();
  const auto index = static_cast<std::size_t>(t / static_cast<double>(length) * static_cast<double>(n));
  return frames[index < n ? index : n - 1];
}

}  // namespace engine
