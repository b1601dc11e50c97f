#pragma once
// The downloads a Chromium tab or popup hands from the runtime's threads to its
// main thread: the last plain download (an address for the program's download
// list) and the runtime's own downloads, which wait for their file one at a
// time, those asked for meanwhile queued behind in order. The record has no
// lock of its own: its holder guards every call with its browser-info mutex.
#include <QString>
#include <deque>

#include "chromium/wrappers/uCEFDownloadCallbacks.h"
#include "chromium/wrappers/uCEFInterfaces.h"

class TCEFDownloadRecord {
 public:
  enum class TStored { Queued, Plain, Runtime };
  // With a callback or an id the runtime downloads it itself, else the
  // program's list does; a runtime download asked for while one waits is queued.
  [[nodiscard]] TStored Store(const QString& aURL, const QString& aSuggestedName,
                              const TRefPtr<ICefBeforeDownloadCallback>& aCallback, quint32 aID);
  // False when no plain download is kept.
  [[nodiscard]] bool Plain(QString& aURL, QString& aSuggestedName) const;
  // The plain download kept is this address (any case).
  [[nodiscard]] bool IsPendingPlain(const QString& aURL) const;
  // The runtime download waiting for its file; false for none.
  [[nodiscard]] bool Runtime(QString& aURL, QString& aSuggestedName, quint32& aID) const;
  // Answers the waiting runtime download: a path continues it into that file,
  // an empty one gives its callback up, which ends it. The next queued one then
  // waits (aNext). True when it was continued.
  [[nodiscard]] bool Continue(const QString& aPath, bool& aNext);
  // Forgets all of them; the runtime's waiting downloads end.
  void Clear();

 private:
  struct TRuntimeDownload {
    QString URL, SuggestedName;
    TRefPtr<ICefBeforeDownloadCallback> Callback;
    quint32 ID = 0;
  };
  QString FURL, FSuggestedName;
  TRuntimeDownload FRuntime;
  std::deque<TRuntimeDownload> FQueued;
};
