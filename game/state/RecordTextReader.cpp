#include "game/state/RecordTextReader.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/core/Utf8.h"
#include "engine/json/JsonEscape.h"

namespace brew {

namespace {

// Thrown inside the parser for any text it does not take; never leaves this file.
struct Declined {};

[[noreturn]] void Decline() { throw Declined{}; }

// A reader over the text that fills the record's fields as it meets them. It follows the JSON
// grammar strictly (as the document parser does) and takes only what ReadSaveData takes.
class Parser {
 public:
  explicit Parser(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  // Only white space may follow the value.
  void End() {
    SkipSpace();
    if (p_ != end_) Decline();
  }

  // Calls member(key) for each member of an object; member reads the value.
  template <class F>
  void Object(F&& member) {
    Expect('{');
    if (Consume('}')) return;
    do {
      const std::string_view key = Key();
      Expect(':');
      member(key);
    } while (Consume(','));
    Expect('}');
  }

  void Read(std::string& out) { String(out); }
  void Read(bool& out) {
    if (Peek() == 't' && Literal("true")) {
      out = true;
    } else if (Literal("false")) {
      out = false;
    } else {
      Decline();
    }
  }
  void Read(int& out) {
    const Number n = Scan();
    long long v = 0;
    if (!n.integer || !Whole(n, v) || v < INT_MIN || v > INT_MAX) Decline();
    out = static_cast<int>(v);
  }
  // As the document holds a number and gives it as a double: a whole number that fits 64 bits is
  // held as that integer, any other as the nearest double.
  void Read(float& out) {
    const Number n = Scan();
    double v = 0;
    long long whole = 0;
    unsigned long long positive = 0;
    if (n.integer && *n.begin == '-' && Whole(n, whole)) {
      v = static_cast<double>(whole);
    } else if (n.integer && *n.begin != '-' && Whole(n, positive)) {
      v = static_cast<double>(positive);
    } else {
      const auto [at, ec] = std::from_chars(n.begin, n.end, v);
      if (ec != std::errc() || at != n.end) Decline();
    }
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) Decline();
    out = static_cast<float>(v);
  }
  // Every field exactly once, and no other key.
  template <Record T>
  void Read(T& out) {
    constexpr std::size_t kCount = FieldCount<T>();
    static_assert(kCount < 64);
    std::uint64_t seen = 0;
    Object([&](std::string_view key) {
      std::size_t i = 0;
      bool found = false;
      ForEachField<T>([&](const auto& field) {
        if (!found && field.name == key) {
          found = true;
          const std::uint64_t bit = std::uint64_t{1} << i;
          if ((seen & bit) != 0) Decline();
          seen |= bit;
          Read(out.*field.member);
        }
        ++i;
      });
      if (!found) Decline();
    });
    if (seen != (std::uint64_t{1} << kCount) - 1) Decline();
  }
  template <class T>
  void Read(std::shared_ptr<T>& out) {
    auto entry = std::make_shared<T>();
    Read(*entry);
    out = std::move(entry);
  }
  template <class T>
  void Read(std::vector<T>& out) {
    out.clear();
    Expect('[');
    if (Consume(']')) return;
    do {
      Read(out.emplace_back());
    } while (Consume(','));
    Expect(']');
  }
  // Entries in the order of the text; a key given twice is declined.
  template <class V>
  void Read(OrderedMap<std::string, V>& out) {
    out.Clear();
    Object([&](std::string_view key) {
      std::string name(key);
      if (out.ContainsKey(name)) Decline();
      V entry{};
      Read(entry);
      out.Set(name, std::move(entry));
    });
  }

 private:
  struct Number {
    const char* begin;
    const char* end;
    bool integer;  // no fraction and no exponent
  };

  void SkipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }
  char Peek() {
    SkipSpace();
    if (p_ == end_) Decline();
    return *p_;
  }
  void Expect(char c) {
    if (Peek() != c) Decline();
    ++p_;
  }
  bool Consume(char c) {
    if (Peek() != c) return false;
    ++p_;
    return true;
  }
  bool Literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0)
      return false;
    p_ += word.size();
    return true;
  }

  static bool Digit(char c) { return c >= '0' && c <= '9'; }
  void Digits() {
    if (p_ == end_ || !Digit(*p_)) Decline();
    while (p_ != end_ && Digit(*p_)) ++p_;
  }
  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
  Number Scan() {
    SkipSpace();
    Number n{p_, p_, true};
    if (p_ != end_ && *p_ == '-') ++p_;
    if (p_ == end_) Decline();
    if (*p_ == '0') {
      ++p_;
    } else if (*p_ >= '1' && *p_ <= '9') {
      Digits();
    } else {
      Decline();
    }
    if (p_ != end_ && *p_ == '.') {
      n.integer = false;
      ++p_;
      Digits();
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      n.integer = false;
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      Digits();
    }
    n.end = p_;
    return n;
  }
  template <class I>
  static bool Whole(const Number& n, I& out) {
    const auto [at, ec] = std::from_chars(n.begin, n.end, out);
    return ec == std::errc() && at == n.end;
  }

  // A key without escapes is a view into the text; one with them is decoded into scratch_.
  std::string_view Key() {
    Expect('"');
    const char* start = p_;
    for (;;) {
      if (p_ == end_) Decline();
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        return {start, static_cast<std::size_t>(p_ - 1 - start)};
      }
      if (c == '\\') break;
      if (c < 0x20) Decline();
      if (c < 0x80)
        ++p_;
      else
        Utf8();
    }
    p_ = start - 1;
    String(scratch_);
    return scratch_;
  }

  void String(std::string& out) {
    Expect('"');
    out.clear();
    const char* run = p_;
    for (;;) {
      if (p_ == end_) Decline();
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        out.append(run, p_);
        ++p_;
        return;
      }
      if (c == '\\') {
        out.append(run, p_);
        ++p_;
        Escape(out);
        run = p_;
      } else if (c < 0x20) {
        Decline();  // a control character must be escaped
      } else if (c < 0x80) {
        ++p_;
      } else {
        Utf8();
      }
    }
  }

  // One well-formed UTF-8 sequence of two to four bytes (no overlong forms, no surrogates, nothing
  // above U+10FFFF).
  void Utf8() {
    const auto* u = reinterpret_cast<const unsigned char*>(p_);
    const auto left = static_cast<std::size_t>(end_ - p_);
    const auto follows = [&](std::size_t i, unsigned char lo, unsigned char hi) {
      if (i >= left || u[i] < lo || u[i] > hi) Decline();
    };
    const unsigned char c = u[0];
    std::size_t size = 0;
    if (c >= 0xC2 && c <= 0xDF) {
      size = 2;
    } else if (c == 0xE0) {
      follows(1, 0xA0, 0xBF);
      size = 3;
    } else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) {
      size = 3;
    } else if (c == 0xED) {
      follows(1, 0x80, 0x9F);
      size = 3;
    } else if (c == 0xF0) {
      follows(1, 0x90, 0xBF);
      size = 4;
    } else if (c >= 0xF1 && c <= 0xF3) {
      size = 4;
    } else if (c == 0xF4) {
      follows(1, 0x80, 0x8F);
      size = 4;
    } else {
      Decline();
    }
    for (std::size_t i = 1; i < size; ++i) follows(i, 0x80, 0xBF);
    p_ += size;
  }

  unsigned Hex4() {
    if (end_ - p_ < 4) Decline();
    unsigned v = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = *p_++;
      v <<= 4;
      if (c >= '0' && c <= '9')
        v |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        v |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        v |= static_cast<unsigned>(c - 'A' + 10);
      else
        Decline();
    }
    return v;
  }

  // After the backslash.
  void Escape(std::string& out) {
    if (p_ == end_) Decline();
    const char letter = *p_++;
    if (const char unescaped = engine::SimpleJsonEscape(letter); unescaped != 0) {
      out += unescaped;
      return;
    }
    if (letter != 'u') Decline();
    unsigned cp = Hex4();
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      // A high surrogate takes the low one that must follow.
      if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') Decline();
      p_ += 2;
      const unsigned low = Hex4();
      if (low < 0xDC00 || low > 0xDFFF) Decline();
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
      Decline();
    }
    engine::AppendUtf8(out, cp);
  }

  const char* p_;
  const char* end_;
  std::string scratch_;
};

}  // namespace

std::optional<SaveData> RecordTextReader::Record(std::string_view text) {
  try {
    Parser parser(text);
    SaveData d;
    parser.Read(d);
    parser.End();
    return d;
  } catch (const Declined&) {
    return std::nullopt;
  }
}

std::optional<SaveData> RecordTextReader::File(std::string_view text, std::string_view key) {
  try {
    Parser parser(text);
    SaveData d;
    bool found = false;
    parser.Object([&](std::string_view name) {
      if (name != key || found) Decline();
      found = true;
      parser.Read(d);
    });
    if (!found) Decline();
    parser.End();
    return d;
  } catch (const Declined&) {
    return std::nullopt;
  }
}

}  // namespace brew
