#include "app/FrontEndModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace brew::app {
namespace {

std::string ProgramFolder() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.parent_path().string();
}

std::runtime_error CannotLoad(const std::string& tried) {
  return std::runtime_error("the window and picture module cannot be loaded, so nothing can be drawn" +
                            tried);
}

}  // namespace

std::vector<std::string> FrontEndModule::Candidates() {
  std::vector<std::string> files;
  if (const std::string folder = ProgramFolder(); !folder.empty())
    files.push_back((std::filesystem::path(folder) / kFileName).string());
#ifdef BREWHOLLOW_MODULE_BUILD_DIR
  const std::string built = (std::filesystem::path(BREWHOLLOW_MODULE_BUILD_DIR) / kFileName).string();
  if (files.empty() || files.front() != built) files.push_back(built);
#endif
  return files;
}

FrontEndModule::FrontEndModule() {
  std::string tried;
  for (const std::string& file : Candidates()) {
    std::string why;
    if (TryLoad(file, why)) return;
    tried += "; " + file + ": " + why;
  }
  throw CannotLoad(tried.empty() ? std::string(": no place to look for ") + kFileName : tried);
}

FrontEndModule::FrontEndModule(const std::string& file) {
  std::string why;
  if (!TryLoad(file, why)) throw CannotLoad("; " + file + ": " + why);
}

bool FrontEndModule::TryLoad(const std::string& file, std::string& why) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    why = "no such file";
    return false;
  }
  // Every symbol now, so that a module that does not fit this program fails here and not mid-run; kept
  // mapped after dlclose, as its objects and its exit-time clean-up may outlive this handle.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (handle == nullptr) {
    const char* error = dlerror();
    why = error != nullptr ? error : "dlopen failed";
    return false;
  }
  auto* entry = reinterpret_cast<FrontEndEntry*>(dlsym(handle, kFrontEndEntry));
  const FrontEnd* frontEnd = entry != nullptr ? entry() : nullptr;
  if (frontEnd == nullptr) {
    why = std::string("it has no ") + kFrontEndEntry + " (a module of another version of the game)";
    dlclose(handle);
    return false;
  }
  handle_ = handle;
  frontEnd_ = frontEnd;
  file_ = file;
  return true;
}

FrontEndModule::~FrontEndModule() {
  if (handle_ != nullptr) dlclose(handle_);
}

}  // namespace brew::app
