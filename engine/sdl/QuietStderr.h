#pragma once
// QuietStderr: while alive, what the process writes to standard error goes nowhere. The sound
// libraries print their own probing errors there (a machine without a sound card gets a screen of
// them); the backend opens its device inside one and says what matters in one line of the log.
namespace engine::sdl {

class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;  // the real standard error while quiet; -1 when it could not be set aside
};

}  // namespace engine::sdl
