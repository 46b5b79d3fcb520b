#pragma once
// Runner: steps the frame loop. Headless it uses a fixed clock so that runs repeat exactly.
#include <functional>

namespace engine {

class Runner {
 public:
  explicit Runner(int framesPerSecond = 60) : fps_(framesPerSecond) {}
  std::function<void()> onInput;   // between the clock and Start/Update
  std::function<void()> onRender;  // between BeginFrame and EndFrame
  void Frame();                    // one fixed step
  void Frame(float realSeconds);
  void RunFrames(int count);
  void RunSeconds(double seconds);  // whole frames covering the given real time
  [[nodiscard]] float step() const { return 1.0F / static_cast<float>(fps_); }

 private:
  int fps_;
};

}  // namespace engine
