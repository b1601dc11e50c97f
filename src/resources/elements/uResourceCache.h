#pragma once
// Resource elements as the cache database sees them: an element to store read
// through ICacheSource, and the elements of cached copies made by kind and filled
// through ICachedElement. The text kind is made here; the image, style and feed
// kinds register their creators where they are built.
#include <array>
#include <functional>
#include <memory>
#include <mutex>

#include "resources/elements/uResourceElement.h"
#include "storage/core/uCachedResource.h"

// A view of an element for one store; the element outlives the view.
class TResourceCacheSource final : public ICacheSource {
 public:
  explicit TResourceCacheSource(TResourceElement& aElement) : FElement(aElement) {}

  TDateTime CacheLastModified() const override { return FElement.LastModified; }
  TDateTime CacheExpires() const override { return FElement.Expires; }
  TDateTime CacheDate() const override { return FElement.Date; }
  TDateTime CacheResponseTime() const override { return FElement.ResponseTime; }
  TDateTime CacheRequestTime() const override { return FElement.RequestTime; }
  qint64 CacheAge() const override { return FElement.Age; }
  QString CacheETag() const override { return FElement.ETag; }
  QString CacheControlRawValue() const override;
  QString CacheContentType() const override { return FElement.ContentType(); }
  QString CacheCharSet() const override { return FElement.CharSet(); }
  quint64 CacheURIHash() const override;
  bool CopyToBuffer(QByteArray& aDstBuffer) override { return FElement.CopyToBuffer(aDstBuffer); }

 private:
  TResourceElement& FElement;
};

// A new element being filled from a cached row.
class TCachedResourceElement final : public ICachedElement {
 public:
  explicit TCachedResourceElement(std::unique_ptr<TResourceElement> aElement) : FElement(std::move(aElement)) {}

  bool LoadFromStream(QIODevice* aStream) override { return FElement->LoadFromStream(aStream); }
  void SetCacheDates(TDateTime aLastModified, TDateTime aExpires, TDateTime aDate, TDateTime aResponseTime,
                     TDateTime aRequestTime) override;
  void SetCacheAge(qint64 aAge) override { FElement->Age = aAge; }
  void SetCacheETag(const QString& aETag) override { FElement->ETag = aETag; }
  void SetCacheControlRawValue(const QString& aRawValue) override;
  void SetCacheContentType(const QString& aContentType) override { FElement->SetContentType(aContentType); }
  void SetCacheCharSet(const QString& aCharSet) override { FElement->SetCharSet(aCharSet); }
  void SetIsCacheCopy(bool aValue) override { FElement->IsCacheCopy = aValue; }

  TResourceElement* Element() const { return FElement.get(); }
  std::unique_ptr<TResourceElement> TakeElement() { return std::move(FElement); }

 private:
  std::unique_ptr<TResourceElement> FElement;
};

// The element inside a cached copy that this layer's factory made; nullptr for
// any other (or none).
std::unique_ptr<TResourceElement> TakeCachedResource(std::unique_ptr<ICachedElement> aCached);

class TCachedElementFactory final : public ICachedElementFactory {
 public:
  // Called on the thread that asks for a cached copy.
  using TNextResourceID = std::function<quint32()>;
  using TKindCreator = std::function<std::unique_ptr<TResourceElement>(quint32 aID)>;

  // The text kind is registered from the start.
  explicit TCachedElementFactory(TNextResourceID aNextResourceID);

  // Replaces the kind's creator; an empty one unregisters it.
  void RegisterKind(TCachedElementKind aKind, TKindCreator aCreator);
  std::unique_ptr<ICachedElement> CreateCachedElement(TCachedElementKind aKind) override;

 private:
  const TNextResourceID FNextResourceID;
  std::mutex FLock;  // guards FCreators
  std::array<TKindCreator, 4> FCreators;
};
