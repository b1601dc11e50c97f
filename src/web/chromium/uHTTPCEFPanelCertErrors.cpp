// A page's certificate error, kept from the runtime's thread with its callback
// and asked on the main thread in the certificate error dialog. The dialog works
// on a copy: the browser-info mutex is held only to copy and to answer, so the
// runtime's threads (and every other tab's events on them) never wait for the
// user. One error waits at a time; another arriving meanwhile is refused.
#include <QBuffer>
#include <memory>
#include <vector>

#include "platform/vcl/Forms.h"
#include "web/chromium/uCEFCertErrorRecord.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/common/uCertErrorFrm.h"

bool THTTPCEFPanel::StoreCertErrorInfo(int aCertError, const QString& aRequestUrl,
                                       const TRefPtr<ICefSslInfo>& aSslInfo, const TRefPtr<ICefCallback>& aCallback) {
  TCEFCertErrorRecord::TRead Read;
  if (!aCallback || !TCEFCertErrorRecord::Read(aSslInfo, Read)) return false;
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (!Lock || !FCertErrors.Store(aCertError, aRequestUrl, Read, aCallback)) return false;
  }
  if (PostToSelf(CEF_CERTIFICATE_ERROR)) return true;
  // Nobody would ask: the caller answers the runtime itself.
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock) FCertErrors.Clear();
  return false;
}

void THTTPCEFPanel::CertificateErrorMsg() {
  TCEFCertErrorInfo Copy;
  std::vector<std::unique_ptr<QBuffer>> CopyStreams;
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (!Lock || !FCertErrors.Copy(Copy, CopyStreams)) return;
  }
  TCertErrorFrmViewer Viewer;
  const bool Accepted = Viewer.Execute(GetParentForm(this), Copy);
  (void)AnswerCertError(Accepted);
}

bool THTTPCEFPanel::AnswerCertError(bool aContinue) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock && FCertErrors.Answer(aContinue);
}
