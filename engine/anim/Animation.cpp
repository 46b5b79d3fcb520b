/*
 * Plays named clips of frames by keeping a state time and reporting the frame that falls on it.
 * Play and Update move the time, and Refresh looks the frame up and calls frameChanged only when
 * its name differs from the one shown. The current clip is held by index and outlives Stop;
 * running_ points to that same clip, or is null once stopped.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

void Animation::AddClip(AnimationClip clip) {
  auto it =
      std::find_if(clips_.begin(), clips_.end(), [&](const AnimationClip& c) { return c.name == clip.name; });
  shownFrom_ = nullptr;  // the clips' strings may move or go
  if (it != clips_.end()) {
    *it = std::move(clip);
    // Takes over the new clip's loop flag and length, which Run keeps as copies.
    if (&*it == running_) Run(running_);
    if (it - clips_.begin() == current_) Refresh();
  } else {
    clips_.push_back(std::move(clip));
    // current_ still names the running clip after a reallocation, so the pointer is taken from it
    // again.
    if (running_ != nullptr) Run(currentClip());  // the list may have moved
  }
}

const AnimationClip* Animation::GetClip(const std::string& name) const {
  auto it =
      std::find_if(clips_.begin(), clips_.end(), [&](const AnimationClip& c) { return c.name == name; });
  return it == clips_.end() ? nullptr : &*it;
}

bool Animation::Play(const std::string& name) {
  const AnimationClip* clip = GetClip(name);
  if (clip == nullptr) return false;
  current_ = static_cast<int>(clip - clips_.data());
  stateTime_ = 0;
  Run(clip);
  Refresh();
  return true;
}

void Animation::Stop() { Run(nullptr); }

void Animation::Run(const AnimationClip* clip) {
  running_ = clip;
  runLoops_ = clip != nullptr && clip->loop;
  runLength_ = clip != nullptr ? clip->length : 0;
}

const AnimationClip* Animation::currentClip() const {
  return current_ < 0 ? nullptr : &clips_[static_cast<std::size_t>(current_)];
}

// A non-looping clip of length 0.5 plays at 0.49 and has ended at 0.5, though running_ stays set:
// seeking back with SetStateTime resumes it.
bool Animation::isPlaying() const { return running_ != nullptr && (runLoops_ || stateTime_ < runLength_); }

bool Animation::IsPlaying(const std::string& name) const { return isPlaying() && running_->name == name; }

void Animation::SetStateTime(float seconds) {
  stateTime_ = seconds;
  Refresh();
}

const std::string& Animation::currentFrame() const {
  static const std::string kNone;
  const AnimationClip* clip = currentClip();
  return clip == nullptr ? kNone : clip->FrameAt(stateTime_);
}

void Animation::Update() {
  if (!isPlaying()) return;
  stateTime_ += Time::deltaTime;
  // A playing clip was shown when it started (Play refreshes), so the range is always the shown one's.
  if (stateTime_ >= shownAt_ && static_cast<double>(stateTime_) < shownUntil_) return;
  Refresh();
}

void Animation::Refresh() {
  const AnimationClip* clip = currentClip();
  shownAt_ = stateTime_;
  // An end below any time also makes Update's range test fail, forcing a lookup.
  shownUntil_ = -HUGE_VAL;  // with no clip, nothing is known ahead
  const std::string& frame = clip == nullptr ? currentFrame() : clip->FrameAt(stateTime_, shownUntil_);
  // The address test spares a string comparison; after AddClip clears shownFrom_, the names
  // decide.
  if (shown_ && (&frame == shownFrom_ || frame == shownFrame_)) {
    shownFrom_ = &frame;
    return;
  }
  shown_ = true;
  shownFrame_ = frame;
  shownFrom_ = &frame;
  if (frameChanged) frameChanged(shownFrame_);
}

}  // namespace engine
