/*
 * Turns the argument list into an Options value and acts on none of it. ParseOptions matches each
 * name and lets Value step onto the argument that follows; the number parsers then require the
 * whole text to be used up, so trailing characters are an error. Refusals are thrown as
 * std::invalid_argument. Reading starts at index 0, so args must not hold the program's name.
 */
#include "app/Options.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/Runner.h"

namespace brew::app {
namespace {

// Moves i onto the value, so the caller's loop continues after it. The value is taken as it
// stands, leading dashes included, and the reference points into args.
const std::string& Value(const std::vector<std::string>& args, std::size_t& i) {
  if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value");
  return args[++i];
}

unsigned ParseSeed(const std::string& text) {
  unsigned v = 0;
  const auto* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  // For an unsigned number from_chars accepts no sign or leading space, and reports one that is
  // too large through ec. Comparing p with end catches text after the digits, as in "12x".
  if (ec != std::errc{} || p != end) throw std::invalid_argument("--seed: not a whole number: " + text);
  return v;
}

// "WxH", both whole numbers from 1 to 16384.
std::pair<int, int> ParseSize(const std::string& text) {
  const auto x = text.find('x');
  int w = 0, h = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  bool ok = x != std::string::npos;
  if (ok) {
    // In "1080x2400" x is 4: the first number must end exactly there and the second at the end of
    // the text. In "10x20x30" the second number stops at the next x, so the size is refused.
    auto [p1, e1] = std::from_chars(begin, begin + x, w);
    auto [p2, e2] = std::from_chars(begin + x + 1, end, h);
    ok = e1 == std::errc{} && p1 == begin + x && e2 == std::errc{} && p2 == end;
  }
  if (!ok || w < 1 || h < 1 || w > 16384 || h > 16384)
    throw std::invalid_argument("--size: expected WIDTHxHEIGHT in pixels, e.g. 1080x2400: " + text);
  return {w, h};
}

// "L,B,R,T": four numbers of pixels, none negative.
std::array<float, 4> ParseInsets(const std::string& text) {
  std::array<float, 4> v{};
  const char* p = text.data();
  const char* end = p + text.size();
  for (std::size_t i = 0; i < v.size(); ++i) {
    auto [next, ec] = std::from_chars(p, end, v[i]);
    const bool last = i + 1 == v.size();
    // !(v[i] >= 0) also refuses NaN, for which v[i] < 0 would be false. next is compared with end
    // before it is read: "1,2,3" fails at its third number, where the text ends instead of giving
    // a comma.
    if (ec != std::errc{} || !(v[i] >= 0) || v[i] > 16384 ||
        (last ? next != end : (next == end || *next != ',')))
      throw std::invalid_argument("--safe-area: expected LEFT,BOTTOM,RIGHT,TOP in pixels, e.g. 0,0,0,80: " +
                                  text);
    p = last ? next : next + 1;
  }
  return v;
}

}  // namespace

double ParseSeconds(const std::string& text) {
  double v = 0;
  const auto* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  // from_chars accepts "nan" and "inf", so both need a test of their own, while "1e400" is out of
  // a double's range and fails through ec.
  if (ec != std::errc{} || p != end || std::isnan(v) || v < 0)
    throw std::invalid_argument("not a number of seconds: " + text);
  if (std::isinf(v)) throw std::invalid_argument("not a finite number of seconds: " + text);
  if (!engine::Runner::FramesFor(v))
    throw std::invalid_argument("more seconds than the frame clock can count (2^63 frames at " +
                                std::to_string(engine::Runner::kDefaultFramesPerSecond) +
                                " a second): " + text);
  return v;
}

Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--seconds") {
      try {
        o.seconds = ParseSeconds(Value(args, i));
      } catch (const std::invalid_argument& e) {
        // a still names the option although Value has moved i. ParseSeconds also serves a script's
        // wait, so it cannot name the option itself.
        throw std::invalid_argument(a + ": " + e.what());
      }
    } else if (a == "--seed") {
      o.seed = ParseSeed(Value(args, i));
    } else if (a == "--data-dir") {
      o.dataDir = Value(args, i);
    } else if (a == "--script") {
      o.script = Value(args, i);
    } else if (a == "--export-save") {
      o.exportSave = Value(args, i);
    } else if (a == "--import-save") {
      o.importSave = Value(args, i);
    } else if (a == "--size") {
      const auto [w, h] = ParseSize(Value(args, i));
      o.width = w;
      o.height = h;
    } else if (a == "--safe-area") {
      o.safeArea = ParseInsets(Value(args, i));
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on, so a bad argument after this one still throws.
      o.help = true;
    } else {
      throw std::invalid_argument("unknown argument: " + a);
    }
  }
  // Tested after the loop, so the order of the two options does not matter.
  if (!o.exportSave.empty() && !o.importSave.empty())
    throw std::invalid_argument("--export-save and --import-save cannot be used together");
  return o;
}

std::string Usage() {
  // This text is not derived from the parsers: a new option or script verb needs its line here
  // too.
  return "usage: brewhollow [--headless] [--seconds N] [--seed N] [--data-dir DIR] [--script FILE]\n"
         "                  [--size WxH] [--safe-area L,B,R,T]\n"
         "       brewhollow --data-dir DIR --export-save OUT.json\n"
         "       brewhollow --data-dir DIR --import-save IN.json\n"
         "\n"
         "  --headless       no window and no sound; the clock runs at a fixed 60 frames per second\n"
         "  --seconds N      quit after N seconds of play\n"
         "  --seed N         seed the random numbers (same seed, same run)\n"
         "  --data-dir DIR   keep preferences and the save file in DIR\n"
         "  --script FILE    run automation commands: wait S, tap PATH, click PATH, type TEXT,\n"
         "                   pause, resume, dump, targets, shot FILE.png\n"
         "  --size WxH       the screen (headless) or the window in pixels (default 1080x1920 headless,\n"
         "                   540x960 in a window)\n"
         "  --safe-area L,B,R,T  pixels kept clear of the HUD at the left, bottom, right and top edges\n"
         "  --export-save    decrypt DIR's save file to pretty JSON\n"
         "  --import-save    encrypt a JSON record into DIR's save file\n";
}

}  // namespace brew::app
