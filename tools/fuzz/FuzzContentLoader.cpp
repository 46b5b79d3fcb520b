// libFuzzer target: one authored content file replaced by the input, the whole content then loaded the
// way the game loads it at start, and the effects' looks read as the scene reads them.
//
// The first byte picks the file (modulo the number of files), the rest is its bytes. Every input must
// either load or fail with ContentError naming the file; anything else escaping is a bug.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/state/ContentLoader.h"
#include "game/state/EffectLooks.h"
#include "tools/fuzz/FuzzShared.h"

namespace {

namespace fs = std::filesystem;

std::string folder;                // a private copy of the shipped content, made at start
std::vector<std::string> shipped;  // the shipped bytes of each file

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Check(static_cast<bool>(out));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const fs::path base = fs::is_directory("/dev/shm") && ::access("/dev/shm", W_OK) == 0
                            ? fs::path("/dev/shm")
                            : fs::temp_directory_path();
  folder = (base / "brewhollow-content-fuzz-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) std::abort();
  for (const char* file : fuzz::kContentFiles) {
    shipped.push_back(ReadAll(fs::path(BREW_CONTENT_DIR) / file));
    WriteAll(fs::path(folder) / file, shipped.back());
  }
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(folder, ec);
  });
  // The shipped content loads.
  static_cast<void>(brew::LoadContent(folder));
  static_cast<void>(brew::LoadEffectLooks(folder));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t which = data[0] % std::size(fuzz::kContentFiles);
  const fs::path path = fs::path(folder) / fuzz::kContentFiles[which];
  WriteAll(path, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  try {
    static_cast<void>(brew::LoadContent(folder));
    static_cast<void>(brew::LoadEffectLooks(folder));
  } catch (const brew::ContentError& e) {
    // The fault names a content file.
    Check(std::string(e.what()).rfind("content/", 0) == 0);
  }
  WriteAll(path, shipped[which]);
  return 0;
}
