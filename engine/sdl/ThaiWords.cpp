/*
 * Turns a UTF-8 run into wide characters, asks libthai where words end, and maps the character
 * positions it returns back to byte offsets. The dictionary is opened once, at construction.
 */
#include "engine/sdl/ThaiWords.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace engine::sdl {

void ThaiWords::Closer::operator()(ThBrk* brk) const { th_brk_delete(brk); }

ThaiWords::ThaiWords() : brk_(th_brk_new(nullptr)) {
  if (!brk_) Log::Warning("Thai word dictionary not found: Thai lines wrap between letters");
}

ThaiWords::~ThaiWords() = default;

std::vector<std::size_t> ThaiWords::Breaks(std::string_view utf8) const {
  std::vector<std::size_t> out;
  if (!brk_ || utf8.empty()) return out;
  // Wide characters for the dictionary, and the byte offset where each one starts.
  std::vector<thwchar_t> wide;
  std::vector<std::size_t> offsets;
  std::size_t i = 0;
  while (i < utf8.size()) {
    offsets.push_back(i);
    wide.push_back(static_cast<thwchar_t>(NextCodePoint(utf8, i)));
  }
  offsets.push_back(utf8.size());
  wide.push_back(0);
  std::vector<int> pos(wide.size());
  const int found = th_brk_wc_find_breaks(brk_.get(), wide.data(), pos.data(), pos.size());
  for (int k = 0; k < found; ++k) {
    const auto at = static_cast<std::size_t>(pos[static_cast<std::size_t>(k)]);
    // offsets has one entry more than there are characters, so this drops a break at the run's
    // end. With four 3-byte letters, break 2 gives byte 6 and break 4 is dropped.
    if (at > 0 && at + 1 < offsets.size()) out.push_back(offsets[at]);
  }
  return out;
}

}  // namespace engine::sdl
