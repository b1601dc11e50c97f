#pragma once
// One queued store of the cache table: what the element held when it was handed
// over, so the element may change or go while the entry waits for its turn.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "foundation/uRecordTypes.h"

class ICacheSource;

class TResourceInfoItem {
 public:
  // Copies the dates, age, ETag, Cache-Control value, content type, charset and
  // address hash; the buffer stays empty.
  explicit TResourceInfoItem(const ICacheSource& aResourceElement);

  TDateTime LastModified() const { return FLastModified; }
  TDateTime Expires() const { return FExpires; }
  TDateTime Date() const { return FDate; }
  TDateTime ResponseTime() const { return FResponseTime; }
  TDateTime RequestTime() const { return FRequestTime; }
  qint64 Age() const { return FAge; }
  const QString& ETag() const { return FETag; }
  const QString& CacheControl() const { return FCacheControl; }
  const QString& CharSet() const { return FCharSet; }
  const QString& ContentType() const { return FContentType; }
  const QByteArray& Buffer() const { return FBuffer; }
  qint64 BufferLength() const { return FBuffer.size(); }
  quint64 Hash() const { return FHash; }

  // Takes the bytes over.
  void SetBuffer(QByteArray aBuffer) { FBuffer = std::move(aBuffer); }

 private:
  TDateTime FLastModified = 0;
  TDateTime FExpires = 0;
  TDateTime FDate = 0;
  TDateTime FResponseTime = 0;
  TDateTime FRequestTime = 0;
  qint64 FAge = 0;
  QString FETag;
  QString FCacheControl;
  QString FCharSet;
  QString FContentType;
  QByteArray FBuffer;
  quint64 FHash = 0;
};
