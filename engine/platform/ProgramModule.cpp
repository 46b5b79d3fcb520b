/*
 * Finds and loads a shared library that exposes one entry function. The caller tries the candidate
 * paths in order with OpenProgramModule, which returns both pointers or neither and writes why
 * only on failure.
 */
#include "engine/platform/ProgramModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace engine {

std::vector<std::string> ProgramModuleCandidates(const std::string& fileName,
                                                 const std::string& buildFolder) {
  std::vector<std::string> files;
  std::error_code ec;
  // The link names the running binary, so the lookup does not depend on the working directory; if
  // it cannot be read, only the build folder remains.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) files.push_back((self.parent_path() / fileName).string());
  if (!buildFolder.empty()) {
    const std::string built = (std::filesystem::path(buildFolder) / fileName).string();
    if (files.empty() || files.front() != built) files.push_back(built);
  }
  return files;
}

OpenedModule OpenProgramModule(const std::string& file, const char* entryName, std::string& why) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    why = "no such file";
    return {};
  }
  // Kept mapped after dlclose, as the module's objects and its exit-time clean-up may outlive the handle.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (handle == nullptr) {
    // dlerror may return null, which must not be assigned to a string.
    const char* error = dlerror();
    why = error != nullptr ? error : "dlopen failed";
    return {};
  }
  void* entry = dlsym(handle, entryName);
  if (entry == nullptr) {
    why = std::string("it has no ") + entryName + " (a module of another version of the game)";
    // Gives back the handle, since the caller gets none to close.
    dlclose(handle);
    return {};
  }
  return {handle, entry};
}

}  // namespace engine
