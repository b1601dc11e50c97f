// A page's request for a new browser (the runtime's UI thread): the popup
// blocker decides, then the disposition routes it into one of the tab body's
// prepared tab pages, the main data module's spare popup window, the download
// list or a private window. The runtime creates the new browser inside the
// receiver when the answer lets it; what shows it is a pending task.
#include "chromium/component/ui/uCEFChromium.h"
#include "foundation/uDisplayedURI.h"
#include "i18n/uTranslations.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "web/chromium/uCEFEventHelpers.h"
#include "web/chromium/uHTTPCEFPanel.h"

namespace {

constexpr int kSlotBlockedPopup = 1574;

}  // namespace

void THTTPCEFPanel::WebBrowserBeforePopup(const QString& aTargetUrl, const QString& aTargetFrameName,
                                          TCefWindowOpenDisposition aDisposition, bool aUserGesture,
                                          const TCefPopupFeatures& aFeatures, TCefWindowInfo& aWindowInfo,
                                          TRefPtr<ICefClient>& aClient, TCefBrowserSettings& aSettings,
                                          bool& aCancel) {
  CEFBeforePopup(*this, FCalls.get(), ManagerSettings(DownloadManager()), aTargetUrl, aTargetFrameName, aDisposition,
                 aUserGesture, aFeatures, aWindowInfo, aClient, aSettings, aCancel);
}

void THTTPCEFPanel::PopupRefused(const QString& aURL) {
  PendingTaskStatusBar(Tr(kSlotBlockedPopup) + QStringLiteral(" : ") + DisplayedAddress(aURL));
}

void THTTPCEFPanel::ForgetPendingURI() {
  SetPendingURI(QString());
  PendingTaskStatus();
}

bool THTTPCEFPanel::OpenPopupInTab(const QString& aURL, const QString& aFrameName,
                                   TCefWindowOpenDisposition aDisposition, const TCustomPopupFeatures& aFeatures,
                                   TCefWindowInfo& aWindowInfo, TRefPtr<ICefClient>& aClient) {
  return CEFRoutePopupToTab(*this, Width(), Height(), aURL, aFrameName, aDisposition, aFeatures, aWindowInfo, aClient);
}
