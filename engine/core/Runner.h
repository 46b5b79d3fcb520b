#pragma once
// Runner: steps the frame loop. Headless it uses a fixed clock so that runs repeat exactly.
#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class Runner {
 public:
  static constexpr int kDefaultFramesPerSecond = 60;

  explicit Runner(int framesPerSecond = kDefaultFramesPerSecond) : fps_(framesPerSecond) {}
  std::function<void()> onInput;   // between the clock and Start/Update
  std::function<void()> onRender;  // between BeginFrame and EndFrame
  // Asked before each frame of RunFrames and RunSeconds; once it says true the runner is stopping
  // and runs no more of their frames (a run told to end by a signal).
  std::function<bool()> stopWhen;
  // One fixed step. It first waits in real time for the work announced to MainThread (up to each
  // one's deadline), so that a headless run sees a request's result on the frame after it was asked.
  void Frame();
  void Frame(float realSeconds);
  void RunFrames(std::int64_t count);
  // Whole frames covering the given real time. Throws std::out_of_range for a time that FramesFor
  // refuses, before any frame runs.
  void RunSeconds(double seconds);
  // True once stopWhen has said so.
  [[nodiscard]] bool Stopping();
  [[nodiscard]] float step() const { return 1.0F / static_cast<float>(fps_); }

  // The whole frames that cover `seconds` at `framesPerSecond`; nullopt when the time is negative,
  // not a number, infinite or more frames than 64 bits count.
  static std::optional<std::int64_t> FramesFor(double seconds, int framesPerSecond = kDefaultFramesPerSecond);

 private:
  int fps_;
  bool stopping_ = false;
};

}  // namespace engine
