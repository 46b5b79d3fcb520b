#pragma once
// SaveManager: owns the game's one SaveData, reads it from the save file or makes a new game's record,
// writes it back, chooses the language at start and keeps the player preferences it seeds.
#include <ctime>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/OwnedCallback.h"
#include "engine/core/Ref.h"
#include "engine/storage/SaveFile.h"
#include "game/state/SaveData.h"

namespace brew {

class SaveManager : public engine::Component {
 public:
  static inline engine::Ref<SaveManager> Ins;

  // Set by the hub and owned by it: they run only while it lives.
  engine::OwnedCallback<> onLoaded;
  engine::OwnedCallback<> onSaved;
  // The game's record: null until Load; scene objects may keep handles on its entries.
  std::shared_ptr<SaveData> data;
  std::string lang = "TH";
  bool availableSaving = true;
  engine::SaveFileSettings setting;
  // Why the last Load could not read the save file; empty when it read it or found none. The file is
  // then left untouched, and the start-up shows that it cannot be read.
  std::string loadError;
  // Why the last Save did not write the file; empty before the first save and after one that wrote it.
  std::string saveError;

  // Reads the record from "system.pkf" (or makes a new game's record), then runs onLoaded.
  // A file that cannot be read is logged and named in loadError; then onLoaded does not run and the
  // file is left as it was. A failing onLoaded is logged.
  void Load();
  // Stamps saveDate when asked, writes the record under "system", writes the preferences when a change
  // of theirs is not on disk yet, and runs onSaved. A failing write of the record is logged and kept in
  // saveError, and onSaved does not run; one of the preferences is logged once and fails nothing.
  void Save(bool _saveDate = false);
  // data = a new game's record.
  void SetNewData();

  [[nodiscard]] float MasterVolume() const;
  [[nodiscard]] float BGMVolume() const;
  [[nodiscard]] float SFXVolume() const;
  void SaveMasterVolume(float value);
  void SaveBGMVolume(float value);
  void SaveSFXVolume(float value);
  // Deletes every player preference.
  void DeleteAllPreferences();

  // The local time in the form "yyyy-MM-dd HHmmss".
  static std::string FormatSaveDate(std::time_t when);
  // Writes `record` under "system" into the save file as Save does; throws SaveFileError (or the
  // document's refusal of the record) when it cannot.
  static void WriteRecord(const SaveData& record, const engine::SaveFileSettings& settings);

 protected:
  // Registers Ins, chooses the language, seeds the missing preferences, builds the storage settings,
  // and removes the temporary files of saves that were killed half-way.
  void Awake() override;
};

// The record held by the save manager behind a handle; nullptr when either is missing.
inline SaveData* RecordOf(const engine::Ref<SaveManager>& manager) {
  const SaveManager* m = manager.get();
  return m != nullptr ? m->data.get() : nullptr;
}

}  // namespace brew
