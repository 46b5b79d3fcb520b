/*
 * Keeps one process-wide clipboard, created on first use; Install destroys the previous one, so
 * references from Current() end there.
 */
#include "engine/platform/Clipboard.h"

namespace engine {

namespace {
std::unique_ptr<Clipboard>& Slot() {
  static std::unique_ptr<Clipboard> slot = std::make_unique<InMemoryClipboard>();
  return slot;
}
}  // namespace

Clipboard& Clipboard::Current() { return *Slot(); }

void Clipboard::Install(std::unique_ptr<Clipboard> clipboard) {
  Slot() = clipboard ? std::move(clipboard) : std::make_unique<InMemoryClipboard>();
}

}  // namespace engine
