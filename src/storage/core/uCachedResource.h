#pragma once
// How the cache tables see resource elements without knowing them: storing reads
// an element through ICacheSource, and reading a cached copy back asks a factory
// for a new element of the wanted kind and fills it through ICachedElement. The
// resource layer implements all three; the image, style and feed kinds register
// with its factory where they are built.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <memory>

#include "foundation/uRecordTypes.h"

class QIODevice;

// What storing an element copies out of it.
class ICacheSource {
 public:
  virtual TDateTime CacheLastModified() const = 0;
  virtual TDateTime CacheExpires() const = 0;
  virtual TDateTime CacheDate() const = 0;
  virtual TDateTime CacheResponseTime() const = 0;
  virtual TDateTime CacheRequestTime() const = 0;
  virtual qint64 CacheAge() const = 0;
  virtual QString CacheETag() const = 0;
  // The Cache-Control header value as received.
  virtual QString CacheControlRawValue() const = 0;
  // The content type in its text form.
  virtual QString CacheContentType() const = 0;
  virtual QString CacheCharSet() const = 0;
  // The hash of the element's address (0 without one).
  virtual quint64 CacheURIHash() const = 0;
  // A copy of the raw data; false when there is none or it is too large to store.
  [[nodiscard]] virtual bool CopyToBuffer(QByteArray& aDstBuffer) = 0;

 protected:
  ~ICacheSource() = default;
};

// A new element that reading a cached copy fills, in the order the setters are
// listed: the content type before the charset, so a stored charset wins over a
// charset parameter of the type.
class ICachedElement {
 public:
  virtual ~ICachedElement() = default;
  virtual bool LoadFromStream(QIODevice* aStream) = 0;
  virtual void SetCacheDates(TDateTime aLastModified, TDateTime aExpires, TDateTime aDate, TDateTime aResponseTime,
                             TDateTime aRequestTime) = 0;
  virtual void SetCacheAge(qint64 aAge) = 0;
  virtual void SetCacheETag(const QString& aETag) = 0;
  virtual void SetCacheControlRawValue(const QString& aRawValue) = 0;
  virtual void SetCacheContentType(const QString& aContentType) = 0;
  virtual void SetCacheCharSet(const QString& aCharSet) = 0;
  virtual void SetIsCacheCopy(bool aValue) = 0;
};

enum class TCachedElementKind { Image, Text, Style, Feed };

class ICachedElementFactory {
 public:
  // A new element of the kind with the next resource ID; nullptr for a kind that
  // is not registered.
  virtual std::unique_ptr<ICachedElement> CreateCachedElement(TCachedElementKind aKind) = 0;

 protected:
  ~ICachedElementFactory() = default;
};
