#pragma once
// ThaiWords: where Thai text may break between words. Thai is written without spaces between words,
// so a line that has to wrap looks its words up in libthai's dictionary instead of cutting a word in
// two.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

typedef struct _ThBrk ThBrk;  // NOLINT: libthai's own declaration

namespace engine::sdl {

class ThaiWords {
 public:
  ThaiWords();  // without the dictionary, Breaks finds none
  ~ThaiWords();
  ThaiWords(const ThaiWords&) = delete;
  ThaiWords& operator=(const ThaiWords&) = delete;

  // Byte offsets inside a UTF-8 run, in order, where one word ends and the next begins (neither 0
  // nor the run's size).
  [[nodiscard]] std::vector<std::size_t> Breaks(std::string_view utf8) const;

 private:
  struct Closer {
    void operator()(ThBrk* brk) const;
  };
  std::unique_ptr<ThBrk, Closer> brk_;
};

}  // namespace engine::sdl
