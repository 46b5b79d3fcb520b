#pragma once
// FramePacer: how long the frame loop waits after each present so that frames come at a steady
// rate (the display's), whether or not the present itself waited for the display. A present that
// blocked for a good part of a frame is taken as vsync doing the pacing: no wait then. Otherwise
// frames keep to a schedule of due times one period apart; after a stall of more than a frame the
// schedule starts over from now instead of hurrying through the missed frames.
//
//   const double wait = pacer.Wait(nowSeconds, presentSeconds, 60);
//   if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
namespace engine::sdl {

class FramePacer {
 public:
  // now: the clock (seconds) when the present returned; presentSeconds: how long it took; rate:
  // frames a second (0 or less: no pacing). Returns the seconds to wait before the next frame.
  double Wait(double now, double presentSeconds, double rate);

 private:
  double due_ = 0;  // when the frame being paced was due to start
  bool scheduled_ = false;
};

}  // namespace engine::sdl
