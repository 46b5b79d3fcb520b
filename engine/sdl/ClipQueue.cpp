/*
 * Shares the making of clips between a worker thread and the threads that ask for them. An entry
 * goes from Waiting to Making to Made, and whoever moves it to Making under mutex_ is the one that
 * synthesizes it. The others skip it or wait on made_.
 */
#include "engine/sdl/ClipQueue.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// Get returns a reference, so its answer for an unknown name needs an object that outlives the
// call.
const ClipQueue::Samples kNoSamples;

}  // namespace

ClipQueue::Samples MonoSamples(const SoundRecipe& recipe, int sampleRate) {
  const std::vector<float> mono = Synthesize(recipe, sampleRate);
  ClipQueue::Samples out(mono.size());
  // Clamping before scaling keeps loud samples from wrapping: 1.5 becomes 32767, and -1 becomes
  // -32767.
  for (std::size_t i = 0; i < mono.size(); ++i)
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(mono[i], -1.0F, 1.0F) * 32767.0F));
  return out;
}

ClipQueue::ClipQueue(const SoundBook& book, int sampleRate) : rate_(sampleRate) {
  for (const auto& [name, recipe] : book.sounds())
    queue_.push_back(&entries_.emplace(Key{false, name}, Entry{recipe, State::Waiting, {}}).first->second);
  // A track is long and only one plays at a time: it is made when it is asked for.
  for (const auto& [name, recipe] : book.music())
    entries_.emplace(Key{true, name}, Entry{recipe, State::Waiting, {}});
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
  // Synthesis runs unlocked so that other threads can look up or hurry clips meanwhile. The Making
  // state keeps them from starting this one too.
  lock.unlock();
  Samples samples = MonoSamples(recipe, rate_);
  lock.lock();
  entry.samples = std::move(samples);
  entry.state = State::Made;
  made_.notify_all();
}

void ClipQueue::Work(const std::stop_token& stop) {
  // Behind the frame loop: on a busy machine the window's first frames come first.
  SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
  std::unique_lock lock(mutex_);
  while (work_.wait(lock, stop, [this] { return !queue_.empty(); })) {
    Entry* next = queue_.front();
    queue_.pop_front();
    // Hurry leaves a clip's older place in the queue, and Get may have taken the clip already, so
    // a queued pointer can refer to work begun elsewhere.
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
  // The reference is used after the lock is gone, which works because a Made entry's samples are
  // not written again.
  return entry.samples;
}

void ClipQueue::Hurry(const std::string& name, bool music) {
  const std::lock_guard lock(mutex_);
  const auto it = entries_.find({music, name});
  if (it == entries_.end() || it->second.state != State::Waiting) return;
  // This is how a music track enters the queue, since the constructor queues effects alone.
  queue_.push_front(&it->second);
  work_.notify_one();
}

std::size_t ClipQueue::Queued() const {
  const std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(
      std::count_if(queue_.begin(), queue_.end(), [](const Entry* e) { return e->state == State::Waiting; }));
}

}  // namespace engine::sdl
