#pragma once
// The class library's component: a name, a tag, and an owner that frees it. The
// owner is separate from the parent a control is shown in. Objects are made in
// two steps, as the class library makes them: the constructor sets fields, then
// AfterConstruction runs once the object is complete (virtual calls reach the
// final class there); the factories below do both.
#include <QString>
#include <memory>
#include <vector>

#include "platform/vcl/VclTypes.h"

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* AOwner) : FOwner(AOwner) {}
  // Frees the owned components, last made first.
  ~TComponent() override;

  virtual void AfterConstruction() {}

  TComponent* Owner() const { return FOwner; }
  const QString& Name() const { return FName; }
  void SetName(const QString& aName) { FName = aName; }
  std::intptr_t Tag() const { return FTag; }
  void SetTag(std::intptr_t aTag) { FTag = aTag; }

  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* Components(int aIndex) const;
  // Frees an owned component now; false when this component does not own it.
  bool FreeComponent(TComponent* aComponent);
  // Takes aComponent over from its owner (a component without owner cannot be
  // taken: whoever holds it owns it); false when it is this component or one
  // that owns this one. A component moving between windows keeps living.
  bool InsertComponent(TComponent* aComponent);

  // A component owned by aOwner, fully constructed.
  template <class T, class... TArgs>
  static T* CreateOwned(TComponent& aOwner, TArgs&&... aArgs) {
    auto Made = std::make_unique<T>(&aOwner, std::forward<TArgs>(aArgs)...);
    T* Result = Made.get();
    aOwner.FComponents.push_back(std::move(Made));
    Result->AfterConstruction();
    return Result;
  }
  // A component without owner; the caller owns it.
  template <class T, class... TArgs>
  static std::unique_ptr<T> Create(TArgs&&... aArgs) {
    auto Made = std::make_unique<T>(nullptr, std::forward<TArgs>(aArgs)...);
    Made->AfterConstruction();
    return Made;
  }

 protected:
  // Frees every owned component, last made first.
  void DestroyComponents();

 private:
  // True when aComponent is this component or owns it, directly or further up.
  bool IsOwnedBy(const TComponent* aComponent) const;

  TComponent* FOwner;
  QString FName;
  std::intptr_t FTag = 0;
  std::vector<std::unique_ptr<TComponent>> FComponents;
};
