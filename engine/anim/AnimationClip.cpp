#include "engine/anim/AnimationClip.h"

#include <cmath>
#include <cstdint>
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
  if (frames.empty()) {
    until = kForever;
    return FrameAt(time);
  }
  if (!std::isfinite(time) || time < 0) {
    until = -kForever;
    return frames.front();
  }
  if (!loop && time >= length) {
    until = kForever;  // the last frame from the end on
    return frames.back();
  }
  if (!(length > 0)) {
    until = kForever;  // the first frame at every time from 0 on
    return frames.front();
  }
  // The frame as FrameAt(time) finds it, with its remainder worked out once for both. The loop this
  // time falls in starts at `start`; the frame stays until the next of the clip's even steps within it.
  // The remainder is exact below 2^20 loops (see FloatRemainder); beyond, nothing is known ahead. The
  // margin, a millionth of the clip, is far wider than the rounding of the quotients the frame's index
  // divides, so that no time below `until` can round onto the next frame.
  const double dx = time;
  const double dy = length;
  double t = dx;
  double start = 0;
  bool known = true;
  if (loop && time >= length) {
    // The whole loops, floor(dx / dy), by truncation: the quotient is positive here, and below 2^20
    // it fits a whole number exactly.
    const double loops = dx / dy;
    if (loops < 0x1p20) {
      const auto q = static_cast<double>(static_cast<std::int64_t>(loops));
      const double r = dx - q * dy;
      t = r < 0 ? r + dy : r;
      start = dx - t;
    } else {
      t = std::fmod(dx, dy);
      known = false;
    }
  }
  // Counts through signed whole numbers, which convert to and from doubles in one step: the index is
  // at least 0 and at most the count of frames.
  const auto n = static_cast<std::int64_t>(frames.size());
  const auto count = static_cast<double>(n);
  auto index = static_cast<std::int64_t>(t / dy * count);
  if (index >= n) index = n - 1;
  until = known ? start + static_cast<double>(index + 1) * dy / count - dy * 1e-6 : -kForever;
  return frames[static_cast<std::size_t>(index)];
}

}  // namespace engine
