/*
 * Checks a web link and passes it to the desktop's opener as a separate process. OpenLink filters
 * the address first, then uses the installed spawner or SpawnDetached. A true result means the
 * process was started, not that a page opened.
 */
#include "engine/platform/OpenLink.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX

namespace engine {

namespace {
LinkSpawner& Spawner() {
  static LinkSpawner spawner;
  return spawner;
}

// Only text is lowercased, so prefix must already be lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}
}  // namespace

bool IsOpenableLink(std::string_view url) {
  std::size_t rest = 0;
  if (StartsWithNoCase(url, "https://")) {
    rest = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    rest = 7;
  } else {
    return false;
  }
  if (url.size() <= rest || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
  for (char ch : url) {
    // As a signed char, UTF-8 bytes from 0x80 up would be negative and fail the test below.
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7F) return false;
  }
  return true;
}

std::vector<std::string> LinkOpenerArgv(std::string_view url) { return {kLinkOpener, std::string(url)}; }

bool OpenLink(std::string_view url) {
  if (!IsOpenableLink(url)) {
    Log::Warning("OpenLink refused a link that is not an http or https address");
    return false;
  }
  const std::vector<std::string> argv = LinkOpenerArgv(url);
  const LinkSpawner& spawner = Spawner();
  const bool started = spawner ? spawner(argv) : SpawnDetached(argv);
  if (!started) Log::Warning(std::string("OpenLink could not start ") + kLinkOpener);
  return started;
}

void SetLinkSpawner(LinkSpawner spawner) { Spawner() = std::move(spawner); }

bool SpawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // The pointers borrow argv's strings, which must stay unchanged until the spawn returns.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));  // NOLINT: posix API
  // posix_spawnp finds the end of the arguments by this null pointer.
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // The error comes back as the return value, not through errno.
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  // The opener may outlive this call (it can wait for a browser): reap it off the main thread.
  std::thread([pid] {
    int status = 0;
    // A signal can interrupt the wait, so it is retried; an unreaped child would stay a zombie.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace engine
