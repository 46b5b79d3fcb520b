#include "game/state/RecordTextWriter.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace brew {

namespace {

// The length of the UTF-8 sequence at text[i] (1 to 4), or 0 when the bytes there are not one: a
// stray or missing continuation byte, an overlong form, a surrogate or a code point past U+10FFFF.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) {
    return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0U;
  };
  const auto within = [](unsigned char b, unsigned char lo, unsigned char hi) { return b >= lo && b <= hi; };
  const unsigned char b0 = byte(0);
  if (b0 < 0x80) return 1;
  if (within(b0, 0xC2, 0xDF)) return within(byte(1), 0x80, 0xBF) ? 2 : 0;
  // The second byte's range depends on the first; the rest are plain continuation bytes.
  unsigned char lo = 0x80;
  unsigned char hi = 0xBF;
  std::size_t length = 0;
  if (within(b0, 0xE0, 0xEF)) {
    length = 3;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (within(b0, 0xF0, 0xF4)) {
    length = 4;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (!within(byte(1), lo, hi)) return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (!within(byte(k), 0x80, 0xBF)) return 0;
  return length;
}

// Writes the record's values; `ok` turns false at the first one the document would not write.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  bool ok = true;

  void Value(const std::string& v) { ok = ok && RecordTextWriter::AppendString(out_, v); }
  void Value(bool v) { out_ += v ? "true" : "false"; }
  void Value(int v) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    out_.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
  }
  void Value(float v) { RecordTextWriter::AppendNumber(out_, v); }
  template <Record T>
  void Value(const T& record) {
    out_ += '{';
    bool first = true;
    ForEachField<T>([&](const auto& field) {
      if (!first) out_ += ',';
      first = false;
      Key(field.name);
      Value(record.*field.member);
    });
    out_ += '}';
  }
  template <class T>
  void Value(const std::shared_ptr<T>& entry) {
    if (entry)
      Value(*entry);
    else
      ok = false;
  }
  template <class T>
  void Value(const std::vector<T>& list) {
    out_ += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out_ += ',';
      Value(list[i]);
    }
    out_ += ']';
  }
  template <class V>
  void Value(const OrderedMap<std::string, V>& map) {
    out_ += '{';
    bool first = true;
    for (const auto& [key, value] : map) {
      if (!first) out_ += ',';
      first = false;
      Key(key);
      Value(value);
    }
    out_ += '}';
  }

 private:
  void Key(std::string_view key) {
    ok = ok && RecordTextWriter::AppendString(out_, key);
    out_ += ':';
  }
  std::string& out_;
};

}  // namespace

std::optional<std::string> RecordTextWriter::Record(const SaveData& record) {
  std::string text;
  text.reserve(16384);  // a late game's record is about 10 kB
  Writer writer(text);
  writer.Value(record);
  if (!writer.ok) return std::nullopt;
  return text;
}

bool RecordTextWriter::AppendString(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out += '"';
  std::size_t plain = 0;  // the start of the run of bytes that are written as they are
  const auto flush = [&](std::size_t i) { out.append(text.data() + plain, i - plain); };
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const std::size_t length = SequenceLength(text, i);
      if (length == 0) {
        out.resize(start);
        return false;
      }
      i += length;
      continue;
    }
    if (c >= 0x20 && c != '"' && c != '\\') {
      ++i;
      continue;
    }
    flush(i);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      default: {
        static constexpr char kHex[] = "0123456789abcdef";
        const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        out.append(escape, sizeof escape);
      }
    }
    plain = ++i;
  }
  flush(text.size());
  out += '"';
  return true;
}

void RecordTextWriter::AppendNumber(std::string& out, float value) {
  // The document holds the number as a double and writes the shortest digits that read back as it,
  // with its own rules for the point and the exponent: its own conversion gives the same bytes.
  const double v = value;
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  char buffer[64];
  const char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, v);
  out.append(buffer, static_cast<std::size_t>(end - buffer));
}

}  // namespace brew
