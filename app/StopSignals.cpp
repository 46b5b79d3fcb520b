/*
 * Turns the stop signals into a flag that the caller polls: the constructor blocks the set,
 * Arrived() takes a pending signal out of it and keeps its number, and Name() spells that number.
 */
#include "app/StopSignals.h"

#include <pthread.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <initializer_list>

namespace brew::app {
namespace {

sigset_t StopSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, s);
  return set;
}

}  // namespace

StopSignals::StopSignals() {
  const sigset_t set = StopSet();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

bool StopSignals::Arrived() {
  // The first signal taken is kept and no other is looked for, so Name() cannot change afterwards.
  if (signal_) return true;
  const sigset_t set = StopSet();
  const timespec now{0, 0};
  int s = 0;
  // The zero timeout makes this a poll: with nothing pending the call fails with EAGAIN and the
  // loop ends. Only an interrupted call (EINTR) is repeated.
  do {
    s = sigtimedwait(&set, nullptr, &now);
  } while (s < 0 && errno == EINTR);
  if (s > 0) signal_ = s;
  return signal_.has_value();
}

std::string StopSignals::Name() const {
  if (!signal_) return {};
  switch (*signal_) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "signal " + std::to_string(*signal_);
  }
}

}  // namespace brew::app
