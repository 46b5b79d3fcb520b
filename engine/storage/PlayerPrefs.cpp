#include "engine/storage/PlayerPrefs.h"

#include <filesystem>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
constexpr const char* kFileName = "prefs.json";

struct Prefs {
  std::mutex mutex;
  bool loaded = false;
  Json values = Json::object();
  // The bytes of a file that did not parse: kept aside by the Save that replaces it.
  std::optional<std::string> damaged;
  // Why a file that is there could not be read at all (so its bytes cannot be kept): Save refuses.
  std::string unreachable;
  // The values in memory differ from the file's: a change whose write failed.
  bool unwritten = false;
  // The last write failed and said so; the next failures stay quiet until a write succeeds.
  bool failing = false;
  // Batches open: changes wait for the last one to close.
  int batches = 0;
};

Prefs& State() {
  static Prefs prefs;
  return prefs;
}

// The values, read from the file the first time they are needed. Call with the mutex held.
Json& Values() {
  Prefs& p = State();
  if (p.loaded) return p.values;
  p.loaded = true;
  p.values = Json::object();
  const std::string path = PlayerPrefs::FilePath();
  std::optional<std::string> text;
  try {
    text = AtomicFile::Read(path);
  } catch (const std::exception& e) {
    p.unreachable = e.what();
    Log::Warning("player preferences " + path +
                 " cannot be read, starting empty; the file is left as it is: " + e.what());
    return p.values;
  }
  if (!text) return p.values;
  try {
    Json parsed = Json::parse(*text);
    if (!parsed.is_object()) throw std::runtime_error("it does not hold a JSON object");
    p.values = std::move(parsed);
  } catch (const std::exception& e) {
    Log::Warning("player preferences " + path + " cannot be read, starting empty: " + e.what());
    if (!text->empty()) p.damaged = std::move(text);
  }
  return p.values;
}

template <class F>
auto Locked(F&& f) {
  std::lock_guard lock(State().mutex);
  return f(Values());
}

// Writes the values to the file, keeping a damaged file's bytes aside first. Throws when it cannot.
// Call with the mutex held.
void WriteFile(const Json& v) {
  Prefs& p = State();
  const std::string path = PlayerPrefs::FilePath();
  if (!p.unreachable.empty())
    throw std::runtime_error("player preferences " + path + " are not replaced, as they could not be read (" +
                             p.unreachable + ")");
  if (p.damaged) {
    const std::string aside = AtomicFile::KeepAside(path, *p.damaged);
    Log::Warning("player preferences " + path + " could not be read; their old content is kept as " + aside);
    p.damaged.reset();
  }
  // A string that is not UTF-8 is written with replacement characters rather than failing the write.
  const std::string text = v.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  AtomicFile::Write(path, text);
  p.unwritten = false;
  p.failing = false;
}

// Writes what is not on disk yet; a failure is logged once and the values stay in memory, to be
// written with the next change or flush. Call with the mutex held.
void WriteUnwritten(const Json& v) {
  Prefs& p = State();
  if (!p.unwritten) return;
  try {
    WriteFile(v);
  } catch (const std::exception& e) {
    if (!p.failing) Log::Warning(std::string("cannot write the player preferences: ") + e.what());
    p.failing = true;
  }
}

// Runs change(values) and, when it reports a change, writes the file at once (or when the last batch
// open closes).
template <class F>
void Change(F&& change) {
  Locked([&](Json& v) {
    if (!change(v)) return;
    State().unwritten = true;
    if (State().batches == 0) WriteUnwritten(v);
  });
}

}  // namespace

std::string PlayerPrefs::FilePath() {
  return (std::filesystem::path(AppFolders::DataFolder()) / kFileName).string();
}

bool PlayerPrefs::HasKey(const std::string& key) {
  return Locked([&](Json& v) { return v.contains(key); });
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  Change([&](Json& v) { return v.erase(key) > 0; });
}

void PlayerPrefs::DeleteAll() {
  Change([](Json& v) {
    if (v.empty()) return false;
    v = Json::object();
    return true;
  });
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
  Change([&](Json& v) {
    const auto it = v.find(key);
    if (it != v.end() && it->is_number_integer() && *it == value) return false;
    v[key] = value;
    return true;
  });
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
  // Stored as a JSON float ("-1.0"), so that a reload still knows it is a float.
  const auto stored = static_cast<double>(value);
  Change([&](Json& v) {
    const auto it = v.find(key);
    if (it != v.end() && it->is_number_float() && it->get<double>() == stored) return false;
    v[key] = stored;
    return true;
  });
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Change([&](Json& v) {
    const auto it = v.find(key);
    if (it != v.end() && it->is_string() && it->get_ref<const std::string&>() == value) return false;
    v[key] = value;
    return true;
  });
}

int PlayerPrefs::GetInt(const std::string& key, int fallback) {
  return Locked([&](Json& v) {
    const auto it = v.find(key);
    if (it == v.end() || !it->is_number_integer()) return fallback;
    if (it->is_number_unsigned()) {
      const auto u = it->get<std::uint64_t>();
      return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u)
                                                                              : fallback;
    }
    const auto i = it->get<std::int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max() ? static_cast<int>(i)
                                                                                        : fallback;
  });
}

float PlayerPrefs::GetFloat(const std::string& key, float fallback) {
  return Locked([&](Json& v) {
    const auto it = v.find(key);
    if (it == v.end() || !it->is_number_float()) return fallback;
    return static_cast<float>(it->get<double>());
  });
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
  return Locked([&](Json& v) {
    const auto it = v.find(key);
    if (it == v.end() || !it->is_string()) return fallback;
    return it->get<std::string>();
  });
}

void PlayerPrefs::Save() {
  Locked([](Json& v) {
    if (State().unwritten) WriteFile(v);
  });
}

void PlayerPrefs::Flush() {
  Locked([](Json& v) { WriteUnwritten(v); });
}

void PlayerPrefs::Reload() {
  std::lock_guard lock(State().mutex);
  State().loaded = false;
  State().values = Json::object();
  State().damaged.reset();
  State().unreachable.clear();
  State().unwritten = false;
  State().failing = false;
}

PlayerPrefs::Batch::Batch() {
  std::lock_guard lock(State().mutex);
  ++State().batches;
}

PlayerPrefs::Batch::~Batch() {
  std::lock_guard lock(State().mutex);
  if (--State().batches == 0 && State().unwritten) WriteUnwritten(Values());
}

}  // namespace engine
