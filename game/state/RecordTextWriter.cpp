#include "game/state/RecordTextWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/Utf8.h"

namespace brew {

namespace {

// What a byte of a text needs: nothing (written as it is), an escape, or a look at its UTF-8 sequence.
enum class ByteKind : unsigned char { Plain, Escape, Wide };
constexpr std::array<ByteKind, 256> kByteKinds = [] {
  std::array<ByteKind, 256> kinds{};
  for (std::size_t b = 0; b < 256; ++b)
    kinds[b] = b < 0x20 || b == '"' || b == '\\' ? ByteKind::Escape
               : b < 0x80                        ? ByteKind::Plain
                                                 : ByteKind::Wide;
  return kinds;
}();

// A growing text written through a cursor (std::string's own appends cost a call each).
class Out {
 public:
  explicit Out(std::string& text) : text_(text), start_(text.size()), size_(text.size()) {}
  void Put(char c) {
    *Room(1) = c;
    ++size_;
  }
  void Put(std::string_view s) {
    if (s.empty()) return;
    std::memcpy(Room(s.size()), s.data(), s.size());
    size_ += s.size();
  }
  // Ends the writing: the text holds what was put, or (`keep` false) only what it held before.
  void Close(bool keep) { text_.resize(keep ? size_ : start_); }

 private:
  char* Room(std::size_t n) {
    if (text_.size() - size_ < n) text_.resize(std::max({text_.capacity(), text_.size() * 2, size_ + n}));
    return text_.data() + size_;
  }
  std::string& text_;
  std::size_t start_;
  std::size_t size_;
};

// The text as a JSON string, escaped as the document escapes it; false at the first broken sequence.
bool PutString(Out& out, std::string_view text) {
  out.Put('"');
  std::size_t plain = 0;  // the start of the run of bytes that are written as they are
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const ByteKind kind = kByteKinds[c];
    if (kind == ByteKind::Plain) {
      ++i;
      continue;
    }
    if (kind == ByteKind::Wide) {
      const std::size_t length = engine::Utf8SequenceLength(text, i);
      if (length == 0) return false;
      i += length;
      continue;
    }
    out.Put(text.substr(plain, i - plain));
    switch (c) {
      case '"':
        out.Put("\\\"");
        break;
      case '\\':
        out.Put("\\\\");
        break;
      case '\b':
        out.Put("\\b");
        break;
      case '\t':
        out.Put("\\t");
        break;
      case '\n':
        out.Put("\\n");
        break;
      case '\f':
        out.Put("\\f");
        break;
      case '\r':
        out.Put("\\r");
        break;
      default: {
        static constexpr char kHex[] = "0123456789abcdef";
        const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        out.Put({escape, sizeof escape});
      }
    }
    plain = ++i;
  }
  out.Put(text.substr(plain));
  out.Put('"');
  return true;
}

void PutNumber(Out& out, float value) {
  // The document holds the number as a double and writes the shortest digits that read back as it,
  // with its own rules for the point and the exponent: its own conversion gives the same bytes.
  const double v = value;
  if (!std::isfinite(v)) {
    out.Put("null");
    return;
  }
  char buffer[64];
  const char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, v);
  out.Put({buffer, static_cast<std::size_t>(end - buffer)});
}

// Writes the record's values; `ok` turns false at the first one the document would not write.
class Writer {
 public:
  explicit Writer(Out& out) : out_(out) {}
  bool ok = true;

  void Value(const std::string& v) { ok = ok && PutString(out_, v); }
  void Value(bool v) { out_.Put(v ? "true" : "false"); }
  void Value(int v) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    out_.Put({buffer, static_cast<std::size_t>(result.ptr - buffer)});
  }
  void Value(float v) { PutNumber(out_, v); }
  template <Record T>
  void Value(const T& record) {
    out_.Put('{');
    bool first = true;
    ForEachField<T>([&](const auto& field) {
      if (!first) out_.Put(',');
      first = false;
      Key(field.name);
      Value(record.*field.member);
    });
    out_.Put('}');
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
    out_.Put('[');
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out_.Put(',');
      Value(list[i]);
    }
    out_.Put(']');
  }
  template <class V>
  void Value(const OrderedMap<std::string, V>& map) {
    out_.Put('{');
    bool first = true;
    for (const auto& [key, value] : map) {
      if (!first) out_.Put(',');
      first = false;
      Key(key);
      Value(value);
    }
    out_.Put('}');
  }

 private:
  void Key(std::string_view key) {
    ok = ok && PutString(out_, key);
    out_.Put(':');
  }
  Out& out_;
};

}  // namespace

std::optional<std::string> RecordTextWriter::Record(const SaveData& record) {
  std::string text;
  text.reserve(16384);  // a late game's record is about 10 kB
  Out out(text);
  Writer writer(out);
  writer.Value(record);
  out.Close(writer.ok);
  if (!writer.ok) return std::nullopt;
  return text;
}

bool RecordTextWriter::AppendString(std::string& out, std::string_view text) {
  Out to(out);
  const bool ok = PutString(to, text);
  to.Close(ok);
  return ok;
}

void RecordTextWriter::AppendNumber(std::string& out, float value) {
  Out to(out);
  PutNumber(to, value);
  to.Close(true);
}

}  // namespace brew
