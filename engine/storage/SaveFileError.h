#pragma once
// SaveFileError: every failure of the save file (missing, unreadable, wrong password, damaged, a value
// that does not fit). The message names the file or the key, never the password.
#include <stdexcept>

namespace engine {

class SaveFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
