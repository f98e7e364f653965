/*
 * Packs, drops and looks up carried items by linear search over one vector, which keeps arrival
 * order and duplicate copies.
 */
#include "items/inventory.h"

#include <algorithm>

namespace tarrow {

void Inventory::AddItem(ItemId id) { items_.push_back(id); }

void Inventory::RemoveItem(ItemId id) {
  const auto found = std::find(items_.begin(), items_.end(), id);
  if (found != items_.end()) items_.erase(found);
}

bool Inventory::HasItem(ItemId id) const {
  return std::find(items_.begin(), items_.end(), id) != items_.end();
}

}  // namespace tarrow
