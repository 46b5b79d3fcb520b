#pragma once
// NameList: the game's enumerations. Each counts from 0 in declared order; content files name them
// by their value names.
#include <optional>
#include <span>
#include <string_view>

namespace brew {

class NameList {
 public:
  enum class ItemType { Table, Decoration, Product, Ingredient, Fertilizer, Misc, Trash, None };
  enum class UpgradeType { Decoration, Table, Pot, Plot };
  enum class RewardType { Item, Recipe, Tool, Money, Mix, Decorate, Dress, Construction, Animal };
  enum class ValueType { Fame, Magic };
  enum class CameraFocus { Shop, Pot, Plant };
  enum class UnlockType { Decoration, Cashier, Meth, Storage, Plant, Bottle, Theme };
};

// The value names of an enumeration, in declared order (index = value).
template <class E>
std::span<const std::string_view> EnumNames();
template <>
std::span<const std::string_view> EnumNames<NameList::ItemType>();
template <>
std::span<const std::string_view> EnumNames<NameList::UpgradeType>();
template <>
std::span<const std::string_view> EnumNames<NameList::RewardType>();
template <>
std::span<const std::string_view> EnumNames<NameList::ValueType>();
template <>
std::span<const std::string_view> EnumNames<NameList::CameraFocus>();
template <>
std::span<const std::string_view> EnumNames<NameList::UnlockType>();

template <class E>
std::string_view EnumName(E value) {
  const auto names = EnumNames<E>();
  const auto i = static_cast<std::size_t>(value);
  return i < names.size() ? names[i] : std::string_view();
}

// The value named `name`, or nothing.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto names = EnumNames<E>();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

}  // namespace brew
