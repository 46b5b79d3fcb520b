#include "engine/sdl/FramePacer.h"

namespace engine::sdl {

double FramePacer::Wait(double now, double presentSeconds, double rate) {
  if (!(rate > 0)) {
    scheduled_ = false;
    return 0;
  }
  const double period = 1.0 / rate;
  if (presentSeconds >= period / 4) {
    // Vsync held: the display set the pace.
    scheduled_ = false;
    return 0;
  }
  if (!scheduled_ || now - due_ > period) {
    // The first frame, or one that ended more than a period after it was due: the next one is due now.
    due_ = now;
    scheduled_ = true;
    return 0;
  }
  due_ += period;
  return due_ > now ? due_ - now : 0;
}

}  // namespace engine::sdl
