/*
 * Turns a marker's transform into walk goals and maps marker kinds to names and back. Parsing
 * searches through PointTargetTypeName, so the switch there is the one list of names.
 */
#include "game/simulation/customers/PointTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace brew {

engine::Vector2 PointTarget::Position() const { return transform()->position().xy(); }

// With the marker at x 5 and randomRange 2, x falls between 4 and 6; a range of 0 gives the marker
// itself.
engine::Vector2 PointTarget::PositionRandom() const {
  const engine::Vector2 p = Position();
  return {p.x - randomRange / 2 + engine::Random::Range(0.0F, randomRange), p.y};
}

void PointTarget::PointerTypeChange() { gameObject()->name = PointTargetTypeName(type); }

const char* PointTargetTypeName(PointTarget::PointTargetType type) {
  switch (type) {
    case PointTarget::PointTargetType::Enter:
      return "Enter";
    case PointTarget::PointTargetType::Item:
      return "Item";
    case PointTarget::PointTargetType::Buy:
      return "Buy";
    case PointTarget::PointTargetType::Pot:
      return "Pot";
    case PointTarget::PointTargetType::Plot:
      return "Plot";
    case PointTarget::PointTargetType::Counter:
      return "Counter";
    case PointTarget::PointTargetType::Potion:
      return "Potion";
  }
  // Reached only by a value outside the enum.
  return "Enter";
}

std::optional<PointTarget::PointTargetType> ParsePointTargetType(std::string_view name) {
  // Relies on values without gaps and on Potion being the last; a kind added after it would not be
  // parsed.
  for (int i = 0; i <= static_cast<int>(PointTarget::PointTargetType::Potion); ++i) {
    const auto type = static_cast<PointTarget::PointTargetType>(i);
    if (name == PointTargetTypeName(type)) return type;
  }
  return std::nullopt;
}

}  // namespace brew
