#pragma once
// OpenLink: opens a web link with the desktop's opener ("xdg-open URL"). Only http and https
// links are opened; anything else is refused and logged. The opener is started directly with an
// argument vector, never through a shell, and is not waited for.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr const char* kLinkOpener = "xdg-open";

// Starts a program from argv (argv[0] is looked up on PATH); true when it was started.
using LinkSpawner = std::function<bool(const std::vector<std::string>& argv)>;

// Whether url is an http or https link with a host and no spaces or control characters.
[[nodiscard]] bool IsOpenableLink(std::string_view url);
// The opener's argument vector for url: {"xdg-open", url}.
[[nodiscard]] std::vector<std::string> LinkOpenerArgv(std::string_view url);

// Opens url; false when it is refused or the opener could not be started.
bool OpenLink(std::string_view url);
// Replaces how the opener is started (tests); an empty spawner restores the real one.
void SetLinkSpawner(LinkSpawner spawner);

// The real spawner: posix_spawnp with standard input and output on /dev/null (standard output
// belongs to the game's automation), reaped in the background.
bool SpawnDetached(const std::vector<std::string>& argv);

}  // namespace engine
