/*
 * Keeps the current sheet in one function-local static slot that starts with a recording sheet, so
 * Current has something to return before any Install. The slot owns the sheet.
 */
#include "engine/platform/ShareSheet.h"

#include "engine/core/Log.h"
#include "engine/platform/Clipboard.h"

namespace engine {

namespace {
std::unique_ptr<ShareSheet>& Slot() {
  static std::unique_ptr<ShareSheet> slot = std::make_unique<RecordingShareSheet>();
  return slot;
}
}  // namespace

ShareSheet& ShareSheet::Current() { return *Slot(); }

// Replacing the sheet destroys the old one, so don't keep a reference from Current() across this
// call.
void ShareSheet::Install(std::unique_ptr<ShareSheet> sheet) {
  Slot() = sheet ? std::move(sheet) : std::make_unique<RecordingShareSheet>();
}

ShareResult RecordingShareSheet::Share(const std::string& filePath, const std::string& text) {
  Log::Info("share " + filePath);
  requests.push_back({filePath, text});
  if (answer == ShareWay::PathCopied) Clipboard::Current().SetText(filePath);
  return {answer};
}

}  // namespace engine
