/*
 * Holds the text of each enumerator and hands it out through the EnumNames specialisations;
 * EnumName indexes that span with a value and ParseEnum searches it for a name. Position is the
 * only link between text and value, so a table must follow its enum's order and length.
 */
#include "game/state/NameList.h"

#include <array>

namespace brew {

namespace {
// None is an ordinary entry here, so parsing "None" as an ItemType gives value 7, not an empty
// optional.
constexpr std::array<std::string_view, 8> kItemType = {"Table",      "Decoration", "Product", "Ingredient",
                                                       "Fertilizer", "Misc",       "Trash",   "None"};
constexpr std::array<std::string_view, 4> kUpgradeType = {"Decoration", "Table", "Pot", "Plot"};
constexpr std::array<std::string_view, 9> kRewardType = {"Item",     "Recipe", "Tool",         "Money", "Mix",
                                                         "Decorate", "Dress",  "Construction", "Animal"};
constexpr std::array<std::string_view, 2> kValueType = {"Fame", "Magic"};
constexpr std::array<std::string_view, 3> kCameraFocus = {"Shop", "Pot", "Plant"};
constexpr std::array<std::string_view, 7> kUnlockType = {"Decoration", "Cashier", "Meth", "Storage",
                                                         "Plant",      "Bottle",  "Theme"};
}  // namespace

// The span views a static table, so it stays valid after the call.
template <>
std::span<const std::string_view> EnumNames<NameList::ItemType>() {
  return kItemType;
}
template <>
std::span<const std::string_view> EnumNames<NameList::UpgradeType>() {
  return kUpgradeType;
}
template <>
std::span<const std::string_view> EnumNames<NameList::RewardType>() {
  return kRewardType;
}
template <>
std::span<const std::string_view> EnumNames<NameList::ValueType>() {
  return kValueType;
}
template <>
std::span<const std::string_view> EnumNames<NameList::CameraFocus>() {
  return kCameraFocus;
}
template <>
std::span<const std::string_view> EnumNames<NameList::UnlockType>() {
  return kUnlockType;
}

}  // namespace brew
