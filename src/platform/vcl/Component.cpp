/*
 * Ownership of components: an owner holds its components through unique pointers, so freeing or
 * moving one means taking its pointer out of a vector. The entry leaves the list before the
 * component's destructor runs, and InsertComponent carries the pointer from one list to the other
 * without destroying the object.
 */
#include "platform/vcl/Component.h"

#include <algorithm>

TComponent::~TComponent() { DestroyComponents(); }

TComponent* TComponent::Components(int aIndex) const {
  if (aIndex < 0 || aIndex >= ComponentCount()) return nullptr;
  return FComponents[static_cast<std::size_t>(aIndex)].get();
}

bool TComponent::FreeComponent(TComponent* aComponent) {
  const auto It = std::find_if(FComponents.begin(), FComponents.end(),
                               [aComponent](const auto& Owned) { return Owned.get() == aComponent; });
  if (It == FComponents.end()) return false;
  // Taken out of the list first: its destructor may look at its owner's list.
  std::unique_ptr<TComponent> Freed = std::move(*It);
  FComponents.erase(It);
  Freed.reset();
  return true;
}

bool TComponent::IsOwnedBy(const TComponent* aComponent) const {
  for (const TComponent* Up = this; Up != nullptr; Up = Up->FOwner)
    if (Up == aComponent) return true;
  return false;
}

bool TComponent::InsertComponent(TComponent* aComponent) {
  // Taking over a component that owns this one would close a ring of owners, and the walk up in
  // IsOwnedBy would never end.
  if (aComponent == nullptr || IsOwnedBy(aComponent)) return false;
  TComponent* Old = aComponent->FOwner;
  if (Old == this) return true;
  if (Old == nullptr) return false;
  const auto It = std::find_if(Old->FComponents.begin(), Old->FComponents.end(),
                               [aComponent](const auto& Owned) { return Owned.get() == aComponent; });
  if (It == Old->FComponents.end()) return false;
  std::unique_ptr<TComponent> Moved = std::move(*It);
  Old->FComponents.erase(It);
  Moved->FOwner = this;
  FComponents.push_back(std::move(Moved));
  return true;
}

void TComponent::DestroyComponents() {
  // The list is read afresh each round, because a destructor may free siblings that still stand in
  // it.
  while (!FComponents.empty()) {
    std::unique_ptr<TComponent> Last = std::move(FComponents.back());
    FComponents.pop_back();
    Last.reset();
  }
}
