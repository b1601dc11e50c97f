#include "web/chromium/uCEFClientCertChoice.h"

#include "platform/vcl/Forms.h"
#include "web/common/uCertificateSelector.h"

void CEFChooseClientCertificate(ICEFClientCertWindow& aWindow, TCustomForm* aParentForm) {
  QString Host;
  QStringList Names, Issuers, Validities;
  if (aWindow.CopyCertSelection(Host, Names, Issuers, Validities)) {
    TCertificateSelectorFrmViewer Viewer;
    if (Viewer.Execute(aParentForm, &Names, &Issuers, &Validities, Host))
      (void)aWindow.SelectClientCertificate(Viewer.SelectedIdx());
    else
      (void)aWindow.CancelClientCertificate();
  } else {
    (void)aWindow.CancelClientCertificate();
  }
  aWindow.ClearCertSelection();
}
