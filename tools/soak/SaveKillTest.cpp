#include "tools/soak/SaveKillTest.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "engine/storage/AppFolders.h"
#include "engine/storage/SaveFile.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"
#include "game/state/SaveSettings.h"

namespace brew::soak {
namespace {

void Say(int fd, char what, long long n) {
  char line[32];
  const int len = std::snprintf(line, sizeof line, "%c %lld\n", what, n);
  if (::write(fd, line, static_cast<std::size_t>(len)) < 0) ::_exit(3);
}

// The record the save file holds, in one read; nullopt when there is no file or no record in it.
std::optional<SaveData> RecordOnDisk(const engine::SaveFileSettings& settings) {
  const auto root = engine::SaveFile::TryReadAll(kSaveFileName, settings);
  if (!root) return std::nullopt;
  const auto it = root->find(kSaveKey);
  if (it == root->end()) return std::nullopt;
  return ReadSaveData(*it);
}

// The child: from the file's record (or a new game), one save after another as the game saves, each
// with one coin more.
[[noreturn]] void SaveLoop(int fd) {
  SaveData d = SaveData::NewGame();
  engine::SaveFileSettings settings;
  try {
    settings = GameSaveSettings();
    if (auto onDisk = RecordOnDisk(settings)) d = std::move(*onDisk);
  } catch (...) {
    ::_exit(4);
  }
  for (long long n = d.money + 1;; ++n) {
    d.money = d.moneyTmp = static_cast<int>(n);
    Say(fd, 'S', n);
    SaveManager::WriteRecord(d, settings);
    Say(fd, 'D', n);
  }
}

// Reads what the child says until it has said `what` `times` times (at most 30 s; less when it ends).
void ReadUntil(int fd, std::string& said, char what, long times) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  char buf[256];
  while (std::count(said.begin(), said.end(), what) < times) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now())
            .count();
    pollfd p{fd, POLLIN, 0};
    if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) return;
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) return;
    said.append(buf, static_cast<std::size_t>(n));
  }
}

}  // namespace

KillTestResult RunKillTest(int kills, std::uint32_t seed, const std::string& folder, long long killWithinUs) {
  namespace fs = std::filesystem;
  KillTestResult r;
  std::string dir = folder;
  bool own = false;
  if (dir.empty()) {
    dir = (fs::temp_directory_path() / "brewhollow-kill-XXXXXX").string();
    if (::mkdtemp(dir.data()) == nullptr) return {false, 0, 0, "cannot make a folder"};
    own = true;
  }
  fs::create_directories(dir);
  engine::AppFolders::SetDataFolder(dir);
  const engine::SaveFileSettings settings = GameSaveSettings();
  std::mt19937 rng(seed);
  // The kill comes at a random moment within about three saves' time from the child's first save; the
  // first child runs three saves to time the last two (a sanitizer build is slower).
  std::uniform_int_distribution<long long> delayUs(0, 40000);
  long long expectedAtLeast = 0;
  for (int k = 0; k < kills && r.ok; ++k) {
    int fds[2];
    if (::pipe(fds) != 0) return {false, k, r.saves, "no pipe"};
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return {false, k, r.saves, "cannot fork"};
    if (child == 0) {
      ::close(fds[0]);
      SaveLoop(fds[1]);
    }
    ::close(fds[1]);
    // Once the child has read the file and begun its first save, kill it at a random moment: the
    // moment counts from there, so that a slow start (a sanitizer build) still leaves saves to finish.
    std::string said;
    ReadUntil(fds[0], said, 'S', 1);
    if (k == 0 && killWithinUs >= 0) {
      delayUs = std::uniform_int_distribution<long long>(0, killWithinUs);
    } else if (k == 0) {
      ReadUntil(fds[0], said, 'D', 1);
      const auto from = std::chrono::steady_clock::now();
      ReadUntil(fds[0], said, 'D', 3);
      const auto us =
          std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - from)
              .count();
      delayUs = std::uniform_int_distribution<long long>(0, std::max<long long>(1000, us * 3 / 2));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    if (WIFEXITED(status)) {
      r.ok = false;
      r.broken = "the saving child ended by itself with code " + std::to_string(WEXITSTATUS(status)) +
                 " (it could not read the file it left before)";
      break;
    }
    long long started = -1, done = -1;
    std::istringstream lines(said);
    for (char what; lines >> what;) {
      long long n = 0;
      lines >> n;
      (what == 'S' ? started : done) = n;
      if (what == 'D') ++r.saves;
    }
    ++r.kills;
    // What the file holds: a new game when no save had begun, else the last save begun or the one before.
    long long onDisk = -1;
    try {
      if (const auto record = RecordOnDisk(settings)) onDisk = record->money;
    } catch (const std::exception& e) {
      r.ok = false;
      r.broken = "kill " + std::to_string(k + 1) + ": the file does not load: " + e.what();
      break;
    }
    const long long floor = done >= 0 ? done : expectedAtLeast;
    const long long ceiling = started >= 0 ? started : expectedAtLeast;
    if (onDisk >= 0 && (onDisk < floor || onDisk > ceiling)) {
      r.ok = false;
      r.broken = "kill " + std::to_string(k + 1) + ": the file holds save " + std::to_string(onDisk) +
                 ", but the last save begun was " + std::to_string(started) + " and the last finished " +
                 std::to_string(done);
    } else if (onDisk < 0 && done >= 0) {
      r.ok = false;
      r.broken = "kill " + std::to_string(k + 1) + ": a save finished, but the file is gone";
    }
    if (onDisk >= 0) expectedAtLeast = onDisk;
  }
  // Kills that never let a save finish have shown nothing about the file a finished save leaves.
  if (r.ok && r.kills > 0 && r.saves == 0) {
    r.ok = false;
    r.broken = "no save finished in " + std::to_string(r.kills) + " kills, so nothing was tested";
  }
  if (own) {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  return r;
}

}  // namespace brew::soak
