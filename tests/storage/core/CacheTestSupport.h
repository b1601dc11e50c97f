#pragma once
// What the cache database tests share: the service object as the cache thread
// sees it (settings, recorded notices and a factory of recording elements), a
// stored element made of plain fields, the cache thread on a file and mutex of the
// test's own that counts its store requests, and a reply window.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/win/Messages.h"
#include "storage/core/StorageTestSupport.h"
#include "storage/core/uCacheDBThread.h"

// An element of a cached copy that records each setter, in call order.
class TRecordingCachedElement final : public ICachedElement {
 public:
  TRecordingCachedElement(TCachedElementKind aKind, quint32 aID) : Kind(aKind), ID(aID) {}
  bool LoadFromStream(QIODevice* aStream) override;
  void SetCacheDates(TDateTime aLastModified, TDateTime aExpires, TDateTime aDate, TDateTime aResponseTime,
                     TDateTime aRequestTime) override;
  void SetCacheAge(qint64 aAge) override;
  void SetCacheETag(const QString& aETag) override;
  void SetCacheControlRawValue(const QString& aRawValue) override;
  void SetCacheContentType(const QString& aContentType) override;
  void SetCacheCharSet(const QString& aCharSet) override;
  void SetIsCacheCopy(bool aValue) override;

  TCachedElementKind Kind;
  quint32 ID;
  QByteArray Data;
  QStringList Calls;  // "name=value"
};

class TTestCacheOwner : public TRecordingDatabaseOwner, public ICacheDBOwner, public ICachedElementFactory {
 public:
  qint64 MaxDatabaseSize() override { return maxDatabaseSize.load(); }
  int MaxHistoryLongevity() override { return maxHistoryLongevity.load(); }
  ICachedElementFactory* CachedElementFactory() override { return this; }
  std::unique_ptr<ICachedElement> CreateCachedElement(TCachedElementKind aKind) override;

  std::atomic<qint64> maxDatabaseSize{0};
  // No rule unless a test chooses one.
  std::atomic<int> maxHistoryLongevity{-1};
  std::atomic<quint32> nextID{100};
};

// A stored element of plain fields.
struct TTestCacheSource final : public ICacheSource {
  TDateTime CacheLastModified() const override { return lastModified; }
  TDateTime CacheExpires() const override { return expires; }
  TDateTime CacheDate() const override { return date; }
  TDateTime CacheResponseTime() const override { return responseTime; }
  TDateTime CacheRequestTime() const override { return requestTime; }
  qint64 CacheAge() const override { return age; }
  QString CacheETag() const override { return etag; }
  QString CacheControlRawValue() const override { return cacheControl; }
  QString CacheContentType() const override { return contentType; }
  QString CacheCharSet() const override { return charSet; }
  quint64 CacheURIHash() const override { return hash; }
  bool CopyToBuffer(QByteArray& aDstBuffer) override;

  TDateTime lastModified = 0, expires = 0, date = 0, responseTime = 0, requestTime = 0;
  qint64 age = 0;
  QString etag, cacheControl, contentType, charSet;
  quint64 hash = 0;
  QByteArray data;
};

class TTestCacheDBThread final : public TCacheDBThread {
 public:
  TTestCacheDBThread(TTestCacheOwner* aOwner, const QString& aPath)
      : TCacheDBThread(aOwner, aOwner), FMutexName(UniqueMutexName()) {
    FDBPath = aPath;
  }
  ~TTestCacheDBThread() override { StopThread(); }
  QString GetMutexName() const override { return FMutexName; }
  TMutex& Mutex() { return *DB_Mutex; }
  sqlite3* Connection() const { return db; }

  std::atomic<int> storeRequests{0};

 protected:
  bool HandleMessage(const win::MSG& aMsg) override {
    if (aMsg.message == DB_STORE_RESOURCES_MSG) ++storeRequests;
    return TCacheDBThread::HandleMessage(aMsg);
  }

 private:
  QString FMutexName;
};

// A window on the main thread that keeps every reply it gets.
class TReplyRecorder {
 public:
  TReplyRecorder();
  ~TReplyRecorder();
  // The WPARAM of the next reply aMsg (taken out), or -1 when none comes in time.
  int Await(win::UINT aMsg);
  win::HWND hwnd = 0;

 private:
  std::vector<std::pair<win::UINT, int>> FReplies;
};
