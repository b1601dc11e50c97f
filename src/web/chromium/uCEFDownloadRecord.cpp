/*
 * Sorts downloads into a single plain slot, where a later one overwrites the earlier, and a
 * runtime slot with a queue behind it. Store fills them, Plain and Runtime read without removing,
 * and Continue settles the runtime slot and moves the queue up.
 */
#include "web/chromium/uCEFDownloadRecord.h"

#include <utility>

TCEFDownloadRecord::TStored TCEFDownloadRecord::Store(const QString& aURL, const QString& aSuggestedName,
                                                      const TRefPtr<ICefBeforeDownloadCallback>& aCallback,
                                                      quint32 aID) {
  if (!aCallback && aID == 0) {
    FURL = aURL;
    FSuggestedName = aSuggestedName;
    return TStored::Plain;
  }
  if (FRuntime.Callback) {
    // One waits for its file already: this one comes after it.
    FQueued.push_back({aURL, aSuggestedName, aCallback, aID});
    return TStored::Queued;
  }
  FRuntime = {aURL, aSuggestedName, aCallback, aID};
  return TStored::Runtime;
}

bool TCEFDownloadRecord::Plain(QString& aURL, QString& aSuggestedName) const {
  aURL = FURL;
  aSuggestedName = FSuggestedName;
  return !aURL.isEmpty();
}

bool TCEFDownloadRecord::IsPendingPlain(const QString& aURL) const {
  // The empty check keeps an empty aURL from matching when no plain download is kept.
  return !FURL.isEmpty() && FURL.compare(aURL, Qt::CaseInsensitive) == 0;
}

bool TCEFDownloadRecord::Runtime(QString& aURL, QString& aSuggestedName, quint32& aID) const {
  aURL = FRuntime.URL;
  aSuggestedName = FRuntime.SuggestedName;
  aID = FRuntime.ID;
  return !aURL.isEmpty();
}

bool TCEFDownloadRecord::Continue(const QString& aPath, bool& aNext) {
  bool Continued = false;
  // A callback given up without an answer ends the runtime's download.
  if (const TRefPtr<ICefBeforeDownloadCallback> Callback = std::exchange(FRuntime, {}).Callback;
      Callback && !aPath.isEmpty()) {
    // The exchange has already emptied FRuntime, and the local Callback holds the reference during
    // this call. The false tells CEF not to show its own save dialog.
    Callback->Cont(aPath, false);
    Continued = true;
  }
  aNext = !FQueued.empty();
  if (aNext) {
    // With B and C queued behind A, B now waits and C stays queued.
    FRuntime = std::move(FQueued.front());
    FQueued.pop_front();
  }
  return Continued;
}

void TCEFDownloadRecord::Clear() {
  FURL.clear();
  FSuggestedName.clear();
  FRuntime = {};
  FQueued.clear();
}
