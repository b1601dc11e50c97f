#pragma once
// A window with what a certificate holds: subject, issuer, serial
// number, validity, SHA-256 fingerprint, subject alternative names, key and
// signature algorithms. It stands where the system's certificate window would.
#include <QByteArray>

#include "foundation/uCertificateDetails.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TCertificateViewerFrm : public TChildFormEx {
 public:
  explicit TCertificateViewerFrm(TComponent* AOwner);

  void ShowDetails(const TCertificateDetails& aDetails);
  // The lines the viewer shows, one field each ("Name: value").
  static QStringList DetailLines(const TCertificateDetails& aDetails);

  TMemo* DetailsMem = nullptr;
  TButton* CloseBtn = nullptr;
};

// Shows the certificate in aDer modally, owned by aOwner, with aNote (where the
// certificate comes from, when not from the page's own connection) as its first
// line; false, showing nothing, for bytes that are not one certificate.
bool ShowCertificate(const QByteArray& aDer, TCustomForm* aOwner, const QString& aNote = {});
