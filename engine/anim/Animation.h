#pragma once
// Animation: plays one clip at a time in game time and reports frame changes through `frameChanged`,
// which the game wires to a sprite renderer.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

// The frame callback, held shared: a frame change keeps the callable alive for its call with a
// count instead of a copy (a copy of a callable with captures allocates), so that the callable may
// still replace itself while it runs.
class FrameCallback {
 public:
  using Fn = std::function<void(const std::string&)>;
  FrameCallback() = default;
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, FrameCallback>)
      FrameCallback(F&& f) {  // NOLINT(google-explicit-constructor): assigned from a lambda
    *this = std::forward<F>(f);
  }
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, FrameCallback>) FrameCallback& operator=(F&& f) {
    Fn fn(std::forward<F>(f));
    fn_ = fn ? std::make_shared<const Fn>(std::move(fn)) : nullptr;
    return *this;
  }
  explicit operator bool() const { return fn_ != nullptr; }
  void operator()(const std::string& frame) const {
    const std::shared_ptr<const Fn> keep = fn_;
    (*keep)(frame);
  }

 private:
  std::shared_ptr<const Fn> fn_;
};

class Animation : public Component {
 public:
  // Called with the new frame name whenever the shown frame changes (also when a clip starts).
  FrameCallback frameChanged;

  // Adds a clip, or replaces the clip of the same name.
  void AddClip(AnimationClip clip);
  [[nodiscard]] const AnimationClip* GetClip(const std::string& name) const;
  [[nodiscard]] const std::vector<AnimationClip>& clips() const { return clips_; }

  // Starts the named clip from its beginning (also when it already plays). False, and nothing changes,
  // when there is no clip of that name.
  bool Play(const std::string& name);
  void Stop();
  // The named clip is the current one and still running (a clip that does not loop stops at its end).
  [[nodiscard]] bool IsPlaying(const std::string& name) const;
  [[nodiscard]] bool isPlaying() const;
  // The clip last played, or nullptr.
  [[nodiscard]] const AnimationClip* currentClip() const;

  // Seconds of game time since the current clip started.
  [[nodiscard]] float stateTime() const { return stateTime_; }
  void SetStateTime(float seconds);
  // The frame name for the state time ("" with no clip).
  [[nodiscard]] const std::string& currentFrame() const;

 protected:
  void Update() override;

 private:
  void Refresh();
  void Run(const AnimationClip* clip);

  std::vector<AnimationClip> clips_;
  int current_ = -1;
  float stateTime_ = 0;
  // The current clip while it plays (nullptr: stopped, or no clip played yet), so that a frame's
  // step reads the clip without finding it in the list.
  const AnimationClip* running_ = nullptr;
  // The running clip's loop and length, kept with running_ so that a frame's step needs not reach
  // into the clip to know it still plays.
  bool runLoops_ = false;
  float runLength_ = 0;
  std::string shownFrame_;
  // The clip's string that shownFrame_ was last found equal to, so that a frame that stays is not
  // compared again; cleared when a clip is replaced.
  const std::string* shownFrom_ = nullptr;
  bool shown_ = false;
  // The shown frame stays for every state time from shownAt_ below shownUntil_ (see
  // AnimationClip::FrameAt), so that the frames in between are not looked up.
  float shownAt_ = 0;
  double shownUntil_ = 0;
};

}  // namespace engine
