/*
 * Opens the shared library that does the drawing and keeps its handle and its FrontEnd together.
 * Each failed try adds its reason to one text, which becomes the exception when no file loads, so
 * a constructor that returns has set frontEnd_.
 */
#include "app/FrontEndModule.h"

#include <dlfcn.h>

#include <stdexcept>

#include "engine/platform/ProgramModule.h"

namespace brew::app {
namespace {

std::runtime_error CannotLoad(const std::string& tried) {
  return std::runtime_error("the window and picture module cannot be loaded, so nothing can be drawn" +
                            tried);
}

}  // namespace

std::vector<std::string> FrontEndModule::Candidates() {
#ifdef BREWHOLLOW_MODULE_BUILD_DIR
  return engine::ProgramModuleCandidates(kFileName, BREWHOLLOW_MODULE_BUILD_DIR);
#else
  return engine::ProgramModuleCandidates(kFileName, "");
#endif
}

FrontEndModule::FrontEndModule() {
  std::string tried;
  for (const std::string& file : Candidates()) {
    std::string why;
    if (TryLoad(file, why)) return;
    // Starts with a separator because CannotLoad appends the text straight to its sentence.
    tried += "; " + file + ": " + why;
  }
  throw CannotLoad(tried.empty() ? std::string(": no place to look for ") + kFileName : tried);
}

FrontEndModule::FrontEndModule(const std::string& file) {
  std::string why;
  if (!TryLoad(file, why)) throw CannotLoad("; " + file + ": " + why);
}

bool FrontEndModule::TryLoad(const std::string& file, std::string& why) {
  const engine::OpenedModule opened = engine::OpenProgramModule(file, kFrontEndEntry, why);
  if (opened.handle == nullptr) return false;
  const FrontEnd* frontEnd = reinterpret_cast<FrontEndEntry*>(opened.entry)();
  if (frontEnd == nullptr) {
    why = std::string("it has no ") + kFrontEndEntry + " (a module of another version of the game)";
    // Closed here because handle_ does not hold it yet, so the destructor would not release it.
    dlclose(opened.handle);
    return false;
  }
  // Set only after both checks, so a failed try leaves the members untouched for the next
  // candidate.
  handle_ = opened.handle;
  frontEnd_ = frontEnd;
  file_ = file;
  return true;
}

FrontEndModule::~FrontEndModule() {
  if (handle_ != nullptr) dlclose(handle_);
}

}  // namespace brew::app
