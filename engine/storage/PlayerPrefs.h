#pragma once
// PlayerPrefs: small values kept per app by key, in "prefs.json" of the data folder.
// A change is written at once (atomically), or, while a Batch is open, when the last Batch open closes;
// setting a value a key already holds, with its type, is no
// change and writes nothing. A write that fails is logged once (until one succeeds again) and the
// values stay in memory, to be written with the next change, Flush or Save.
// Each value keeps its type (int, float or string); the file is read on first use. A damaged file is
// logged and read as empty, and stays on disk until the first write, which first keeps its bytes as
// "prefs.json.unreadable". A file that is there but cannot be read at all (no permission, not a
// regular file) is never replaced: its writes fail.
#include <string>

namespace engine {

class PlayerPrefs {
 public:
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  // The fallback when the key is missing or holds another type.
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  // Writes the values when a change is not on disk yet (its write failed); throws std::runtime_error
  // naming the path when it cannot (the values stay in memory).
  static void Save();
  // The same, with a failure logged once instead of thrown (the end of a run, a save of the game).
  static void Flush();
  // Forgets what is in memory so the next access reads the file again (tests, a new data folder).
  static void Reload();
  // The file Save writes: "prefs.json" in the data folder.
  static std::string FilePath();

  // While one is open, changes stay in memory; when the last one open closes, what changed is written
  // in one write, a failure logged once as a change's is. Save and Flush still write at once. A
  // scene's loading is one batch, so the changes its objects make on waking reach the disk together.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };
};

}  // namespace engine
