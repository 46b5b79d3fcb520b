#pragma once
// QualitySettings: the graphics quality levels 0 to 3 and the one in use. The front-end reads the
// level to decide what to draw (effects, lights); the settings panel changes it.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class QualitySettings {
 public:
  static constexpr int kLevelCount = 4;
  static constexpr int kDefaultLevel = 3;

  // "Very Low", "Low", "Medium", "High" for the levels 0 to 3.
  [[nodiscard]] static const std::vector<std::string>& names();
  [[nodiscard]] static int GetQualityLevel();
  // A level outside 0..3 is brought to the nearest one. The change callback runs when the level
  // changes (with the new level and whether the expensive changes are to be applied at once).
  static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
  using ChangeCallback = std::function<void(int level, bool applyExpensiveChanges)>;
  static void SetChangeCallback(ChangeCallback callback);
  // Back to the default level with no callback (tests).
  static void Reset();
};

}  // namespace engine
