#pragma once
// How many captured log lines mention a text.
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace brew::testing {

// The number of captured lines that contain the text.
inline int Mentions(const engine::LogCapture& log, std::string_view text) {
  int n = 0;
  for (const std::string& line : log.lines) n += line.find(text) != std::string::npos ? 1 : 0;
  return n;
}

}  // namespace brew::testing
