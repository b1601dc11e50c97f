// The Chromium tab's answer to the end of its page's render process.
#include <QString>

#include "chromium/wrappers/uCEFBrowser.h"
#include "foundation/uMutexWrapper.h"
#include "i18n/uTranslations.h"
#include "service/manager/uManagerSettings.h"
#include "web/chromium/uCEFEventHelpers.h"
#include "web/chromium/uHTTPCEFPanel.h"

void THTTPCEFPanel::WebBrowserRenderProcessTerminated(const TRefPtr<ICefBrowser>& aBrowser,
                                                      TCefTerminationStatus aStatus) {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr || EndingSession()) return;
  const QString Title = Tr(kCEFSlotRenderingError);
  const QString Text = CEFTerminationText(aStatus);
  switch (Settings->CEFWBRenderProcErrorAction()) {
    case TBrowserErrorAction::beShowWarning: {
      QString Current;
      {
        TPanelMutexLock Lock(FBrowserInfoMutex);
        if (!Lock) return;
        if (!FInitializing) FPendingURI.clear();
        if (aBrowser) Current = FCurrentURI;
      }
      if (!aBrowser)
        PendingTaskStatus();
      else if (!Text.isEmpty())
        PendingTaskErrorMsg(Title, Text, Current);
      break;
    }
    case TBrowserErrorAction::beRefresh:
      PendingTaskStatusBar(Title + QStringLiteral(". ") + Text);
      RequestForcedRefresh();
      break;
    default:
      break;
  }
}
