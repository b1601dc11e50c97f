// A page's request for a new browser (the runtime's UI thread): the popup
// blocker decides, then the disposition routes it into one of the tab body's
// prepared tab pages, the main data module's spare popup window, the download
// list or a private window. The runtime creates the new browser inside the
// receiver when the answer lets it; what shows it is a pending task.
#include "chromium/component/ui/uCEFChromium.h"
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
  aCancel = true;
  const QString URL = aTargetUrl.trimmed();
  const auto StatusBlocked = [&] { PendingTaskStatusBar(Tr(kSlotBlockedPopup) + QStringLiteral(" : ") + URL); };
  const bool Passes = CEFPopupPasses(PopUpBlocker(), aUserGesture);
  const TCustomPopupFeatures Features = CEFCustomPopupFeatures(aFeatures);
  if (!Passes) {
    StatusBlocked();
  } else {
    switch (aDisposition) {
      case WOD_CURRENT_TAB:
      case WOD_SINGLETON_TAB:
        PendingTaskOpenURI(URL, aTargetFrameName, aDisposition, Features, -1);
        aCancel = false;
        break;
      case WOD_NEW_FOREGROUND_TAB:
      case WOD_NEW_BACKGROUND_TAB:
      case WOD_SWITCH_TO_TAB:
        aCancel = !RoutePopupToTab(URL, aTargetFrameName, aDisposition, Features, aWindowInfo, aClient);
        break;
      case WOD_NEW_POPUP:
      case WOD_NEW_WINDOW:
      case WOD_NEW_PICTURE_IN_PICTURE:
        aCancel = PopUpsAsTabs() && aDisposition != WOD_NEW_PICTURE_IN_PICTURE
                      ? !RoutePopupToTab(URL, aTargetFrameName, aDisposition, Features, aWindowInfo, aClient)
                      : !CEFRoutePopupToWindow(*this, URL, aTargetFrameName, aDisposition, Features, aWindowInfo,
                                               aClient, aSettings);
        break;
      case WOD_SAVE_TO_DISK:
        if (TDMSettings* Settings = ManagerSettings(DownloadManager()); Settings != nullptr && FCalls)
          StoreDownloadRequest(URL, FCalls->SuggestFileName(URL, Settings->DownloadsDir()), nullptr, 0);
        SetPendingURI(QString());
        PendingTaskStatus();
        break;
      case WOD_OFF_THE_RECORD:
        PendingTaskOpenURI(URL, WOD_NEW_WINDOW, true, -1);
        break;
      default:
        StatusBlocked();
        break;
    }
  }
  if (aCancel) {
    // The next navigation to the refused address is refused too.
    SetBlockedPopUpURL(URL);
    aClient = nullptr;
  }
}

bool THTTPCEFPanel::RoutePopupToTab(const QString& aURL, const QString& aFrameName,
                                    TCefWindowOpenDisposition aDisposition, const TCustomPopupFeatures& aFeatures,
                                    TCefWindowInfo& aWindowInfo, TRefPtr<ICefClient>& aClient) {
  // The new tab is as large as this one.
  TCustomPopupFeatures Sized = aFeatures;
  Sized.width = Width();
  Sized.widthSet = 1;
  Sized.height = Height();
  Sized.heightSet = 1;
  TCefWindowInfoLinkValue Info;
  Info.Info = aWindowInfo;
  std::shared_ptr<ICefClientLink> Client;
  int PageID = -1;
  const bool Routed = RequestCEFTabParams(Sized, Info, Client, PageID);
  const auto* Value = dynamic_cast<const TCefClientLinkValue*>(Client.get());
  if (!Routed || Value == nullptr || !Value->Client) {
    PendingTaskOpenURI(aURL, aFrameName, aDisposition, aFeatures, -1);
    return false;
  }
  aWindowInfo = Info.Info;
  aClient = Value->Client;
  PendingTaskOpenURI(aURL, aFrameName, aDisposition, aFeatures, PageID);
  return true;
}
