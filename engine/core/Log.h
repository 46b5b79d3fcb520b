#pragma once
// Log: the engine console. One line a message, to standard error unless a capture is installed.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);
  using Sink = std::function<void(LogLevel, std::string_view)>;
  // Replaces the output; returns the previous sink. An empty sink restores standard error.
  static Sink SetSink(Sink sink);
};

// Collects every line while alive (tests read `lines`), then restores the previous sink.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> lines;
  [[nodiscard]] bool Contains(std::string_view text) const;
  // Index of the first line equal to text, or -1.
  [[nodiscard]] int IndexOf(std::string_view text) const;

 private:
  Log::Sink previous_;
};

}  // namespace engine
