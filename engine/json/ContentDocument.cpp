/*
 * Turns authored JSON text into a tree of JsonValue whose slots, keys and strings live in one
 * store. The text is moved into the store first and the quick parser builds the tree over it; what
 * that parser gives up on goes through JsonDocument, whose tree is then copied into the same
 * store. The store hands out room by moving one pointer forward and frees nothing singly, so
 * pointers into it hold until the document goes.
 */
#include "engine/json/ContentDocument.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/json/QuickParse.h"

namespace engine {

namespace {

// The sizes of the store's blocks: kept below the size that the allocator maps on its own (whose pages
// would come fresh from the system at every document), from the smallest to the largest.
constexpr std::size_t kBlock = 16 * 1024;
constexpr std::size_t kLargestBlock = 96 * 1024;

// The library's document copied into the store, level by level (so that no depth of nesting recurses).
const JsonValue* CopyInto(JsonStore& store, const Json& json) {
  auto* root = std::construct_at(store.Allocate<JsonValue>(1));
  // Each entry pairs a library value with the slot, already made, that it is to fill. The slots of
  // an object or array are allocated in one piece, so their addresses stay good while the list
  // grows.
  std::vector<std::pair<const Json*, JsonValue*>> todo{{&json, root}};
  while (!todo.empty()) {
    // Copied out by value, as the entry is popped and emplace_back may then reuse its place.
    const auto [from, to] = todo.back();
    todo.pop_back();
    switch (from->type()) {
      case Json::value_t::object: {
        auto* members = store.Allocate<JsonValue::Member>(from->size());
        std::size_t n = 0;
        for (const auto& [key, value] : from->items()) {
          // The key is copied because the library's document dies when ParseInto returns.
          std::construct_at(members + n, JsonValue::Member{store.Keep(key), JsonValue()});
          todo.emplace_back(&value, &members[n].value);
          ++n;
        }
        *to = JsonValue::Object(members, n);
        break;
      }
      case Json::value_t::array: {
        auto* elements = store.Allocate<JsonValue>(from->size());
        for (std::size_t n = 0; n < from->size(); ++n) {
          std::construct_at(elements + n);
          todo.emplace_back(&(*from)[n], elements + n);
        }
        *to = JsonValue::Array(elements, from->size());
        break;
      }
      case Json::value_t::string:
        *to = JsonValue::String(store.Keep(from->get_ref<const std::string&>()));
        break;
      case Json::value_t::boolean:
        *to = JsonValue(from->get<bool>());
        break;
      case Json::value_t::number_integer:
        *to = JsonValue(from->get<std::int64_t>());
        break;
      case Json::value_t::number_unsigned:
        *to = JsonValue(from->get<std::uint64_t>());
        break;
      case Json::value_t::number_float:
        *to = JsonValue(from->get<double>());
        break;
      default:
        *to = JsonValue();
        break;
    }
  }
  return root;
}

}  // namespace

void* JsonStore::Room(std::size_t bytes, std::size_t align) {
  const auto at = reinterpret_cast<std::uintptr_t>(next_);
  // The bytes to skip to the next multiple of align: at address 13 with align 8 it is (8 - 5) % 8
  // = 3; at 16 the outer % turns 8 into 0.
  const std::size_t pad = (align - at % align) % align;
  if (next_ == nullptr || pad + bytes > left_) {
    // Blocks grow with their number: 16 KiB after one, 32 KiB after two, 96 KiB from six on. A
    // larger request gets bytes + align, which fits whatever the padding, so the call below
    // recurses only once. The rest of the old block stays unused.
    const std::size_t size = std::max(std::min(kLargestBlock, blocks_.size() * kBlock), bytes + align);
    blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
    next_ = blocks_.back().get();
    left_ = size;
    return Room(bytes, align);
  }
  std::byte* room = next_ + pad;
  next_ = room + bytes;
  left_ -= pad + bytes;
  return room;
}

std::string_view JsonStore::Keep(std::string_view text) {
  if (text.empty()) return {};
  auto* chars = Allocate<char>(text.size());
  std::memcpy(chars, text.data(), text.size());
  return {chars, text.size()};
}

std::string_view JsonStore::KeepText(std::string text) {
  text_ = std::move(text);
  if (blocks_.empty()) {
    // The values of a content file take about as much room as its text, up to twice.
    const std::size_t size = std::clamp(text_.size() * 2, kBlock, kLargestBlock);
    // A text of 5,000 bytes gets a block of 16,384, one of 30,000 gets 60,000, and one of 100,000
    // gets 98,304.
    blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
    next_ = blocks_.back().get();
    left_ = size;
  }
  return text_;
}

ContentDocument::ContentDocument(std::string label, Raise raise)
    : JsonReader(std::move(label), raise), store_(std::make_unique<JsonStore>()) {
  static constexpr JsonValue kNull{};
  root_ = &kNull;
}

// root_ and the views into the text stay good across a move: only the pointer to the store changes
// hands, while the store itself stays at its address.
ContentDocument::ContentDocument(ContentDocument&&) noexcept = default;
ContentDocument& ContentDocument::operator=(ContentDocument&&) noexcept = default;
ContentDocument::~ContentDocument() = default;

ContentDocument ContentDocument::FromFile(const std::string& path, std::string label, Raise raise,
                                          const KeyWatch& watch) {
  // The text is read first, since the next line moves label away.
  std::string text = JsonDocument::ReadText(path, label, raise);
  ContentDocument doc(JsonDocument::FileLabel(path, std::move(label)), raise);
  doc.ParseInto(std::move(text), watch);
  return doc;
}

ContentDocument ContentDocument::FromText(std::string text, std::string label, Raise raise,
                                          const KeyWatch& watch) {
  ContentDocument doc(std::move(label), raise);
  doc.ParseInto(std::move(text), watch);
  return doc;
}

void ContentDocument::ParseInto(std::string text, const KeyWatch& watch) {
  const std::string_view kept = store_->KeepText(std::move(text));
  QuickParse::Keys keys;
  if (const JsonValue* root = QuickParse::Parse(kept, *store_, watch ? &keys : nullptr)) {
    root_ = root;
    // The keys are told only once the quick parse has succeeded; the fallback gets the same watch
    // and would otherwise report them a second time.
    for (const auto& [depth, key] : keys) watch(depth, key);
    return;
  }
  // The rest is read, or its fault named, as the library's document reads it, and copied here.
  const JsonDocument full = JsonDocument::FromText(kept, label(), raiser(), watch);
  root_ = CopyInto(*store_, full.root());
}

}  // namespace engine
