#include "engine/json/QuickParse.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/json/ContentDocument.h"
#include "engine/json/JsonEscape.h"

namespace engine {

namespace {

// Deeper documents are left to the library's parser, which does not recurse.
constexpr int kMaxDepth = 200;
// Objects with more members than this look for a key given twice through a table of their keys.
constexpr std::size_t kLinearKeys = 12;

// The bytes a string holds as they stand: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();

// Reads into the library's values (Node = Json) or into a store's (Node = JsonValue).
template <class Node>
class Reader {
  static constexpr bool kStored = std::is_same_v<Node, JsonValue>;

 public:
  Reader(std::string_view text, QuickParse::Keys* keys, JsonStore* store = nullptr)
      : s_(text), keys_(keys), store_(store) {
    objectScratch_.reserve(kMaxDepth + 2);
    arrayScratch_.reserve(kMaxDepth + 2);
  }

  bool Document(Node& out) {
    SkipSpace();
    if (!Value(out, 0)) return false;
    SkipSpace();
    return i_ == s_.size();
  }

  // The whole text read as Document reads it, building only the keys of the object that the root
  // object's member `member` holds; false also when the root is no object, lists `member` not once, or
  // when the object holds a member whose value is no object.
  bool KeysOfMember(std::string_view member, std::vector<std::string>& out) {
    SkipSpace();
    if (AtEnd() || Peek() != '{') return false;
    bool found = false;
    const bool read = Members(1, [&](const std::string& key) {
      if (key != member) return Pass(1);
      if (found) return false;  // the library keeps the last of the two
      found = true;
      return ObjectKeys(out);
    });
    if (!read || !found) return false;
    SkipSpace();
    return i_ == s_.size();
  }

 private:
  [[nodiscard]] bool AtEnd() const { return i_ >= s_.size(); }
  [[nodiscard]] char Peek() const { return s_[i_]; }

  void SkipSpace() {
    while (i_ < s_.size()) {
      const char c = s_[i_];
      if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
      ++i_;
    }
  }

  // After a member or an element: takes the ',' that another follows (more stays true) or the closing
  // bracket (more turns false); false for anything else.
  bool Separator(char close, bool& more) {
    SkipSpace();
    if (AtEnd()) return false;
    more = Peek() == ',';
    if (!more && Peek() != close) return false;
    ++i_;
    return true;
  }

  bool Literal(std::string_view word) {
    if (s_.substr(i_, word.size()) != word) return false;
    i_ += word.size();
    return true;
  }

  bool Value(Node& out, int depth) {
    if (AtEnd()) return false;
    switch (Peek()) {
      case '{':
        return Object(out, depth + 1);
      case '[':
        return Array(out, depth + 1);
      case '"': {
        if constexpr (kStored) {
          std::string_view text;
          if (!View(text)) return false;
          out = JsonValue::String(text);
        } else {
          std::string text;
          if (!String(text)) return false;
          out = Json(std::move(text));
        }
        return true;
      }
      case 't':
        out = true;
        return Literal("true");
      case 'f':
        out = false;
        return Literal("false");
      case 'n':
        out = nullptr;
        return Literal("null");
      default:
        return Number(out);
    }
  }

  // An object's members are gathered in the scratch list of its depth and moved into a member list of
  // their exact number at its end: a member list that grew as it went would copy its members (their keys
  // are const) at every growth.
  bool Object(Node& out, int depth) {
    if (depth > kMaxDepth) return false;
    ++i_;  // {
    SkipSpace();
    if (!AtEnd() && Peek() == '}') {
      ++i_;
      if constexpr (kStored) {
        out = JsonValue::Object(nullptr, 0);
      } else {
        out = Json::object();
      }
      return true;
    }
    std::vector<Member>& members = Scratch(objectScratch_, depth);
    members.clear();
    for (bool more = true; more;) {
      SkipSpace();
      if (AtEnd() || Peek() != '"') return false;
      Member& m = members.emplace_back();
      if (!Key(m.key)) return false;
      if (keys_ != nullptr) keys_->emplace_back(depth, std::string(m.key));
      SkipSpace();
      if (AtEnd() || Peek() != ':') return false;
      ++i_;
      SkipSpace();
      if (!Value(m.value, depth)) return false;
      if (!Separator('}', more)) return false;
    }
    if constexpr (kStored) {
      out = Place(members);
    } else {
      out = Json::object();
      Place(out.template get_ref<Json::object_t&>(), members);
    }
    members.clear();
    return true;
  }

  struct LibraryMember {
    std::string key;
    Json value;
  };
  using Member = std::conditional_t<kStored, JsonValue::Member, LibraryMember>;

  // The scratch list of a depth (made on first use, then kept for every container at that depth). The
  // lists of every depth are reserved at the start, so a list stays where it is while deeper ones come.
  template <class T>
  static std::vector<T>& Scratch(std::vector<std::vector<T>>& lists, int depth) {
    const auto at = static_cast<std::size_t>(depth);
    if (lists.size() <= at) lists.resize(at + 1);
    return lists[at];
  }

  // Whether a key is given twice: small objects are searched member by member, large ones through a
  // table of their keys.
  static bool KeyGivenTwice(const std::vector<Member>& members) {
    if (members.size() <= kLinearKeys) {
      for (std::size_t n = 1; n < members.size(); ++n)
        for (std::size_t k = 0; k < n; ++k)
          if (members[k].key == members[n].key) return true;
      return false;
    }
    std::unordered_set<std::string_view> keys;
    keys.reserve(members.size());
    for (const Member& m : members)
      if (!keys.insert(m.key).second) return true;
    return false;
  }

  // The members in the store, as the library's parser places them.
  JsonValue Place(std::vector<Member>& members) {
    if (!KeyGivenTwice(members)) {
      auto* slots = store_->Allocate<JsonValue::Member>(members.size());
      std::uninitialized_copy(members.begin(), members.end(), slots);
      return JsonValue::Object(slots, members.size());
    }
    std::unordered_map<std::string_view, std::size_t> first;
    std::vector<std::size_t> place(members.size());
    for (std::size_t n = 0; n < members.size(); ++n)
      place[n] = first.try_emplace(members[n].key, n).first->second;
    for (std::size_t n = 0; n < members.size(); ++n)
      if (place[n] != n) members[place[n]].value = members[n].value;
    auto* slots = store_->Allocate<JsonValue::Member>(first.size());
    std::size_t count = 0;
    for (std::size_t n = 0; n < members.size(); ++n)
      if (place[n] == n) std::uninitialized_copy_n(&members[n], 1, slots + count++);
    return JsonValue::Object(slots, count);
  }

  // A key given again keeps its first place and takes the new value, as the library's parser does.
  static void Place(Json::object_t& out, std::vector<Member>& members) {
    if (!KeyGivenTwice(members)) {
      out.reserve(members.size());
      for (Member& m : members) out.emplace_back(std::move(m.key), std::move(m.value));
      return;
    }
    // Where each member goes: its own place, or the first place of its key.
    std::unordered_map<std::string_view, std::size_t> first;
    std::vector<std::size_t> place(members.size());
    for (std::size_t n = 0; n < members.size(); ++n)
      place[n] = first.try_emplace(members[n].key, n).first->second;
    for (std::size_t n = 0; n < members.size(); ++n)
      if (place[n] != n) members[place[n]].value = std::move(members[n].value);
    out.reserve(first.size());
    for (std::size_t n = 0; n < members.size(); ++n)
      if (place[n] == n) out.emplace_back(std::move(members[n].key), std::move(members[n].value));
  }

  bool Array(Node& out, int depth) {
    if (depth > kMaxDepth) return false;
    ++i_;  // [
    SkipSpace();
    if (!AtEnd() && Peek() == ']') {
      ++i_;
      if constexpr (kStored) {
        out = JsonValue::Array(nullptr, 0);
      } else {
        out = Json::array();
      }
      return true;
    }
    std::vector<Node>& elements = Scratch(arrayScratch_, depth);
    elements.clear();
    for (bool more = true; more;) {
      SkipSpace();
      if (!Value(elements.emplace_back(), depth)) return false;
      if (!Separator(']', more)) return false;
    }
    if constexpr (kStored) {
      auto* slots = store_->Allocate<JsonValue>(elements.size());
      std::uninitialized_copy(elements.begin(), elements.end(), slots);
      out = JsonValue::Array(slots, elements.size());
    } else {
      out = Json::array();
      auto& list = out.template get_ref<Json::array_t&>();
      list.reserve(elements.size());
      for (Json& e : elements) list.push_back(std::move(e));
    }
    elements.clear();
    return true;
  }

  // The members of an object from its "{", each key read into key_ and its value by member(key).
  template <class Member>
  bool Members(int depth, const Member& member) {
    if (depth > kMaxDepth) return false;
    ++i_;  // {
    SkipSpace();
    if (!AtEnd() && Peek() == '}') {
      ++i_;
      return true;
    }
    for (bool more = true; more;) {
      SkipSpace();
      if (AtEnd() || Peek() != '"') return false;
      key_.clear();
      if (!String(key_)) return false;
      SkipSpace();
      if (AtEnd() || Peek() != ':') return false;
      ++i_;
      SkipSpace();
      if (!member(key_)) return false;
      if (!Separator('}', more)) return false;
    }
    return true;
  }

  // The keys of the object at depth 2 whose members are all objects.
  bool ObjectKeys(std::vector<std::string>& out) {
    if (AtEnd() || Peek() != '{') return false;
    return Members(2, [&](const std::string& key) {
      if (AtEnd() || Peek() != '{') return false;
      out.push_back(key);
      return Pass(2);
    });
  }

  // A value read as Value reads it, building nothing.
  bool Pass(int depth) {
    if (AtEnd()) return false;
    switch (Peek()) {
      case '{':
        return Members(depth + 1, [&](const std::string&) { return Pass(depth + 1); });
      case '[': {
        if (depth + 1 > kMaxDepth) return false;
        ++i_;  // [
        SkipSpace();
        if (!AtEnd() && Peek() == ']') {
          ++i_;
          return true;
        }
        for (bool more = true; more;) {
          SkipSpace();
          if (!Pass(depth + 1)) return false;
          if (!Separator(']', more)) return false;
        }
        return true;
      }
      case '"':
        return Scan(nullptr);
      case 't':
        return Literal("true");
      case 'f':
        return Literal("false");
      case 'n':
        return Literal("null");
      default:
        return PassNumber();
    }
  }

  // A string from its opening quote.
  bool String(std::string& out) { return Scan(&out); }
  bool Key(std::string& out) { return Scan(&out); }
  bool Key(std::string_view& out) { return View(out); }

  // Steps over what a string holds as it stands: plain bytes and well-formed UTF-8 sequences, a letter
  // of the Thai block (most of the content's other text) in one step. Stops at the quote, a backslash,
  // a control byte or the first byte of a broken sequence.
  void PassText() {
    const std::size_t size = s_.size();
    while (i_ < size) {
      const auto c = static_cast<unsigned char>(s_[i_]);
      if (kPlain[c]) {
        ++i_;
        continue;
      }
      if (c < 0x80) return;
      if (c == 0xE0 && i_ + 2 < size) {
        const auto second = static_cast<unsigned char>(s_[i_ + 1]);
        const auto third = static_cast<unsigned char>(s_[i_ + 2]);
        if ((second == 0xB8 || second == 0xB9) && (third & 0xC0) == 0x80) {
          i_ += 3;
          continue;
        }
      }
      const std::size_t n = Utf8SequenceLength(s_, i_);
      if (n == 0) return;
      i_ += n;
    }
  }

  // A string read as String reads it, as a view into the text; one with escapes is kept in the store.
  bool View(std::string_view& out) {
    const std::size_t start = i_;
    ++i_;  // "
    const std::size_t run = i_;
    PassText();
    if (AtEnd()) return false;
    if (Peek() == '"') {
      out = s_.substr(run, i_ - run);
      ++i_;
      return true;
    }
    if (Peek() != '\\') return false;  // a control byte or a broken sequence
    i_ = start;
    std::string text;
    if (!Scan(&text)) return false;
    out = store_->Keep(text);
    return true;
  }

  // A string read as String reads it, its value kept in *out unless out is null.
  bool Scan(std::string* out) {
    ++i_;  // "
    std::size_t run = i_;
    for (;;) {
      PassText();
      if (AtEnd()) return false;
      const auto c = static_cast<unsigned char>(s_[i_]);
      if (c == '"') {
        if (out != nullptr) out->append(s_.substr(run, i_ - run));
        ++i_;
        return true;
      }
      if (c != '\\') return false;  // a control byte or a broken sequence
      if (out != nullptr) out->append(s_.substr(run, i_ - run));
      if (i_ + 1 >= s_.size()) return false;
      const char unescaped = SimpleJsonEscape(s_[i_ + 1]);
      if (unescaped == 0) return false;  // "\u" and every fault
      if (out != nullptr) *out += unescaped;
      i_ += 2;
      run = i_;
    }
  }

  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  // Steps over a number's sign, whole part and fraction as JSON writes them; false where they are not
  // well formed. `whole` turns false when a fraction came.
  bool PassUpToExponent(bool& whole) {
    if (Peek() == '-') ++i_;
    if (AtEnd() || !Digit(Peek())) return false;
    if (Peek() == '0') {
      ++i_;
    } else {
      while (!AtEnd() && Digit(Peek())) ++i_;
    }
    if (!AtEnd() && Peek() == '.') {
      whole = false;
      ++i_;
      if (AtEnd() || !Digit(Peek())) return false;
      while (!AtEnd() && Digit(Peek())) ++i_;
    }
    return true;
  }

  // A number as JSON writes it: a whole number without a sign is unsigned, one with a minus is signed,
  // anything with a fraction or an exponent a double; one that does not fit is left to the library.
  bool Number(Node& out) {
    const std::size_t start = i_;
    const bool negative = Peek() == '-';
    bool whole = true;
    if (!PassUpToExponent(whole)) return false;
    if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
      whole = false;
      ++i_;
      if (!AtEnd() && (Peek() == '+' || Peek() == '-')) ++i_;
      if (AtEnd() || !Digit(Peek())) return false;
      while (!AtEnd() && Digit(Peek())) ++i_;
    }
    const char* first = s_.data() + start;
    const char* last = s_.data() + i_;
    if (whole) {
      if (last - first > 18) return false;  // may not fit: the library decides
      if (negative) {
        std::int64_t v = 0;
        if (std::from_chars(first, last, v).ec != std::errc()) return false;
        out = v;
      } else {
        std::uint64_t v = 0;
        if (std::from_chars(first, last, v).ec != std::errc()) return false;
        out = v;
      }
      return true;
    }
    double v = 0;
    const auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || end != last || !std::isfinite(v) || (v == 0 && !ZeroText(first, last)))
      return false;
    out = v;
    return true;
  }

  // A number read as Number reads it, building nothing. Number takes every whole number of at most 18
  // characters as it stands, and every fraction without an exponent that is short enough to be neither
  // too large nor too small for a double (which needs over 300 digits); the rest it converts to see.
  bool PassNumber() {
    const std::size_t start = i_;
    bool whole = true;
    if (!PassUpToExponent(whole)) return false;
    const bool exponent = !AtEnd() && (Peek() == 'e' || Peek() == 'E');
    const std::size_t length = i_ - start;
    if (!exponent && whole) return length <= 18;
    if (!exponent && length <= kPlainFraction) return true;
    i_ = start;
    return Number(number_);
  }
  static constexpr std::size_t kPlainFraction = 300;

  // The number's digits are all zeros (so 0 is its value and not one too small to hold).
  static bool ZeroText(const char* first, const char* last) {
    for (const char* p = first; p != last && *p != 'e' && *p != 'E'; ++p)
      if (*p >= '1' && *p <= '9') return false;
    return true;
  }

  std::string_view s_;
  QuickParse::Keys* keys_;
  JsonStore* store_;
  std::size_t i_ = 0;
  std::vector<std::vector<Member>> objectScratch_;
  std::vector<std::vector<Node>> arrayScratch_;
  // The key and the number that Pass reads.
  std::string key_;
  Node number_;
};

}  // namespace

std::optional<Json> QuickParse::Parse(std::string_view text, Keys* keys) {
  Json out;
  Reader<Json> reader(text, keys);
  if (!reader.Document(out)) {
    if (keys != nullptr) keys->clear();
    return std::nullopt;
  }
  return out;
}

std::optional<std::vector<std::string>> QuickParse::KeysOfMember(std::string_view text,
                                                                 std::string_view member) {
  std::vector<std::string> keys;
  Reader<Json> reader(text, nullptr);
  if (!reader.KeysOfMember(member, keys)) return std::nullopt;
  return keys;
}

}  // namespace engine

namespace engine {

const JsonValue* QuickParse::Parse(std::string_view text, JsonStore& store, Keys* keys) {
  JsonValue out;
  Reader<JsonValue> reader(text, keys, &store);
  if (!reader.Document(out)) {
    if (keys != nullptr) keys->clear();
    return nullptr;
  }
  auto* root = store.Allocate<JsonValue>(1);
  std::uninitialized_copy_n(&out, 1, root);
  return root;
}

}  // namespace engine
