#include "engine/online/OnlineLibrary.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

struct Loaded {
  std::mutex mutex;
  const OnlineLibrary* installed = nullptr;
  std::string moduleFile;  // "" for the candidates
  const OnlineLibrary* module = nullptr;
  bool tried = false;   // the module was looked for since the last change
  std::string failure;  // why the last look failed
};

Loaded& State() {
  static Loaded loaded;
  return loaded;
}

std::string ProgramFolder() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.parent_path().string();
}

const OnlineLibrary* TryLoad(const std::string& file, std::string& why) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    why = "no such file";
    return nullptr;
  }
  // Every symbol now, so that a module that does not fit this program fails here and not mid-run; kept
  // mapped for good, as the services it made and its exit-time clean-up may outlive any handle.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (handle == nullptr) {
    const char* error = dlerror();
    why = error != nullptr ? error : "dlopen failed";
    return nullptr;
  }
  auto* entry = reinterpret_cast<OnlineLibraryEntry*>(dlsym(handle, kOnlineLibraryEntry));
  const OnlineLibrary* library = entry != nullptr ? entry() : nullptr;
  if (library == nullptr) {
    why = std::string("it has no ") + kOnlineLibraryEntry + " (a module of another version of the game)";
    dlclose(handle);
    return nullptr;
  }
  return library;  // the handle stays open: the module is used to the end of the process
}

}  // namespace

std::vector<std::string> OnlineLibrary::Candidates() {
  std::vector<std::string> files;
  if (const std::string folder = ProgramFolder(); !folder.empty())
    files.push_back((std::filesystem::path(folder) / kFileName).string());
#ifdef BREWHOLLOW_MODULE_BUILD_DIR
  const std::string built = (std::filesystem::path(BREWHOLLOW_MODULE_BUILD_DIR) / kFileName).string();
  if (files.empty() || files.front() != built) files.push_back(built);
#endif
  return files;
}

const OnlineLibrary* OnlineLibrary::Get(std::string* why) {
  Loaded& s = State();
  const std::lock_guard lock(s.mutex);
  if (s.installed != nullptr) return s.installed;
  if (!s.tried) {
    s.tried = true;
    s.failure.clear();
    const std::vector<std::string> files =
        s.moduleFile.empty() ? Candidates() : std::vector<std::string>{s.moduleFile};
    for (const std::string& file : files) {
      std::string reason;
      s.module = TryLoad(file, reason);
      if (s.module != nullptr) break;
      s.failure += (s.failure.empty() ? "" : "; ") + file + ": " + reason;
    }
    if (s.module == nullptr && files.empty()) s.failure = std::string("no place to look for ") + kFileName;
  }
  if (s.module == nullptr && why != nullptr) *why = s.failure;
  return s.module;
}

void OnlineLibrary::Install(const OnlineLibrary* library) {
  Loaded& s = State();
  const std::lock_guard lock(s.mutex);
  s.installed = library;
  if (s.module == nullptr) s.tried = false;
}

void OnlineLibrary::UseModuleFile(std::string file) {
  Loaded& s = State();
  const std::lock_guard lock(s.mutex);
  s.moduleFile = std::move(file);
  s.module = nullptr;
  s.tried = false;
}

}  // namespace engine
