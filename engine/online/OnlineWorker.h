#pragma once
// OnlineWorker: the thread that runs the online services' requests, one at a time in the order they
// were asked, each through the one HttpClient. A job returns its continuation, which the worker posts
// to the main thread; the job is announced to MainThread while it is queued or running, so that the
// fixed clock waits for it (up to its time budget).
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/online/HttpClient.h"

namespace engine {

class OnlineWorker {
 public:
  using Continuation = std::function<void()>;
  using Job = std::function<Continuation(HttpClient&)>;

  OnlineWorker();
  // Stops: the running request ends as Cancelled, the queued jobs never run, nothing more is posted.
  ~OnlineWorker();
  OnlineWorker(const OnlineWorker&) = delete;
  OnlineWorker& operator=(const OnlineWorker&) = delete;

  // Queues the job (main thread). `budget` is the longest it may take once it runs; the clock's wait
  // for it ends at the latest when the jobs before it and it have used their budgets.
  void Submit(std::chrono::milliseconds budget, Job job);

 private:
  struct Entry {
    Job job;
    std::uint64_t ticket = 0;
  };
  void Run();

  HttpClient http_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Entry> queue_;
  bool stopping_ = false;
  MainThread::Clock::time_point queueEnd_{};
  std::thread thread_;
};

}  // namespace engine
