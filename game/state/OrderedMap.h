#pragma once
// OrderedMap: a dictionary that enumerates its entries in insertion order.
//
// Each value lives in its own shared object, so a reference taken from the map (or a handle from
// Share) stays valid while entries are added: the plots, the potion tables and the scene objects
// that show them hold the very same entry. Replacing a value with Set keeps the key's place;
// Remove keeps the order of the others.
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace brew {

template <class K, class V>
class OrderedMap {
  using Entry = std::pair<K, std::shared_ptr<V>>;

 public:
  template <bool Const>
  class Iter {
    using Base = std::conditional_t<Const, typename std::vector<Entry>::const_iterator,
                                    typename std::vector<Entry>::iterator>;
    using Value = std::conditional_t<Const, const V, V>;

   public:
    explicit Iter(Base it) : it_(it) {}
    std::pair<const K&, Value&> operator*() const { return {it_->first, *it_->second}; }
    Iter& operator++() {
      ++it_;
      return *this;
    }
    bool operator==(const Iter& o) const { return it_ == o.it_; }
    bool operator!=(const Iter& o) const { return it_ != o.it_; }

   private:
    Base it_;
  };

  OrderedMap() = default;
  OrderedMap(std::initializer_list<std::pair<K, V>> init) {
    for (const auto& [k, v] : init) Set(k, v);
  }
  // Copies are deep: the copy's values are new objects.
  OrderedMap(const OrderedMap& o) { *this = o; }
  OrderedMap& operator=(const OrderedMap& o) {
    if (this == &o) return *this;
    Clear();
    for (const auto& [k, v] : o.entries_) SetShared(k, std::make_shared<V>(*v));
    return *this;
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap&&) noexcept = default;
  ~OrderedMap() = default;

  [[nodiscard]] std::size_t Count() const { return entries_.size(); }
  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  [[nodiscard]] bool empty() const { return entries_.empty(); }
  [[nodiscard]] bool ContainsKey(const K& key) const { return index_.count(key) != 0; }

  // The value under key; inserts a new default value at the end when missing.
  V& operator[](const K& key) {
    if (V* v = Find(key)) return *v;
    return *SetShared(key, std::make_shared<V>());
  }
  // The value under key; throws std::out_of_range when missing.
  V& At(const K& key) {
    V* v = Find(key);
    if (v == nullptr) throw std::out_of_range("no entry for the key");
    return *v;
  }
  const V& At(const K& key) const { return const_cast<OrderedMap*>(this)->At(key); }
  // nullptr when missing.
  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : entries_[it->second].second.get();
  }
  const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  // A shared handle on the entry's value (nullptr when missing).
  [[nodiscard]] std::shared_ptr<V> Share(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : entries_[it->second].second;
  }

  // Puts value (an object of its own) under key: a new key goes to the end, an existing key keeps its place
  // and now holds the given object. Returns that object. Set copies a value into a new object.
  std::shared_ptr<V> SetShared(const K& key, std::shared_ptr<V> value) {
    if (!value) throw std::invalid_argument("an entry needs a value");
    auto it = index_.find(key);
    if (it != index_.end()) {
      entries_[it->second].second = std::move(value);
      return entries_[it->second].second;
    }
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return entries_.back().second;
  }
  std::shared_ptr<V> Set(const K& key, V value) {
    return SetShared(key, std::make_shared<V>(std::move(value)));
  }
  // Adds a new key at the end; throws std::invalid_argument when the key exists.
  std::shared_ptr<V> Add(const K& key, V value) {
    if (ContainsKey(key)) throw std::invalid_argument("an entry with the same key already exists");
    return Set(key, std::move(value));
  }
  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const std::size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    for (std::size_t i = at; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
  }
  void Clear() {
    entries_.clear();
    index_.clear();
  }

  [[nodiscard]] std::vector<K> Keys() const {
    std::vector<K> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.first);
    return out;
  }
  // The i-th entry in insertion order.
  [[nodiscard]] const K& KeyAt(std::size_t i) const { return entries_.at(i).first; }
  V& ValueAt(std::size_t i) { return *entries_.at(i).second; }
  const V& ValueAt(std::size_t i) const { return *entries_.at(i).second; }

  Iter<false> begin() { return Iter<false>(entries_.begin()); }
  Iter<false> end() { return Iter<false>(entries_.end()); }
  Iter<true> begin() const { return Iter<true>(entries_.cbegin()); }
  Iter<true> end() const { return Iter<true>(entries_.cend()); }

  // Same keys in the same order with equal values.
  bool operator==(const OrderedMap& o) const {
    if (entries_.size() != o.entries_.size()) return false;
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].first != o.entries_[i].first || !(*entries_[i].second == *o.entries_[i].second))
        return false;
    return true;
  }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<K, std::size_t> index_;
};

}  // namespace brew
