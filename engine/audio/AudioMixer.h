#pragma once
// AudioMixer: the groups sounds are played through, with their volumes in decibels.
//
// Groups: "Master", and under it "BGM" (music) and "SFX" (effects). The volumes of "BGM" and "SFX"
// are exposed as the parameters "BGM" and "SFX". Levels are kept within -80 dB (silence) and
// +20 dB; a level below -80, -infinity or NaN counts as -80.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer {
 public:
  static constexpr float kMinDecibels = -80;
  static constexpr float kMaxDecibels = 20;

  AudioMixer();

  // Sets an exposed parameter; false (and nothing changes) when no parameter has the name.
  bool SetFloat(std::string_view parameter, float decibels);
  // Reads an exposed parameter; false when no parameter has the name.
  bool GetFloat(std::string_view parameter, float& decibels) const;
  [[nodiscard]] std::optional<float> GetFloat(std::string_view parameter) const;
  [[nodiscard]] std::vector<std::string> exposedParameters() const;

  [[nodiscard]] bool HasGroup(std::string_view group) const;
  // The linear gain a sound of the group gets: its own level times every parent's, 0 at -80 dB.
  // An unknown group plays through "Master" alone.
  [[nodiscard]] float EffectiveGain(std::string_view group) const;

  // The settings sliders' rule: 20 x log10(value), so 1 is 0 dB, 0.5 about -6.02 dB and 0.1 is
  // -20 dB; 0 (no finite level) and anything below give the silence level -80 dB.
  [[nodiscard]] static float SliderToDecibels(float value);
  [[nodiscard]] static float DecibelsToLinear(float decibels);
  [[nodiscard]] static float ClampDecibels(float decibels);

 private:
  struct Group {
    std::string name;
    int parent;             // index, -1 for the master
    std::string parameter;  // exposed name of its volume, "" when not exposed
    float decibels = 0;
  };
  [[nodiscard]] const Group* FindGroup(std::string_view name) const;
  [[nodiscard]] Group* FindParameter(std::string_view parameter);
  std::vector<Group> groups_;
};

}  // namespace engine
