#include "engine/core/Runner.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/MainThread.h"
#include "engine/core/SceneManager.h"

namespace engine {

void Runner::Frame() {
  // The fixed clock does not race ahead of work in flight: its result lands on this frame.
  MainThread::WaitForPending();
  Frame(step());
}

void Runner::Frame(float realSeconds) {
  SceneManager::BeginFrame(realSeconds, onInput);
  if (onRender) onRender();
  SceneManager::EndFrame();
}

void Runner::RunFrames(std::int64_t count) {
  for (std::int64_t i = 0; i < count && !Stopping(); ++i) Frame();
}

bool Runner::Stopping() {
  if (!stopping_ && stopWhen) stopping_ = stopWhen();
  return stopping_;
}

void Runner::RunSeconds(double seconds) {
  const auto frames = FramesFor(seconds, fps_);
  if (!frames) throw std::out_of_range("cannot run " + std::to_string(seconds) + " seconds of frames");
  RunFrames(*frames);
}

std::optional<std::int64_t> Runner::FramesFor(double seconds, int framesPerSecond) {
  if (!std::isfinite(seconds) || seconds < 0 || framesPerSecond <= 0) return std::nullopt;
  const double frames = std::ceil(seconds * framesPerSecond - 1e-6);
  // 2^63 is exact as a double; every double below it converts to a 64-bit count.
  if (!(frames < 9223372036854775808.0)) return std::nullopt;
  return frames <= 0 ? 0 : static_cast<std::int64_t>(frames);
}

}  // namespace engine
