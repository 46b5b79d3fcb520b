/*
 * Hands each message to the one sink shared by the whole program, or to stderr when none is set.
 * LogCapture takes that place while it lives and then restores the previous sink, so nested
 * captures must end in reverse order.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  if (auto& sink = CurrentSink()) {
    sink(level, message);
    return;
  }
  const char* prefix = level == LogLevel::Warning ? "warning: " : (level == LogLevel::Error ? "error: " : "");
  // The explicit length is needed because a string_view need not end in a null.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
  Sink old = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return old;
}

LogCapture::LogCapture()
    : previous_(Log::SetSink([this](LogLevel, std::string_view m) { lines.emplace_back(m); })) {}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view text) const {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// Matches a whole line, unlike Contains.
int LogCapture::IndexOf(std::string_view text) const {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == text) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
