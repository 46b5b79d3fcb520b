#pragma once
// MainThread: continuations of asynchronous work, run on the frame loop's thread.
//
// Work in flight off the main thread (a network request) can be announced with BeginPending: the
// fixed clock then waits for its result in real time, up to the deadline given, before it steps a
// frame (WaitForPending), so that a headless run sees the result on the same frame whatever the
// machine's speed. The worker posts its continuation first and then calls EndPending.
#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

class MainThread {
 public:
  using Clock = std::chrono::steady_clock;

  // Safe from any thread; runs at the start of the next frame.
  static void Post(std::function<void()> work);
  // Runs what was posted so far (called by the frame loop).
  static void Drain();
  static void Clear();

  // Announces work whose result will be posted by `deadline` at the latest; returns its ticket.
  // Safe from any thread.
  static std::uint64_t BeginPending(Clock::time_point deadline);
  // The work of the ticket is over (its continuation, if any, is posted). Safe from any thread; an
  // unknown or ended ticket is ignored.
  static void EndPending(std::uint64_t ticket);
  // Blocks until no announced work is left whose deadline is still ahead. Returns at once when
  // nothing is pending.
  static void WaitForPending();
  // How much announced work has not ended yet.
  [[nodiscard]] static std::size_t PendingCount();
};

}  // namespace engine
