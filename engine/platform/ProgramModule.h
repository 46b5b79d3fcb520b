#pragma once
// A module of the program: a shared library beside it (or in the build folder it was built in) that
// the program loads only when it needs what the module holds, and reaches through one entry function.
#include <string>
#include <vector>

namespace engine {

// The files a module named `fileName` is looked for in, in order: beside the program, then in
// `buildFolder` (when given and not the same place).
std::vector<std::string> ProgramModuleCandidates(const std::string& fileName, const std::string& buildFolder);

struct OpenedModule {
  void* handle = nullptr;  // for dlclose; the module itself stays mapped for good
  void* entry = nullptr;   // the entry function's address
};

// Opens the module with every symbol bound now (a module that does not fit this program fails here,
// not mid-run) and finds its entry function. Without either: nothing opened, and why in `why`.
OpenedModule OpenProgramModule(const std::string& file, const char* entryName, std::string& why);

}  // namespace engine
