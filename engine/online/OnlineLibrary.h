#pragma once
// OnlineLibrary: the code of the cloud that needs the network and date libraries (the WebDAV services
// over libcurl, the date formatting over ICU), as the program sees it. It is built as a module of its
// own, kFileName beside the program, loaded the first time the cloud is needed, so that a run that never
// uses the cloud never maps those libraries. Nothing here names them.
#include <memory>
#include <string>
#include <vector>

#include "engine/online/DateFormat.h"
#include "engine/online/OnlineServices.h"

namespace engine {

class OnlineLibrary {
 public:
  static constexpr const char* kFileName = "brewhollow-online.so";

  OnlineLibrary() = default;
  OnlineLibrary(const OnlineLibrary&) = delete;
  OnlineLibrary& operator=(const OnlineLibrary&) = delete;
  virtual ~OnlineLibrary() = default;

  // The services over the data folder of AppFolders and the cloud account of its settings.
  [[nodiscard]] virtual std::unique_ptr<OnlineServices> ServicesFromSettings() const = 0;
  [[nodiscard]] virtual const DateFormat& dates() const = 0;

  // The library in use (main thread): the installed one, else the module, loaded on the first call
  // and kept to the end of the process. nullptr when the module cannot be loaded; `why` then names each
  // file tried and why it failed. A failed load is not tried again until Install or UseModuleFile.
  static const OnlineLibrary* Get(std::string* why = nullptr);
  // A library linked into the program itself (tests); nullptr goes back to the module.
  static void Install(const OnlineLibrary* library);
  // Loads the module from exactly `file` from now on (tests); "" for Candidates().
  static void UseModuleFile(std::string file);
  // Where the module is looked for, in order: beside the program, then the build tree's.
  static std::vector<std::string> Candidates();
};

// The module's one entry point: a C function of this name returning its OnlineLibrary, which lives as
// long as the module. The number changes whenever these classes do, so that a stale module is refused.
using OnlineLibraryEntry = const OnlineLibrary*();
inline constexpr const char* kOnlineLibraryEntry = "brewhollow_online_1";

}  // namespace engine
