/*
 * Hands closures from other threads to the frame loop and lets that loop wait in real time for
 * announced work. One mutex guards both the posted closures and the table of tickets with their
 * deadlines. A worker that posts before ending its ticket has its closure queued once the wait
 * sees that ticket gone.
 */
#include "engine/core/MainThread.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

namespace engine {
namespace {
struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> work;
  std::condition_variable pendingEnded;
  std::map<std::uint64_t, MainThread::Clock::time_point> pending;
  std::uint64_t nextTicket = 1;
};
Queue& TheQueue() {
  static Queue q;
  return q;
}
}  // namespace

void MainThread::Post(std::function<void()> work) {
  auto& q = TheQueue();
  const std::lock_guard lock(q.mutex);
  q.work.push_back(std::move(work));
}

void MainThread::Drain() {
  std::vector<std::function<void()>> batch;
  {
    auto& q = TheQueue();
    const std::lock_guard lock(q.mutex);
    batch.swap(q.work);
  }
  // Runs outside the lock, so a closure may itself post; what it posts waits for the next Drain.
  for (auto& w : batch) w();
}

void MainThread::Clear() {
  auto& q = TheQueue();
  const std::lock_guard lock(q.mutex);
  q.work.clear();
}

std::uint64_t MainThread::BeginPending(Clock::time_point deadline) {
  auto& q = TheQueue();
  const std::lock_guard lock(q.mutex);
  const std::uint64_t ticket = q.nextTicket++;
  q.pending.emplace(ticket, deadline);
  return ticket;
}

void MainThread::EndPending(std::uint64_t ticket) {
  auto& q = TheQueue();
  {
    const std::lock_guard lock(q.mutex);
    q.pending.erase(ticket);
  }
  q.pendingEnded.notify_all();
}

void MainThread::WaitForPending() {
  auto& q = TheQueue();
  std::unique_lock lock(q.mutex);
  for (;;) {
    // The latest deadline bounds the wait: with tickets due in 2 s and 5 s it sleeps up to 5 s,
    // and each EndPending wakes it to choose again.
    const auto latest = std::max_element(q.pending.begin(), q.pending.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
    if (latest == q.pending.end() || latest->second <= Clock::now()) return;
    // A copy: the entry may be gone by the time the wait looks at its deadline again.
    const Clock::time_point deadline = latest->second;
    q.pendingEnded.wait_until(lock, deadline);
  }
}

std::size_t MainThread::PendingCount() {
  auto& q = TheQueue();
  const std::lock_guard lock(q.mutex);
  return q.pending.size();
}

}  // namespace engine
