/*
 * Turns the calls made on a cached element into lines of text, supplies stored data from a plain
 * byte array and collects window replies for a test to wait on. The factory numbers its elements,
 * so a test can tell them apart. Replies are queued by the window procedure and taken out one at a
 * time by Await.
 */
#include "storage/core/CacheTestSupport.h"

#include <QIODevice>

bool TRecordingCachedElement::LoadFromStream(QIODevice* aStream) {
  // Reading starts at the beginning wherever the stream stood; a stream that cannot seek there is
  // refused before anything is recorded.
  if (aStream == nullptr || !aStream->seek(0)) return false;
  Data = aStream->readAll();
  Calls << QStringLiteral("data=%1").arg(QString::fromLatin1(Data));
  return true;
}

void TRecordingCachedElement::SetCacheDates(TDateTime aLastModified, TDateTime aExpires, TDateTime aDate,
                                            TDateTime aResponseTime, TDateTime aRequestTime) {
  Calls << QStringLiteral("dates=%1 %2 %3 %4 %5")
               .arg(aLastModified, 0, 'f', 6)
               .arg(aExpires, 0, 'f', 6)
               .arg(aDate, 0, 'f', 6)
               .arg(aResponseTime, 0, 'f', 6)
               .arg(aRequestTime, 0, 'f', 6);
}

void TRecordingCachedElement::SetCacheAge(qint64 aAge) { Calls << QStringLiteral("age=%1").arg(aAge); }
void TRecordingCachedElement::SetCacheETag(const QString& aETag) { Calls << QStringLiteral("etag=") + aETag; }
void TRecordingCachedElement::SetCacheControlRawValue(const QString& aRawValue) {
  Calls << QStringLiteral("cachecontrol=") + aRawValue;
}
void TRecordingCachedElement::SetCacheContentType(const QString& aContentType) {
  Calls << QStringLiteral("contenttype=") + aContentType;
}
void TRecordingCachedElement::SetCacheCharSet(const QString& aCharSet) {
  Calls << QStringLiteral("charset=") + aCharSet;
}
void TRecordingCachedElement::SetIsCacheCopy(bool aValue) {
  Calls << QStringLiteral("cachecopy=%1").arg(aValue ? 1 : 0);
}

std::unique_ptr<ICachedElement> TTestCacheOwner::CreateCachedElement(TCachedElementKind aKind) {
  // The counter is raised first, so from its initial 100 the first element gets 101.
  return std::make_unique<TRecordingCachedElement>(aKind, ++nextID);
}

bool TTestCacheSource::CopyToBuffer(QByteArray& aDstBuffer) {
  // Empty data counts as a failed copy and leaves the caller's buffer as it was.
  if (data.isEmpty()) return false;
  aDstBuffer = data;
  return true;
}

TReplyRecorder::TReplyRecorder() {
  hwnd = win::CreateMessageWindow([this](win::UINT aMsg, win::WPARAM aWParam, win::LPARAM) -> win::LRESULT {
    FReplies.emplace_back(aMsg, static_cast<int>(aWParam));
    return 0;
  });
}

TReplyRecorder::~TReplyRecorder() { win::DestroyWindow(hwnd); }

int TReplyRecorder::Await(win::UINT aMsg) {
  int result = -1;
  win::RunUntil(
      [&] {
        // Takes the oldest matching reply and leaves the others queued for later calls.
        for (auto it = FReplies.begin(); it != FReplies.end(); ++it) {
          if (it->first != aMsg) continue;
          result = it->second;
          FReplies.erase(it);
          return true;
        }
        return false;
      },
      10000);
  return result;
}
