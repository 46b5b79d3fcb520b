/*
 * Holds the current quality level and one change listener in a single process-wide state. Setting
 * a level clamps it, stores it and then notifies the listener, but only on a real change.
 */
#include "engine/platform/QualitySettings.h"

#include <algorithm>

namespace engine {

namespace {
struct QualityState {
  int level = QualitySettings::kDefaultLevel;
  QualitySettings::ChangeCallback callback;
};
QualityState& State() {
  static QualityState state;
  return state;
}
}  // namespace

const std::vector<std::string>& QualitySettings::names() {
  static const std::vector<std::string> kNames{"Very Low", "Low", "Medium", "High"};
  return kNames;
}

int QualitySettings::GetQualityLevel() { return State().level; }

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
  // Level 7 becomes 3 and -1 becomes 0; at level 3, asking for 7 therefore notifies nobody.
  const int clamped = std::clamp(level, 0, kLevelCount - 1);
  if (clamped == State().level) return;
  // Stored before the call, so a callback reading GetQualityLevel sees the new level.
  State().level = clamped;
  if (State().callback) {
    const ChangeCallback callback = State().callback;  // the callback may replace itself
    callback(clamped, applyExpensiveChanges);
  }
}

void QualitySettings::SetChangeCallback(ChangeCallback callback) { State().callback = std::move(callback); }

void QualitySettings::Reset() { State() = QualityState{}; }

}  // namespace engine
