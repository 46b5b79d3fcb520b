#pragma once
// AnimationClip: a named run of sprite frames, evenly spaced over `length` seconds.
#include <string>
#include <vector>

namespace engine {

struct AnimationClip {
  std::string name;
  float length = 0;                 // seconds
  std::vector<std::string> frames;  // sprite names, in order
  bool loop = true;

  // The frame shown `time` seconds after the clip started ("" for a clip without frames). A looping clip
  // wraps around; any other clip holds its last frame from its end on.
  [[nodiscard]] const std::string& FrameAt(float time) const;
  // The same frame, and in `until` a time up to which it stays: every time from `time` on and below
  // `until` shows this frame too. It may stop short of the next change, never pass it (`time` itself
  // or below when nothing is known), so that a player that moves forward only asks again after it.
  [[nodiscard]] const std::string& FrameAt(float time, double& until) const;
};

}  // namespace engine
