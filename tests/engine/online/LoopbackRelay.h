#pragma once
// A TCP relay on a loopback port in front of the test server, which can stop passing bytes part-way
// through a transfer (as a server that hangs does) and cut its connections (as a server that dies
// does). The TLS bytes pass through unchanged.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

namespace online_test {

class LoopbackRelay {
 public:
  enum class Direction { ToServer, ToClient };

  explicit LoopbackRelay(int serverPort);
  ~LoopbackRelay();
  LoopbackRelay(const LoopbackRelay&) = delete;
  LoopbackRelay& operator=(const LoopbackRelay&) = delete;

  [[nodiscard]] int port() const { return port_; }
  // From now on, once `bytes` more have passed in `direction`, nothing more passes either way.
  void HoldAfter(Direction direction, std::size_t bytes);
  // Waits (up to `limit`) until the hold has begun.
  bool WaitHeld(std::chrono::milliseconds limit);
  // Closes every connection, and returns once they are closed; later ones pass freely.
  void Cut();

 private:
  void Run();

  int serverPort_ = 0;
  int listener_ = -1;
  int port_ = 0;
  int wake_[2] = {-1, -1};
  std::mutex mutex_;
  std::condition_variable heldChanged_;
  bool armed_ = false;
  bool held_ = false;
  bool cut_ = false;
  bool stopping_ = false;
  Direction direction_ = Direction::ToClient;
  std::size_t left_ = 0;
  std::thread thread_;
};

}  // namespace online_test
