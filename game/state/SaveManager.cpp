#include "game/state/SaveManager.h"

#include <ctime>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/state/RecordTextReader.h"
#include "game/state/RecordTextWriter.h"
#include "game/state/SaveSettings.h"
#include "game/state/SystemLanguage.h"

namespace brew {

using engine::Log;
using engine::PlayerPrefs;

void SaveManager::Awake() {
  Ins = this;
  // A stored language outside the game's four codes (an edited or older preferences file) counts as
  // none: every text that is picked by the code's name must find its field.
  const std::string stored = PlayerPrefs::HasKey("Lang") ? PlayerPrefs::GetString("Lang") : std::string();
  if (IsLanguageCode(stored))
    lang = stored;
  else
    lang = LangForSystemLanguage(SystemLanguageCode());
  if (!PlayerPrefs::HasKey("BGMVolume")) PlayerPrefs::SetFloat("BGMVolume", -1.0F);
  if (!PlayerPrefs::HasKey("SFXVolume")) PlayerPrefs::SetFloat("SFXVolume", -1.0F);
  if (!PlayerPrefs::HasKey("rate")) PlayerPrefs::SetInt("rate", 0);
  setting = GameSaveSettings();
  // What saves killed half-way left behind.
  engine::SaveFile::RemoveStaleTemporaries(kSaveFileName, setting);
  try {
    engine::AtomicFile::RemoveStaleTemporaries(PlayerPrefs::FilePath());
  } catch (const std::exception& e) {
    Log::Warning(std::string("cannot clear the temporary files of the player preferences: ") + e.what());
  }
}

void SaveManager::Load() {
  loadError.clear();
  try {
    // One read of the file: a missing file is a new game; one that is there but cannot be read
    // (damaged, another password, no permission on the file or its folder) is an error.
    const std::optional<engine::SaveFileText> file = engine::SaveFile::TryReadText(kSaveFileName, setting);
    if (!file) {
      Log::Info("new Save DATA");
      SetNewData();
    } else if (std::optional<SaveData> record = RecordTextReader::File(file->text, kSaveKey)) {
      // The file as the game writes it, read straight from its text.
      Log::Info("PKF Loaded 2");
      data = std::make_shared<SaveData>(std::move(*record));
      engine::SaveFile::RememberSingleKey(*file, kSaveKey, setting);
    } else {
      // Any other text goes through the JSON document, which accepts it or says what is wrong.
      const OrderedJson root = engine::SaveFile::ParseText(*file, setting);
      if (const auto it = root.find(kSaveKey); it != root.end()) {
        Log::Info("PKF Loaded 2");
        data = std::make_shared<SaveData>(ReadSaveData(*it, file->path));
      } else {
        SetNewData();
      }
    }
  } catch (const std::exception& e) {
    loadError = e.what();
    Log::Error(std::string("Load failed: ") + e.what());
    return;
  }
  try {
    onLoaded();
  } catch (const std::exception& e) {
    Log::Error(std::string("Load failed: ") + e.what());
  }
}

void SaveManager::SetNewData() {
  Log::Info("new data!!");
  data = std::make_shared<SaveData>(SaveData::NewGame());
}

std::string SaveManager::FormatSaveDate(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char buf[32];
  const std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%d %H%M%S", &local);
  return std::string(buf, n);
}

void SaveManager::WriteRecord(const SaveData& record, const engine::SaveFileSettings& settings) {
  if (const std::optional<std::string> text = RecordTextWriter::Record(record))
    engine::SaveFile::SaveJsonText(kSaveKey, *text, kSaveFileName, settings);
  else  // the document says what it cannot write
    engine::SaveFile::Save(kSaveKey, record, kSaveFileName, settings);
}

void SaveManager::Save(bool _saveDate) {
  if (!data) {
    saveError = "no record has been loaded";
    Log::Error("Save failed: " + saveError);
    return;
  }
  try {
    if (_saveDate) data->saveDate = FormatSaveDate(std::time(nullptr));
    WriteRecord(*data, setting);
    // Only a change whose own write failed is left to write; a failure here does not fail the save.
    PlayerPrefs::Flush();
  } catch (const std::exception& e) {
    saveError = e.what();
    Log::Error("Save failed: " + saveError);
    return;
  }
  saveError.clear();
  onSaved();
}

float SaveManager::MasterVolume() const { return PlayerPrefs::GetFloat("MasterVolume", 0); }
float SaveManager::BGMVolume() const { return PlayerPrefs::GetFloat("BGMVolume", 0); }
float SaveManager::SFXVolume() const { return PlayerPrefs::GetFloat("SFXVolume", 0); }
void SaveManager::SaveMasterVolume(float value) { PlayerPrefs::SetFloat("MasterVolume", value); }
void SaveManager::SaveBGMVolume(float value) { PlayerPrefs::SetFloat("BGMVolume", value); }
void SaveManager::SaveSFXVolume(float value) { PlayerPrefs::SetFloat("SFXVolume", value); }
void SaveManager::DeleteAllPreferences() { PlayerPrefs::DeleteAll(); }

}  // namespace brew
