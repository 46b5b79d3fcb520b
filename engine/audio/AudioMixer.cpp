/*
 * Holds the groups as a flat list in which each names its parent by index, and turns decibel
 * levels into linear gains. Levels pass through ClampDecibels both when set and when converted,
 * while EffectiveGain multiplies the gains from a group up to the root.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace engine {

AudioMixer::AudioMixer() {
  // Parents are positions in this list, and EffectiveGain falls back to position 0, so the order
  // matters.
  groups_.push_back({"Master", -1, "", 0});
  groups_.push_back({"BGM", 0, "BGM", 0});
  groups_.push_back({"SFX", 0, "SFX", 0});
}

float AudioMixer::ClampDecibels(float decibels) {
  if (std::isnan(decibels) || decibels < kMinDecibels) return kMinDecibels;
  if (decibels > kMaxDecibels) return kMaxDecibels;
  return decibels;
}

float AudioMixer::SliderToDecibels(float value) {
  if (!(value > 0)) return kMinDecibels;
  return ClampDecibels(20.0F * std::log10(value));
}

float AudioMixer::DecibelsToLinear(float decibels) {
  const float db = ClampDecibels(decibels);
  // The formula would still give 0.0001 at -80 dB; the lowest level has to be true silence.
  if (db <= kMinDecibels) return 0;
  return std::pow(10.0F, db / 20.0F);
}

const AudioMixer::Group* AudioMixer::FindGroup(std::string_view name) const {
  for (const Group& g : groups_)
    if (g.name == name) return &g;
  return nullptr;
}

AudioMixer::Group* AudioMixer::FindParameter(std::string_view parameter) {
  // Master's parameter is empty, so an empty name would otherwise find it.
  if (parameter.empty()) return nullptr;
  for (Group& g : groups_)
    if (g.parameter == parameter) return &g;
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  Group* g = FindParameter(parameter);
  if (g == nullptr) return false;
  g->decibels = ClampDecibels(decibels);
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
  const std::optional<float> v = GetFloat(parameter);
  if (!v) return false;
  decibels = *v;
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  if (parameter.empty()) return std::nullopt;
  for (const Group& g : groups_)
    if (g.parameter == parameter) return g.decibels;
  return std::nullopt;
}

std::vector<std::string> AudioMixer::exposedParameters() const {
  std::vector<std::string> out;
  for (const Group& g : groups_)
    if (!g.parameter.empty()) out.push_back(g.parameter);
  return out;
}

bool AudioMixer::HasGroup(std::string_view group) const { return FindGroup(group) != nullptr; }

float AudioMixer::EffectiveGain(std::string_view group) const {
  const Group* g = FindGroup(group);
  if (g == nullptr) g = &groups_[0];
  float gain = 1;
  // With BGM and Master both at -20 dB, this gives 0.1 x 0.1 = 0.01; parent -1 ends the walk.
  for (int i = static_cast<int>(g - groups_.data()); i >= 0; i = groups_[static_cast<std::size_t>(i)].parent)
    gain *= DecibelsToLinear(groups_[static_cast<std::size_t>(i)].decibels);
  return gain;
}

}  // namespace engine
