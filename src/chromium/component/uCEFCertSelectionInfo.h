#pragma once
// A pending request of the runtime to choose a client certificate, kept while the
// tab asks the user: the server, the candidates and the runtime's callback. It
// lists the candidates for the selector dialog and answers the callback with the
// chosen certificate or with none. Used on the main thread under its owner's lock.
#include <QString>
#include <QStringList>

#include "chromium/wrappers/uCEFChromiumEvents.h"
#include "chromium/wrappers/uCEFSelectClientCertificateCallback.h"

class TCEFCertSelectionInfo {
 public:
  TCEFCertSelectionInfo() = default;
  TCEFCertSelectionInfo(const TCEFCertSelectionInfo&) = delete;
  TCEFCertSelectionInfo& operator=(const TCEFCertSelectionInfo&) = delete;
  ~TCEFCertSelectionInfo();

  // Forgets the request; an unanswered callback stays unanswered.
  void Clear();
  // Keeps the request; true only when it has candidates.
  [[nodiscard]] bool CopyFromSelectionInfo(const QString& aHost, int aPort, bool aProxy,
                                           const TCefX509CertificateArray& aCertArray,
                                           const TRefPtr<ICefSelectClientCertificateCallback>& aCallBack);
  // One line per candidate in each list: the subject's name, the issuer's name
  // and the validity in the locale's short dates. True when every candidate gave
  // all three (the lists grow even when it is false).
  [[nodiscard]] bool CopyToStringLists(QStringList* aNames, QStringList* aIssuers, QStringList* aValidities) const;
  // Answers the callback with the candidate at aIndex; false, with nothing
  // answered, outside the array or without a callback.
  [[nodiscard]] bool Select(int aIndex);
  // Answers the callback with no certificate.
  [[nodiscard]] bool Select();

  [[nodiscard]] const QString& Host() const { return FHost; }
  [[nodiscard]] int Port() const { return FPort; }
  [[nodiscard]] bool Proxy() const { return FProxy; }
  [[nodiscard]] const TCefX509CertificateArray& CertIntfArray() const { return FCertIntfArray; }
  [[nodiscard]] const TRefPtr<ICefSelectClientCertificateCallback>& CallBack() const { return FCallBack; }

 private:
  void ReleaseCertificates();

  QString FHost;
  int FPort = 0;
  bool FProxy = false;
  TCefX509CertificateArray FCertIntfArray;
  TRefPtr<ICefSelectClientCertificateCallback> FCallBack;
};
