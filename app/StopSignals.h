#pragma once
// StopSignals: SIGINT, SIGTERM and SIGHUP end a run the way closing the window does. They are blocked
// from the start (threads made later inherit the mask), so none ends the process at once; the frame
// loop asks between frames whether one has come and then closes the game, which saves it.
#include <optional>
#include <string>

namespace brew::app {

class StopSignals {
 public:
  // Blocks the signals for the calling thread; make it before any other thread starts.
  StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
  ~StopSignals() = default;

  // True once one of the signals has come (taken without waiting); it stays true.
  bool Arrived();
  // The name of the signal that came ("SIGTERM"), empty while none has.
  [[nodiscard]] std::string Name() const;

 private:
  std::optional<int> signal_;
};

}  // namespace brew::app
