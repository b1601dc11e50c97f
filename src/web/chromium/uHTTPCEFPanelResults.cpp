// The Chromium tab's answers to a page that failed: its render process ended
// or a script failed uncaught (the shared steps in uCEFWindowSteps); the tab
// says a reload in its status bar.
#include <QString>

#include "chromium/wrappers/uCEFBrowser.h"
#include "foundation/uMutexWrapper.h"
#include "service/manager/uManagerSettings.h"
#include "web/chromium/uCEFWindowSteps.h"
#include "web/chromium/uHTTPCEFPanel.h"

void THTTPCEFPanel::WebBrowserRenderProcessTerminated(const TRefPtr<ICefBrowser>& aBrowser,
                                                      TCefTerminationStatus aStatus) {
  if (TDMSettings* Settings = ManagerSettings(DownloadManager()))
    CEFRenderProcessTerminated(*this, Settings->CEFWBRenderProcErrorAction(), EndingSession(), aBrowser != nullptr,
                               aStatus);
}

bool THTTPCEFPanel::ForgetFailedLoad(bool aWithAddress, QString& aCurrentURI) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (!Lock) return false;
  if (!FInitializing) FPendingURI.clear();
  if (aWithAddress) aCurrentURI = FCurrentURI;
  return true;
}

void THTTPCEFPanel::RefreshFailedPage(const QString& /*aTitle*/, const QString& /*aText*/,
                                      const QString& aStatusText) {
  PendingTaskStatusBar(aStatusText);
  RequestForcedRefresh();
}
