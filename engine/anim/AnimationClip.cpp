#include "engine/anim/AnimationClip.h"

#include <cmath>
#include <limits>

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

const std::string& AnimationClip::FrameAt(float time, double& until) const {
  constexpr double kForever = std::numeric_limits<double>::infinity();
  until = -kForever;
  const std::string& frame = FrameAt(time);
  if (frames.empty()) {
    until = kForever;
    return frame;
  }
  if (!std::isfinite(time) || time < 0) return frame;
  if (!loop && time >= length) {
    until = kForever;  // the last frame from the end on
    return frame;
  }
  if (!(length > 0)) {
    until = kForever;  // the first frame at every time from 0 on
    return frame;
  }
  // The loop this time falls in starts at `start`; the frame stays until the next of the clip's even
  // steps within it. The remainder is exact below 2^20 loops (see FloatRemainder); the margin, a
  // millionth of the clip, is far wider than the rounding of the quotients FrameAt divides, so that
  // no time below `until` can round onto the next frame.
  const double dy = length;
  double start = 0;
  if (loop && time >= length) {
    if (!(std::floor(static_cast<double>(time) / dy) < 0x1p20)) return frame;
    start = static_cast<double>(time) - FloatRemainder(time, length);
  }
  const std::size_t n = frames.size();
  const auto index = static_cast<std::size_t>(&frame - frames.data());
  until = start + static_cast<double>(index + 1) * dy / static_cast<double>(n) - dy * 1e-6;
  return frame;
}

}  // namespace engine
