#include "tests/engine/online/LoopbackRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace online_test {

namespace {

sockaddr_in Loopback(int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  return a;
}

struct Pair {
  int client = -1;
  int server = -1;
};

void Close(Pair& p) {
  if (p.client >= 0) ::close(p.client);
  if (p.server >= 0) ::close(p.server);
  p.client = p.server = -1;
}

}  // namespace

LoopbackRelay::LoopbackRelay(int serverPort) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a = Loopback(0);
  socklen_t len = sizeof a;
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) != 0 ||
      ::pipe(wake_) != 0)
    throw std::runtime_error("the relay cannot listen");
  port_ = ntohs(a.sin_port);
  serverPort_ = serverPort;
  thread_ = std::thread([this] { Run(); });
}

LoopbackRelay::~LoopbackRelay() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  (void)::write(wake_[1], "x", 1);
  thread_.join();
  ::close(listener_);
  ::close(wake_[0]);
  ::close(wake_[1]);
}

void LoopbackRelay::HoldAfter(Direction direction, std::size_t bytes) {
  const std::lock_guard lock(mutex_);
  armed_ = true;
  held_ = false;
  direction_ = direction;
  left_ = bytes;
  held_ = bytes == 0;
  heldChanged_.notify_all();
}

bool LoopbackRelay::WaitHeld(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return heldChanged_.wait_for(lock, limit, [this] { return held_; });
}

void LoopbackRelay::Cut() {
  std::unique_lock lock(mutex_);
  cut_ = true;
  (void)::write(wake_[1], "x", 1);
  // Done once the relay has closed what it had: a connection made after Cut returns passes freely.
  heldChanged_.wait(lock, [this] { return !cut_ || stopping_; });
}

void LoopbackRelay::Run() {
  std::vector<Pair> pairs;
  char buffer[16384];
  for (;;) {
    bool held = false;
    {
      const std::lock_guard lock(mutex_);
      if (stopping_) break;
      if (cut_) {
        for (Pair& p : pairs) Close(p);
        pairs.clear();
        cut_ = false;
        armed_ = false;
        held_ = false;
        heldChanged_.notify_all();
      }
      held = held_;
    }
    std::vector<pollfd> fds{{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    if (!held)
      for (const Pair& p : pairs) {
        fds.push_back({p.client, POLLIN, 0});
        fds.push_back({p.server, POLLIN, 0});
      }
    if (::poll(fds.data(), fds.size(), 1000) < 0) continue;
    if (fds[1].revents != 0) {
      char drain[64];
      (void)::read(wake_[0], drain, sizeof drain);
    }
    if ((fds[0].revents & POLLIN) != 0) {
      const int c = ::accept(listener_, nullptr, nullptr);
      if (c >= 0) {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in up = Loopback(serverPort_);
        if (s >= 0 && ::connect(s, reinterpret_cast<const sockaddr*>(&up), sizeof up) == 0) {
          pairs.push_back({c, s});
        } else {
          ::close(c);
          if (s >= 0) ::close(s);
        }
      }
    }
    for (std::size_t i = 2; i + 1 < fds.size(); i += 2) {
      Pair& p = pairs[(i - 2) / 2];
      for (int side = 0; side < 2 && p.client >= 0; ++side) {
        const pollfd& f = fds[i + static_cast<std::size_t>(side)];
        if (f.revents == 0) continue;
        const bool toServer = side == 0;
        std::size_t want = sizeof buffer;
        {
          const std::lock_guard lock(mutex_);
          const Direction d = toServer ? Direction::ToServer : Direction::ToClient;
          if (held_) break;
          if (armed_ && d == direction_) want = std::min(want, left_);
        }
        const ssize_t n = want == 0 ? 0 : ::read(f.fd, buffer, want);
        if (n <= 0 && want != 0) {
          Close(p);
          break;
        }
        const int to = toServer ? p.server : p.client;
        for (ssize_t done = 0; done < n;) {
          const ssize_t w = ::send(to, buffer + done, static_cast<std::size_t>(n - done), MSG_NOSIGNAL);
          if (w <= 0) break;
          done += w;
        }
        const std::lock_guard lock(mutex_);
        const Direction d = toServer ? Direction::ToServer : Direction::ToClient;
        if (armed_ && d == direction_) {
          left_ -= static_cast<std::size_t>(n);
          if (left_ == 0) {
            held_ = true;
            heldChanged_.notify_all();
          }
        }
      }
    }
    std::erase_if(pairs, [](const Pair& p) { return p.client < 0; });
  }
  for (Pair& p : pairs) Close(p);
}

}  // namespace online_test
