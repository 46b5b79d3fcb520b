#pragma once
// FrontEndModule: the front-end module (FrontEnd.h) loaded into the program. The module is the file
// kFileName beside the program, else the one in the build tree the program was built in (so that the
// tests, which live in folders of their own, find it). Loading it maps the graphics and sound libraries;
// it stays loaded to the end of the process, as the objects it made may outlive this handle.
#include <string>
#include <vector>

#include "app/FrontEnd.h"

namespace brew::app {

class FrontEndModule {
 public:
  static constexpr const char* kFileName = "brewhollow-sdl.so";

  // Loads the first of Candidates() that loads; throws std::runtime_error naming each file tried and
  // why it failed.
  FrontEndModule();
  // Loads exactly `file` (tests); throws as above.
  explicit FrontEndModule(const std::string& file);
  ~FrontEndModule();
  FrontEndModule(const FrontEndModule&) = delete;
  FrontEndModule& operator=(const FrontEndModule&) = delete;

  [[nodiscard]] const FrontEnd& frontEnd() const { return *frontEnd_; }
  [[nodiscard]] const std::string& file() const { return file_; }

  // Where the module is looked for, in order: beside the program, then the build tree's.
  static std::vector<std::string> Candidates();

 private:
  bool TryLoad(const std::string& file, std::string& why);

  void* handle_ = nullptr;
  const FrontEnd* frontEnd_ = nullptr;
  std::string file_;
};

}  // namespace brew::app
