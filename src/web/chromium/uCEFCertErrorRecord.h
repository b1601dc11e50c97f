#pragma once
// A page's certificate error as a Chromium tab or popup keeps it between the
// runtime's thread that reports it and the main thread's dialog: one error
// waits at a time with its callback; the dialog works on a copy, so the lock is
// held only to store, copy and answer, never around the user. The record has
// no lock of its own: its holder guards every call but Read with its
// browser-info mutex.
#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

#include "chromium/wrappers/uCEFInterfaces.h"
#include "foundation/uBrowserRecords.h"

class ICefCallback;
class ICefSslInfo;

class TCEFCertErrorRecord {
 public:
  // What is read of the runtime's certificate before the holder's lock: the
  // record's fields but the streams, the callback and the error itself.
  struct TRead {
    TCEFCertErrorInfo Info;
    QByteArray Der;
    QList<QByteArray> Chain;
  };
  // False for an error without an encoded certificate.
  [[nodiscard]] static bool Read(const TRefPtr<ICefSslInfo>& aSslInfo, TRead& aRead);

  // False while another error waits (nothing is stored then) or without a callback.
  [[nodiscard]] bool Store(int aCertError, const QString& aURL, const TRead& aRead,
                           const TRefPtr<ICefCallback>& aCallback);
  // The waiting error with streams of the caller's own and no callback; false when none waits.
  [[nodiscard]] bool Copy(TCEFCertErrorInfo& aInfo, std::vector<std::unique_ptr<QBuffer>>& aStreams) const;
  // Continues or cancels the waiting error and forgets it; a continued one is
  // accepted until ForgetAccepted. False when none waits.
  [[nodiscard]] bool Answer(bool aContinue);
  // Forgets the waiting error; its callback is given up unanswered.
  void Clear();
  // The user let this page through despite its certificate: it shows no lock.
  [[nodiscard]] bool Accepted() const { return FAccepted; }
  void ForgetAccepted() { FAccepted = false; }

 private:
  TCEFCertErrorInfo FInfo;
  // The streams FInfo points at.
  std::vector<std::unique_ptr<QBuffer>> FStreams;
  bool FAccepted = false;
};
