// The Chromium tab's answer to the end of its page's render process.
#include <QString>

#include "chromium/wrappers/uCEFBrowser.h"
#include "foundation/uMutexWrapper.h"
#include "i18n/uTranslations.h"
#include "service/manager/uManagerSettings.h"
#include "web/chromium/uHTTPCEFPanel.h"

namespace {

constexpr int kSlotInternalRenderingError = 1616;
constexpr int kSlotTerminatedAbnormally = 1617;
constexpr int kSlotTerminatedExternally = 1618;
constexpr int kSlotCrashed = 1619;

// Empty for a status without a text of its own (an out-of-memory end among them).
QString TerminationText(TCefTerminationStatus aStatus) {
  switch (aStatus) {
    case TS_ABNORMAL_TERMINATION:
      return Tr(kSlotTerminatedAbnormally);
    case TS_PROCESS_WAS_KILLED:
      return Tr(kSlotTerminatedExternally);
    case TS_PROCESS_CRASHED:
      return Tr(kSlotCrashed);
    default:
      return {};
  }
}

}  // namespace

void THTTPCEFPanel::WebBrowserRenderProcessTerminated(const TRefPtr<ICefBrowser>& aBrowser,
                                                      TCefTerminationStatus aStatus) {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr || EndingSession()) return;
  const QString Title = Tr(kSlotInternalRenderingError);
  const QString Text = TerminationText(aStatus);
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
