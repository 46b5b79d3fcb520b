#include "engine/sdl/ClipQueue.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

const ClipQueue::Samples kNoSamples;

}  // namespace

ClipQueue::Samples StereoSamples(const SoundRecipe& recipe, int sampleRate) {
  const std::vector<float> mono = Synthesize(recipe, sampleRate);
  ClipQueue::Samples out(mono.size() * 2);
  for (std::size_t i = 0; i < mono.size(); ++i) {
    const auto s = static_cast<std::int16_t>(std::lround(std::clamp(mono[i], -1.0F, 1.0F) * 32767.0F));
    out[i * 2] = s;
    out[i * 2 + 1] = s;
  }
  return out;
}

ClipQueue::ClipQueue(const SoundBook& book, int sampleRate) : rate_(sampleRate) {
  for (const auto& [name, recipe] : book.sounds())
    queue_.push_back(&entries_.emplace(Key{false, name}, Entry{recipe, State::Waiting, {}}).first->second);
  for (const auto& [name, recipe] : book.music())
    queue_.push_back(&entries_.emplace(Key{true, name}, Entry{recipe, State::Waiting, {}}).first->second);
}

ClipQueue::~ClipQueue() {
  if (worker_.joinable()) {
    worker_.request_stop();
    worker_.join();
  }
}

void ClipQueue::Start() {
  if (worker_.joinable()) return;
  worker_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

void ClipQueue::Make(Entry& entry, std::unique_lock<std::mutex>& lock) {
  const SoundRecipe& recipe = entry.recipe;  // never written once queued
  lock.unlock();
  Samples samples = StereoSamples(recipe, rate_);
  lock.lock();
  entry.samples = std::move(samples);
  entry.state = State::Made;
  made_.notify_all();
}

void ClipQueue::Work(const std::stop_token& stop) {
  // Behind the frame loop: on a busy machine the window's first frames come first.
  SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested() && !queue_.empty()) {
    Entry* next = queue_.front();
    queue_.pop_front();
    if (next->state != State::Waiting) continue;
    next->state = State::Making;
    Make(*next, lock);
  }
}

const ClipQueue::Samples* ClipQueue::Ready(const std::string& name, bool music) const {
  const std::lock_guard lock(mutex_);
  const auto it = entries_.find({music, name});
  return it != entries_.end() && it->second.state == State::Made ? &it->second.samples : nullptr;
}

const ClipQueue::Samples& ClipQueue::Get(const std::string& name, bool music) {
  std::unique_lock lock(mutex_);
  const auto it = entries_.find({music, name});
  if (it == entries_.end()) return kNoSamples;
  Entry& entry = it->second;
  if (entry.state == State::Waiting) {
    entry.state = State::Making;
    Make(entry, lock);
  } else {
    made_.wait(lock, [&entry] { return entry.state == State::Made; });
  }
  return entry.samples;
}

void ClipQueue::Hurry(const std::string& name, bool music) {
  const std::lock_guard lock(mutex_);
  const auto it = entries_.find({music, name});
  if (it != entries_.end() && it->second.state == State::Waiting) queue_.push_front(&it->second);
}

}  // namespace engine::sdl
