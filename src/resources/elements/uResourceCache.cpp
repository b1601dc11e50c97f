/*
 * Links resource elements to the cache database in both directions. Storing reads an element
 * through TResourceCacheSource; loading asks TCachedElementFactory for an empty element of a kind,
 * fills it through TCachedResourceElement, and TakeCachedResource then lifts it out of its
 * wrapper.
 */
#include "resources/elements/uResourceCache.h"

#include "resources/elements/uTextResourceElement.h"

QString TResourceCacheSource::CacheControlRawValue() const {
  const TCacheControl* Control = FElement.CacheControl();
  return Control != nullptr ? Control->RawValue() : QString();
}

quint64 TResourceCacheSource::CacheURIHash() const {
  const TURI* Address = FElement.URI();
  // An element without an address reports hash 0.
  return Address != nullptr ? Address->Hash() : 0;
}

void TCachedResourceElement::SetCacheDates(TDateTime aLastModified, TDateTime aExpires, TDateTime aDate,
                                           TDateTime aResponseTime, TDateTime aRequestTime) {
  FElement->LastModified = aLastModified;
  FElement->Expires = aExpires;
  FElement->Date = aDate;
  FElement->ResponseTime = aResponseTime;
  FElement->RequestTime = aRequestTime;
}

void TCachedResourceElement::SetCacheControlRawValue(const QString& aRawValue) {
  if (TCacheControl* Control = FElement->CacheControl()) Control->SetRawValue(aRawValue);
}

std::unique_ptr<TResourceElement> TakeCachedResource(std::unique_ptr<ICachedElement> aCached) {
  // The wrapper dies on return. An element taken out survives it; a wrapper of another class is
  // destroyed with whatever it holds.
  auto* Cached = dynamic_cast<TCachedResourceElement*>(aCached.get());
  return Cached != nullptr ? Cached->TakeElement() : nullptr;
}

TCachedElementFactory::TCachedElementFactory(TNextResourceID aNextResourceID)
    : FNextResourceID(std::move(aNextResourceID)) {
  RegisterKind(TCachedElementKind::Text,
               [](quint32 aID) -> std::unique_ptr<TResourceElement> { return std::make_unique<TTextResourceElement>(aID); });
}

void TCachedElementFactory::RegisterKind(TCachedElementKind aKind, TKindCreator aCreator) {
  const std::lock_guard Guard(FLock);
  // The kind's number is the array index, so it must stay below the array's size of 4.
  FCreators[static_cast<std::size_t>(aKind)] = std::move(aCreator);
}

std::unique_ptr<ICachedElement> TCachedElementFactory::CreateCachedElement(TCachedElementKind aKind) {
  TKindCreator Creator;
  {
    // The creator is copied under the lock and run after it, so a creator may itself call
    // RegisterKind without deadlock.
    const std::lock_guard Guard(FLock);
    Creator = FCreators[static_cast<std::size_t>(aKind)];
  }
  // Tested before an ID is drawn, so an unregistered kind uses none up.
  if (!Creator || !FNextResourceID) return nullptr;
  std::unique_ptr<TResourceElement> Element = Creator(FNextResourceID());
  if (!Element) return nullptr;
  return std::make_unique<TCachedResourceElement>(std::move(Element));
}
