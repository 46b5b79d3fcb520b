#pragma once
// SaveFile: a typed object graph stored under a key in an encrypted file.
//
// The graph goes through nlohmann::ordered_json field by field (to_json / from_json of the type),
// so map insertion order and list order survive. A file holds one JSON object of keys; with AES it
// is sealed as a whole (AES-256-GCM, key from the password by PBKDF2-HMAC-SHA256; see SaveCipher).
// Without encryption the file is the JSON text itself. Writes are atomic (AtomicFile); only regular
// files are read or replaced, and a file that is a symbolic link is written through to its target.
// A failing read or write throws SaveFileError and never changes the file.
// Each read or write remembers the file's bytes and object, so a save over the file this process last
// read or wrote (same bytes, same settings) neither decrypts nor parses it again.
// The typed Save and Load need <nlohmann/json.hpp> where they are used; this header brings only the
// library's forward declarations.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/SaveFileError.h"

namespace engine {

enum class EncryptionType { None, AES };

// A save file as read: where it is, its bytes and the JSON text they hold (opened, not parsed).
struct SaveFileText {
  std::string path;
  std::string bytes;
  std::string text;
};

struct SaveFileSettings {
  EncryptionType encryptionType = EncryptionType::None;
  std::string encryptionPassword;  // never logged
  // Relative file names resolve against this folder; empty: the data folder (AppFolders).
  std::string folder;

  // The package's defaults: no encryption, the data folder.
  static SaveFileSettings Defaults() { return {}; }
};

class SaveFile {
 public:
  using Json = nlohmann::ordered_json;

  // The package's default file: "system.pkf" in the data folder.
  static std::string DefaultFilePath();
  // The normalised full path of `file`. A relative name lies under settings.folder (or the data
  // folder) and may not leave it ("../x" throws SaveFileError); an absolute path is taken as given.
  static std::string Resolve(const std::string& file, const SaveFileSettings& settings = {});

  static bool FileExists(const std::string& file, const SaveFileSettings& settings = {});
  // False when the file is missing; throws SaveFileError when it cannot be read or opened.
  static bool KeyExists(const std::string& key, const std::string& file,
                        const SaveFileSettings& settings = {});

  // Replaces the key's value and keeps the file's other keys. When the existing file cannot be read
  // with these settings (damaged, another password), its bytes are first kept beside it as
  // "<file>.unreadable" (a warning is logged) and the new file holds only this key; if even that copy
  // cannot be written, SaveFileError is thrown and nothing changes.
  static void SaveJson(const std::string& key, const Json& value, const std::string& file,
                       const SaveFileSettings& settings = {});
  // SaveJson with the value given as its JSON text, exactly as the value's dump() would write it (the
  // caller vouches for it): the same file as SaveJson's. A save over a file that holds this key and
  // nothing else (one this process read or wrote) writes the file's text around the value's at once,
  // with no document; any other goes through the document as SaveJson.
  static void SaveJsonText(const std::string& key, std::string_view valueText, const std::string& file,
                           const SaveFileSettings& settings = {});
  // Throws SaveFileError when the file is missing or unreadable, or the key is missing.
  static Json LoadJson(const std::string& key, const std::string& file,
                       const SaveFileSettings& settings = {});

  template <class T, class J = Json>
  static void Save(const std::string& key, const T& value, const std::string& file,
                   const SaveFileSettings& settings = {}) {
    SaveJson(key, J(value), file, settings);
  }
  // Throws SaveFileError when the key is missing or the graph does not fit T.
  template <class T, class J = Json>
  static T Load(const std::string& key, const std::string& file, const SaveFileSettings& settings = {}) {
    J j;
    LoadJsonInto(key, file, settings, j);
    try {
      return j.template get<T>();
    } catch (const typename J::exception& e) {
      throw SaveFileError(std::string("the stored \"") + key + "\" does not fit: " + e.what());
    }
  }

  // Whole-file helpers (the cloud copy and the save tools move the file's bytes as they are).
  // ReadAll throws SaveFileError when the file is missing or unreadable; WriteAll needs an object.
  static Json ReadAll(const std::string& file, const SaveFileSettings& settings = {});
  // The same in one read, with nullopt when there is no file (a missing file is not an error).
  static std::optional<Json> TryReadAll(const std::string& file, const SaveFileSettings& settings = {});
  // The file's JSON text without parsing it, nullopt when there is no file; throws SaveFileError as
  // ReadAll does for a file that cannot be read or opened.
  static std::optional<SaveFileText> TryReadText(const std::string& file,
                                                 const SaveFileSettings& settings = {});
  // The object that text holds, as ReadAll gives it (and with its errors).
  static Json ParseText(const SaveFileText& file, const SaveFileSettings& settings = {});
  // Tells the package that the caller has read the text itself and found an object holding `key` and
  // nothing else: a save of that key over the same bytes then neither opens nor parses the file.
  static void RememberSingleKey(const SaveFileText& file, const std::string& key,
                                const SaveFileSettings& settings = {});
  // Removes what writes of `file` left behind when their process was killed; see AtomicFile.
  // Failures are logged, never thrown.
  static int RemoveStaleTemporaries(const std::string& file, const SaveFileSettings& settings = {});
  static void WriteAll(const Json& root, const std::string& file, const SaveFileSettings& settings = {});

 private:
  // LoadJson into out (a call that the typed Load leaves to its use, where the JSON type is complete).
  static void LoadJsonInto(const std::string& key, const std::string& file, const SaveFileSettings& settings,
                           Json& out);
};

}  // namespace engine
