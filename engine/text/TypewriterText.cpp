/*
 * Turns elapsed time into a count of letters and the count into a prefix of the text. Show resets
 * the state and cuts the text into letters; Advance and SkipTypewriter then raise the count
 * through Reveal and finish through Complete. Handlers run inside these calls and may start
 * another text.
 */
#include "engine/text/TypewriterText.h"

#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/text/Utf8.h"

namespace engine {

void TypewriterText::Show(std::string text) { Show(std::move(text), charactersPerSecond); }

void TypewriterText::Show(std::string text, float lettersPerSecond) {
  ++generation_;
  text_ = std::move(text);
  ends_ = utf8::LetterEnds(text_);
  speed_ = lettersPerSecond;
  elapsed_ = 0;
  active_ = true;
  completed_ = false;
  shown_ = -1;  // so that Reveal(0) reports the cleared text
  Reveal(0);
}

void TypewriterText::ShowWithSecondsPerLetter(std::string text, float secondsPerLetter) {
  Show(std::move(text), secondsPerLetter > 0 ? 1.0F / secondsPerLetter : 0.0F);
}

void TypewriterText::SkipTypewriter() {
  if (!active_ || completed_) return;
  // If a handler run by Reveal calls Show, generation_ changes; completing here would then end the
  // new text before it was typed.
  const unsigned gen = generation_;
  Reveal(totalLetters());
  if (gen == generation_) Complete();
}

void TypewriterText::Update() { Advance(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); }

void TypewriterText::Advance(float seconds) {
  if (!active_ || completed_) return;
  if (seconds > 0) elapsed_ += seconds;
  int target = totalLetters();
  if (speed_ > 0) {
    // A small allowance so that frame steps summing to a letter's time show that letter.
    const double letters = std::floor(elapsed_ * static_cast<double>(speed_) + 1e-6);
    // At speed 30, 0.1 s gives floor(3.000001) = 3 letters. Comparing as double before the cast
    // keeps a huge count from overflowing int.
    if (letters < static_cast<double>(target)) target = static_cast<int>(letters);
  }
  const unsigned gen = generation_;
  if (target > shown_) Reveal(target);
  if (gen == generation_ && shown_ >= totalLetters()) Complete();
}

void TypewriterText::Reveal(int letters) {
  if (letters == shown_) return;
  shown_ = letters;
  visible_ = letters <= 0 ? std::string() : text_.substr(0, ends_[static_cast<std::size_t>(letters - 1)]);
  onVisibleTextChanged.Invoke(visible_);
}

void TypewriterText::Complete() {
  completed_ = true;  // before the handlers, which may start the next text
  onTextShowed.Invoke();
}

}  // namespace engine
