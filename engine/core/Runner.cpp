#include "engine/core/Runner.h"

#include <cmath>

#include "engine/core/SceneManager.h"

namespace engine {

void Runner::Frame() { Frame(step()); }

void Runner::Frame(float realSeconds) {
  SceneManager::BeginFrame(realSeconds, onInput);
  if (onRender) onRender();
  SceneManager::EndFrame();
}

void Runner::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void Runner::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::ceil(seconds * fps_ - 1e-6))); }

}  // namespace engine
