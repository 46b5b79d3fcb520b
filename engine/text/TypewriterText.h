#pragma once
// TypewriterText: types a text out letter by letter and says when the whole text shows.
//
// Letters are what a reader sees as one: a code point with the marks written on it, so a
// half-typed Thai text never shows a tone or vowel mark without its consonant. Typing runs in real
// time by default, so that a message still types while the game's clock is stopped.
//
// onTextShowed fires exactly once per text shown with Show: on the frame its last letter appears,
// or at once when SkipTypewriter shows the rest. Showing a new text replaces the old one, whose
// completion then never fires. An empty text completes on the next frame.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/text/TextEvent.h"

namespace engine {

class TypewriterText : public Component {
 public:
  float charactersPerSecond = 30;  // 0 or less: the whole text on the next frame
  bool useUnscaledTime = true;     // false: typing follows the game's time scale

  TextEvent<> onTextShowed;
  // Every change of the shown part (the scene wires it to the text component that draws it).
  TextEvent<const std::string&> onVisibleTextChanged;

  // Starts typing text from its first letter, at the component's speed or the given one.
  void Show(std::string text);
  void Show(std::string text, float lettersPerSecond);
  void ShowWithSecondsPerLetter(std::string text, float secondsPerLetter);
  // Shows the rest of the text at once; fires onTextShowed if it has not fired for this text.
  void SkipTypewriter();

  [[nodiscard]] const std::string& fullText() const { return text_; }
  [[nodiscard]] const std::string& visibleText() const { return visible_; }
  [[nodiscard]] int visibleLetters() const { return shown_; }
  [[nodiscard]] int totalLetters() const { return static_cast<int>(ends_.size()); }
  // A text is shown and its completion has not fired yet.
  [[nodiscard]] bool isTyping() const { return active_ && !completed_; }

  // Advances typing by seconds (Update does this every frame with the chosen clock).
  void Advance(float seconds);

 protected:
  void Update() override;

 private:
  void Reveal(int letters);
  void Complete();

  std::string text_;
  std::string visible_;
  std::vector<std::size_t> ends_;  // byte offset where each letter ends
  float speed_ = 30;
  double elapsed_ = 0;
  int shown_ = 0;
  bool active_ = false;
  bool completed_ = false;
  unsigned generation_ = 0;  // counts Show calls, so a handler that shows a new text stops the old
};

}  // namespace engine
