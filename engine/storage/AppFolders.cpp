/*
 * Works out the game's folders from an override, the XDG variables and the home folder, in that
 * order, and creates them on request. The override and the chosen temporary folder are shared by
 * the whole process and guarded by one mutex. Data and cache paths are worked out anew at each
 * call, while the temporary folder is remembered and checked again before it is reused.
 */
#include "engine/storage/AppFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kAppName = "brewhollow";

struct Folders {
  std::mutex mutex;
  fs::path dataOverride;
  fs::path temporaryBase;  // the system temporary folder it was chosen in
  fs::path temporary;
};

Folders& State() {
  static Folders folders;
  return folders;
}

// An XDG base variable counts only when it holds an absolute path.
std::optional<fs::path> XdgDir(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value == '\0') return std::nullopt;
  fs::path p(value);
  if (!p.is_absolute()) return std::nullopt;
  return p;
}

fs::path HomeDir() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
  return fs::current_path();
}

fs::path Ensure(fs::path folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) Log::Warning("cannot create folder " + folder.string() + ": " + ec.message());
  return folder;
}

// The shared temporary folder is a known name, so it is used only when it is a real folder (no
// symlink) owned by this user and closed to others; otherwise a fresh private one is made.
bool IsPrivateFolder(const fs::path& p) {
  // lstat looks at the link itself, so a symlink fails the folder test. The mask covers group and
  // other: 0700 leaves 0 and passes, 0755 leaves 055 and is refused.
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
         (st.st_mode & 077) == 0;
}

fs::path TemporaryBase() {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  return ec ? fs::path("/tmp") : base;
}

fs::path ChooseTemporary(const fs::path& base) {
  const fs::path named = base / (std::string(kAppName) + "-" + std::to_string(::getuid()));
  // mkdir fails on a name that exists, so success means the folder is new and ours; one that was
  // already there has to pass the check.
  if (::mkdir(named.c_str(), 0700) == 0 || IsPrivateFolder(named)) return named;
  std::string pattern = (base / (std::string(kAppName) + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) != nullptr) {
    Log::Warning("temporary folder " + named.string() + " is not private; using " + pattern);
    return pattern;
  }
  Log::Warning("cannot create a temporary folder in " + base.string() + ": " + std::strerror(errno));
  return named;
}

}  // namespace

void AppFolders::SetDataFolder(const std::string& path) {
  {
    std::lock_guard lock(State().mutex);
    State().dataOverride = path.empty() ? fs::path() : fs::absolute(path).lexically_normal();
  }
  // Outside the lock: the mutex is not recursive, so a reload that asks for DataFolder would
  // otherwise block on it.
  PlayerPrefs::Reload();
}

std::string AppFolders::DataFolder() {
  fs::path folder;
  {
    std::lock_guard lock(State().mutex);
    folder = State().dataOverride;
  }
  if (folder.empty()) folder = XdgDir("XDG_DATA_HOME").value_or(HomeDir() / ".local" / "share") / kAppName;
  return Ensure(folder).string();
}

std::string AppFolders::CacheFolder() {
  fs::path overridden;
  {
    std::lock_guard lock(State().mutex);
    overridden = State().dataOverride;
  }
  if (!overridden.empty()) return Ensure(overridden / "cache").string();
  return Ensure(XdgDir("XDG_CACHE_HOME").value_or(HomeDir() / ".cache") / kAppName).string();
}

std::string AppFolders::TemporaryFolder() {
  std::lock_guard lock(State().mutex);
  Folders& s = State();
  const fs::path base = TemporaryBase();
  // Chosen again when the system's temporary folder has changed, or when the remembered one was
  // removed or opened to others since the last call.
  if (s.temporary.empty() || s.temporaryBase != base || !IsPrivateFolder(s.temporary)) {
    s.temporary = ChooseTemporary(base);
    s.temporaryBase = base;
  }
  return s.temporary.string();
}

}  // namespace engine
