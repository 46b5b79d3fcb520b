#pragma once
// Save tools for the program's --export-save / --import-save and the script command "dump".
#include <string>

#include "game/state/SaveData.h"

namespace brew {

// Decrypts dataDir's save file (its "system" record) with the game's settings and writes it to
// outJsonPath as pretty JSON. Throws std::runtime_error with the reason (nothing is written then),
// also when outJsonPath is one of the data folder's own files (the save, the preferences, the config).
void ExportSave(const std::string& dataDir, const std::string& outJsonPath);

// Reads inJsonPath, checks that it fits SaveData and writes it as dataDir's save file, encrypted
// as the game does. A JSON that does not fit, or holds a field out of range for the authored content
// (CheckRecordRanges), is refused with the reason and the field's path (std::runtime_error) and
// nothing is written.
void ImportSave(const std::string& dataDir, const std::string& inJsonPath);

// The record as one line of JSON.
std::string DumpSaveData(const SaveData& data);

}  // namespace brew
