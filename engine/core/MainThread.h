#pragma once
// MainThread: continuations of asynchronous work, run on the frame loop's thread.
#include <functional>

namespace engine {

class MainThread {
 public:
  // Safe from any thread; runs at the start of the next frame.
  static void Post(std::function<void()> work);
  // Runs what was posted so far (called by the frame loop).
  static void Drain();
  static void Clear();
};

}  // namespace engine
