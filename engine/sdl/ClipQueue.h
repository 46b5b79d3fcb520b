#pragma once
// ClipQueue: the sound book's recipes made into clips (16-bit mono) on a worker thread, so that the
// window opens without waiting for them. Each clip is made once. The worker makes every effect from
// the start; a music track only once it is asked for (Hurry or Get), since only the one that plays
// is needed. A clip asked for before the worker has reached it is made at once on the asking thread
// (Get) or moved to the front of the worker's queue (Hurry); one the worker is making is waited for.
//
//   ClipQueue clips(book, 44100);
//   clips.Start();                                     // the effects, in book order
//   const auto& click = clips.Get("click", false);     // short: made now if need be
//   if (clips.Ready("normal", true) == nullptr) clips.Hurry("normal", true);
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/SoundBook.h"

namespace engine::sdl {

class ClipQueue {
 public:
  using Samples = std::vector<std::int16_t>;

  ClipQueue(const SoundBook& book, int sampleRate);
  // Stops the worker once the clip it is making is done.
  ~ClipQueue();
  ClipQueue(const ClipQueue&) = delete;
  ClipQueue& operator=(const ClipQueue&) = delete;

  // Starts the worker on every effect not made yet (once); it then waits for tracks to be hurried.
  void Start();
  // The clip's samples once made, else nullptr. Made samples never change or move.
  [[nodiscard]] const Samples* Ready(const std::string& name, bool music) const;
  // The clip's samples, made now unless the worker has them or is making them (then it waits);
  // empty for a name the book does not have.
  const Samples& Get(const std::string& name, bool music);
  // The worker makes this clip next.
  void Hurry(const std::string& name, bool music);
  // Clips waiting in the worker's queue.
  [[nodiscard]] std::size_t Queued() const;

 private:
  enum class State { Waiting, Making, Made };
  struct Entry {
    SoundRecipe recipe;
    State state = State::Waiting;
    Samples samples;
  };
  using Key = std::pair<bool, std::string>;  // music?, name

  void Work(const std::stop_token& stop);
  // Makes the entry's samples with the lock released; the entry is Making on entry, Made on return.
  void Make(Entry& entry, std::unique_lock<std::mutex>& lock);

  const int rate_;
  mutable std::mutex mutex_;
  std::condition_variable made_;
  std::condition_variable_any work_;  // something was hurried
  std::map<Key, Entry> entries_;      // node-based: entries never move
  std::deque<Entry*> queue_;
  std::jthread worker_;  // last: stopped and joined before the rest goes
};

// A recipe's synthesis as 16-bit mono samples.
ClipQueue::Samples MonoSamples(const SoundRecipe& recipe, int sampleRate);

}  // namespace engine::sdl
