#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {
struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> work;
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
  for (auto& w : batch) w();
}

void MainThread::Clear() {
  auto& q = TheQueue();
  const std::lock_guard lock(q.mutex);
  q.work.clear();
}

}  // namespace engine
