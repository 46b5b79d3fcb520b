#include "engine/online/OnlineWorker.h"

#include <algorithm>

namespace engine {

namespace {
// Time for the worker to pick a job up and post its result, beyond the job's own budget.
constexpr std::chrono::milliseconds kSlack{2000};
}  // namespace

OnlineWorker::OnlineWorker() : thread_([this] { Run(); }) {}

OnlineWorker::~OnlineWorker() {
  std::deque<Entry> dropped;
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    dropped.swap(queue_);
  }
  http_.Cancel();
  wake_.notify_all();
  thread_.join();
  for (const Entry& e : dropped) MainThread::EndPending(e.ticket);
}

void OnlineWorker::Submit(std::chrono::milliseconds budget, Job job) {
  const std::lock_guard lock(mutex_);
  const auto now = MainThread::Clock::now();
  queueEnd_ = std::max(queueEnd_, now) + budget + kSlack;
  queue_.push_back({std::move(job), MainThread::BeginPending(queueEnd_)});
  wake_.notify_one();
}

void OnlineWorker::Run() {
  for (;;) {
    Entry entry;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      entry = std::move(queue_.front());
      queue_.pop_front();
    }
    Continuation next;
    try {
      next = entry.job(http_);
    } catch (...) {
      next = nullptr;  // a job turns its own failures into errors; this is out of memory at worst
    }
    {
      // Nothing is posted once the services stop: the continuation would outlive what it reaches.
      const std::lock_guard lock(mutex_);
      if (!stopping_ && next) MainThread::Post(std::move(next));
    }
    MainThread::EndPending(entry.ticket);
  }
}

}  // namespace engine
