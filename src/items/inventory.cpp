#include "items/inventory.h"

#include <algorithm>
#include <string>

namespace tarrow {

void Inventory::AddItem(ItemId id) {
  auto node = std::make_unique<InventoryNode>();
  node->item = id;
  std::string_view name = ItemName(id);
  std::copy_n(name.begin(), std::min(name.size(), node->name.size() - 1), node->name.begin());
  std::unique_ptr<InventoryNode>* link = &first_;
  while (*link) link = &(*link)->next;
  *link = std::move(node);
}

void Inventory::RemoveItem(ItemId id) {
  for (std::unique_ptr<InventoryNode>* link = &first_; *link; link = &(*link)->next) {
    if ((*link)->item == id) {
      *link = std::move((*link)->next);
      return;
    }
  }
}

bool Inventory::HasItem(ItemId id) const {
  for (const InventoryNode* node = first_.get(); node; node = node->next.get()) {
    if (node->item == id) return true;
  }
  return false;
}

// Unlinks node by node, so a long chain is not freed by deep recursion.
void Inventory::Clear() {
  while (first_) first_ = std::move(first_->next);
}

}  // namespace tarrow
