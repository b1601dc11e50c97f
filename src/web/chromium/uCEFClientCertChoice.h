#pragma once
// A server's request for a client certificate as the Chromium tab and the
// Chromium popup window answer it alike on their main thread: the chooser shows
// a copy of the candidates, so no lock is held while it is open, then one
// certificate or none is sent and the request cleared in every case. Free of
// either window's header.
#include <QString>
#include <QStringList>

class TCustomForm;

// What the choice uses of the window's stored request.
class ICEFClientCertWindow {
 public:
  virtual ~ICEFClientCertWindow() = default;
  // The host and one line per candidate; false without a request.
  virtual bool CopyCertSelection(QString& aHost, QStringList& aNames, QStringList& aIssuers,
                                 QStringList& aValidities) = 0;
  virtual bool SelectClientCertificate(int aIndex) = 0;
  // The server gets no certificate.
  virtual bool CancelClientCertificate() = 0;
  virtual void ClearCertSelection() = 0;
};

// The chooser in front of aParentForm; a request whose candidates cannot be
// listed gets no certificate.
void CEFChooseClientCertificate(ICEFClientCertWindow& aWindow, TCustomForm* aParentForm);
