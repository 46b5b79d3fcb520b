/*
 * Finds the online library for the program and caches the answer, good or bad, in one process-wide
 * record behind a mutex. Get prefers an installed library; otherwise it tries the module files
 * once through TryLoad and remembers either the library or the reasons. Install and UseModuleFile
 * change what the next Get returns.
 */
#include "engine/online/OnlineLibrary.h"

#include <dlfcn.h>

#include <mutex>

#include "engine/platform/ProgramModule.h"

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

// The entry point runs while the module is open, and a null answer closes it again. The returned
// object lives inside the module, so closing it on success would leave callers a dangling pointer.
const OnlineLibrary* TryLoad(const std::string& file, std::string& why) {
  const OpenedModule opened = OpenProgramModule(file, kOnlineLibraryEntry, why);
  if (opened.handle == nullptr) return nullptr;
  const OnlineLibrary* library = reinterpret_cast<OnlineLibraryEntry*>(opened.entry)();
  if (library == nullptr) {
    why = std::string("it has no ") + kOnlineLibraryEntry + " (a module of another version of the game)";
    dlclose(opened.handle);
    return nullptr;
  }
  return library;  // the handle stays open: the module is used to the end of the process
}

}  // namespace

std::vector<std::string> OnlineLibrary::Candidates() {
#ifdef BREWHOLLOW_MODULE_BUILD_DIR
  return ProgramModuleCandidates(kFileName, BREWHOLLOW_MODULE_BUILD_DIR);
#else
  return ProgramModuleCandidates(kFileName, "");
#endif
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
      // Two failing candidates read as "a.so: reason one; b.so: reason two".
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
  // A loaded module is kept, so Install(nullptr) returns to it without loading again.
  if (s.module == nullptr) s.tried = false;
}

void OnlineLibrary::UseModuleFile(std::string file) {
  Loaded& s = State();
  const std::lock_guard lock(s.mutex);
  s.moduleFile = std::move(file);
  // Pointers from an earlier Get stay usable, since the old module is not closed.
  s.module = nullptr;
  s.tried = false;
}

}  // namespace engine
