/*
 * Turns runtime events into calls on the ICEFEventWindow interface, so that both kinds of window
 * follow the same decisions. Work on a widget or the clipboard is packed into a closure for
 * HandToMainThread, with the values it needs captured beforehand. CEFBeforePopup picks a route for
 * a new browser by its disposition, and the two route functions try to place that browser in a
 * prepared tab or window and queue the address with PendingTaskOpenURI whether or not this works.
 * Downloads and page failures end in requests and messages that the window stores for later.
 */
#include "web/chromium/uCEFWindowSteps.h"

#include <QByteArray>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>

#include "chromium/wrappers/uCEFDownloadItem.h"
#include "chromium/wrappers/uCEFImage.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "chromium/wrappers/uCEFInputFunctions.h"
#include "i18n/uTranslations.h"
#include "platform/win/ClipboardService.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "web/chromium/uCEFEventHelpers.h"
#include "web/chromium/uCEFLinkValues.h"

// The shape is worked out on the calling thread and only the widget is touched on the main thread,
// where it may already be gone when the call runs. The closure holds a reference to aWindow, so
// the window has to outlive the calls queued on it.
void CEFCursorChange(ICEFEventWindow& aWindow, TCefCursorType aCursorType, bool& aResult) {
  aResult = false;
  const Qt::CursorShape Shape = CursorFromCefCursorType(aCursorType);
  aWindow.HandToMainThread([&aWindow, Shape] {
    if (QWidget* Widget = aWindow.BrowserWidget()) Widget->setCursor(QCursor(Shape));
  });
}

void CEFCopyDownloadedImage(ICEFEventWindow& aWindow, int aHttpStatusCode, const TRefPtr<ICefImage>& aImage) {
  if (aHttpStatusCode != kCEFHttpOk || !aImage || aImage->IsEmpty()) return;
  // Encoding to PNG here lets the closure carry plain bytes instead of the runtime's image object;
  // the main thread decodes them again for the clipboard.
  const QByteArray Bytes = CEFImagePngBytes(*aImage);
  if (Bytes.isEmpty()) return;
  aWindow.HandToMainThread([Bytes] {
    QImage Image;
    if (Image.loadFromData(Bytes, "PNG") && QGuiApplication::clipboard() != nullptr)
      QGuiApplication::clipboard()->setImage(Image);
  });
}

void CEFCopyText(ICEFEventWindow& aWindow, const QString& aText) {
  aWindow.HandToMainThread([aText] {
    if (const std::shared_ptr<IClipboardService> Clipboard = ClipboardService()) (void)Clipboard->SetText(aText);
  });
}

TCefReturnValue CEFBeforeResourceLoad(ICEFEventWindow& aWindow, bool aHasBrowser, IHTTPCEFPanelCalls* aCalls,
                                      const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                      const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefCallback>& aCallback) {
  // Ownership is tested only when there is both a browser and a component to compare; a request
  // that comes without a browser goes on to the checks below.
  if (aBrowser && aHasBrowser && !aWindow.OwnsBrowser(aBrowser)) return RV_CONTINUE;
  // A refresh of a page that a POST made reloads by script rather than posting again.
  if (aRequest && CEFIsMainFrame(aFrame))
    aWindow.SetLastReqMethodPOST(aRequest->GetMethod().compare(QLatin1String("POST"), Qt::CaseInsensitive) == 0);
  // The ad blocker can't be asked without the service calls, so the request is cancelled rather
  // than let through.
  if (aCalls == nullptr || !aRequest) return RV_CANCEL;
  // A login submission waits while the user is asked whether to remember it.
  if (aWindow.HoldOrStoreLogin(aRequest, aCallback)) {
    // The user agent is set before the wait begins, because this path returns without reaching the
    // same call further down.
    aWindow.ApplyUserAgent(aRequest);
    return RV_CONTINUE_ASYNC;
  }
  if (!aCalls->CheckAdBlocker(aRequest->GetUrl(), static_cast<TCefResourceType>(aRequest->GetResourceType())))
    return RV_CANCEL;
  aWindow.ApplyUserAgent(aRequest);
  return RV_CONTINUE;
}

bool CEFRoutePopupToTab(ICEFEventWindow& aWindow, int aWidth, int aHeight, const QString& aURL,
                        const QString& aFrameName, TCefWindowOpenDisposition aDisposition,
                        const TCustomPopupFeatures& aFeatures, TCefWindowInfo& aWindowInfo,
                        TRefPtr<ICefClient>& aClient) {
  // Only this copy takes the size of the window's browser, which the prepared page needs; the
  // queued address keeps the features the page asked for.
  TCustomPopupFeatures Sized = aFeatures;
  Sized.width = aWidth;
  Sized.widthSet = 1;
  Sized.height = aHeight;
  Sized.heightSet = 1;
  TCefWindowInfoLinkValue Info;
  Info.Info = aWindowInfo;
  std::shared_ptr<ICefClientLink> Client;
  int PageID = -1;
  const bool Routed = aWindow.RequestCEFTabParams(Sized, Info, Client, PageID);
  // A route counts only when the window found a page, the link is of this engine's type and it
  // holds a client. The cast of an empty link gives null, so that case falls into the same branch
  // below.
  const auto* Value = dynamic_cast<const TCefClientLinkValue*>(Client.get());
  if (!Routed || Value == nullptr || !Value->Client) {
    // The -1 says that no prepared page waits for the address.
    aWindow.PendingTaskOpenURI(aURL, aFrameName, aDisposition, aFeatures, -1);
    return false;
  }
  // The runtime's values are replaced only after every check has passed, so a failed route leaves
  // them as they came.
  aWindowInfo = Info.Info;
  aClient = Value->Client;
  aWindow.PendingTaskOpenURI(aURL, aFrameName, aDisposition, aFeatures, PageID);
  return true;
}

bool CEFRoutePopupToWindow(ICEFEventWindow& aWindow, const QString& aURL, const QString& aFrameName,
                           TCefWindowOpenDisposition aDisposition, const TCustomPopupFeatures& aFeatures,
                           TCefWindowInfo& aWindowInfo, TRefPtr<ICefClient>& aClient, TCefBrowserSettings& aSettings) {
  const bool Routed = CEFRoutePopupInto(
      aWindowInfo, aClient, aSettings,
      [&](ICefWindowInfoLink& aInfo, std::shared_ptr<ICefClientLink>& aReceiver, ICefBrowserSettingsLink& aTaken) {
        return aWindow.RequestCEFPopupParams(aURL, aFrameName, aDisposition, aFeatures, aInfo, aReceiver, aTaken);
      });
  // The address is queued whether or not the spare window took the browser, and with -1, as no tab
  // page is involved on this route.
  aWindow.PendingTaskOpenURI(aURL, aFrameName, aDisposition, aFeatures, -1);
  return Routed;
}

void CEFBeforePopup(ICEFEventWindow& aWindow, IHTTPCEFPanelCalls* aCalls, TDMSettings* aManagerSettings,
                    const QString& aTargetUrl, const QString& aTargetFrameName, TCefWindowOpenDisposition aDisposition,
                    bool aUserGesture, const TCefPopupFeatures& aFeatures, TCefWindowInfo& aWindowInfo,
                    TRefPtr<ICefClient>& aClient, TCefBrowserSettings& aSettings, bool& aCancel) {
  // Cancelling is the default, so a branch that doesn't change it, such as saving to disk or a
  // private window, keeps the runtime from creating a browser.
  aCancel = true;
  const QString URL = aTargetUrl.trimmed();
  const TCustomPopupFeatures Features = CEFCustomPopupFeatures(aFeatures);
  if (!CEFPopupPasses(aWindow.PopupBlockerSetting(), aUserGesture)) {
    aWindow.PopupRefused(URL);
  } else {
    switch (aDisposition) {
      case WOD_CURRENT_TAB:
      case WOD_SINGLETON_TAB:
        aWindow.PendingTaskOpenURI(URL, aTargetFrameName, aDisposition, Features, -1);
        aCancel = false;
        break;
      case WOD_NEW_FOREGROUND_TAB:
      case WOD_NEW_BACKGROUND_TAB:
      case WOD_SWITCH_TO_TAB:
        // OpenPopupInTab returns true when the runtime is to create the browser, hence the
        // negation.
        aCancel = !aWindow.OpenPopupInTab(URL, aTargetFrameName, aDisposition, Features, aWindowInfo, aClient);
        break;
      case WOD_NEW_POPUP:
      case WOD_NEW_WINDOW:
      case WOD_NEW_PICTURE_IN_PICTURE:
        // Picture in picture goes to the popup window even when popups open as tabs. With that
        // setting on, WOD_NEW_POPUP takes the tab route, while WOD_NEW_PICTURE_IN_PICTURE still
        // reaches CEFRoutePopupToWindow.
        aCancel = aWindow.OpensPopupsAsTabs() && aDisposition != WOD_NEW_PICTURE_IN_PICTURE
                      ? !aWindow.OpenPopupInTab(URL, aTargetFrameName, aDisposition, Features, aWindowInfo, aClient)
                      : !CEFRoutePopupToWindow(aWindow, URL, aTargetFrameName, aDisposition, Features, aWindowInfo,
                                               aClient, aSettings);
        break;
      case WOD_SAVE_TO_DISK:
        // The suggested file name needs both objects; when either is null, no download is stored,
        // but the pending address is still forgotten.
        if (aManagerSettings != nullptr && aCalls != nullptr)
          aWindow.StoreDownloadRequest(URL, aCalls->SuggestFileName(URL, aManagerSettings->DownloadsDir()), nullptr, 0);
        aWindow.ForgetPendingURI();
        break;
      case WOD_OFF_THE_RECORD:
        aWindow.PendingTaskOpenURI(URL, WOD_NEW_WINDOW, true, -1);
        break;
      default:
        aWindow.PopupRefused(URL);
        break;
    }
  }
  if (aCancel) {
    aWindow.SetBlockedPopUpURL(URL);
    aClient = nullptr;
  }
}

void CEFBeforeDownload(ICEFEventWindow& aWindow, const TRefPtr<ICefDownloadItem>& aItem,
                       const QString& aSuggestedName, const TRefPtr<ICefBeforeDownloadCallback>& aCallback) {
  if (!aItem) return;
  const QString URL = aItem->GetUrl();
  // An address that exists only inside the page can't be fetched from outside it, so the runtime's
  // callback and id travel with the request. For other addresses the null callback and the id 0
  // mark a download that the runtime does not fetch.
  if (CEFIsPageOnlyScheme(URL))
    aWindow.StoreDownloadRequest(URL, aSuggestedName, aCallback, aItem->GetId());
  else
    aWindow.StoreDownloadRequest(URL, aSuggestedName, nullptr, 0);
  aWindow.ForgetPendingURI();
}

void CEFRenderProcessTerminated(ICEFEventWindow& aWindow, TBrowserErrorAction aAction, bool aEndingSession,
                                bool aHasBrowser, TCefTerminationStatus aStatus) {
  if (aEndingSession) return;
  const QString Title = Tr(kCEFSlotRenderingError);
  const QString Text = CEFTerminationText(aStatus);
  switch (aAction) {
    case TBrowserErrorAction::beShowWarning: {
      QString Current;
      // When the lock can't be taken the page's address stays unknown, so the event ends here
      // without a message.
      if (!aWindow.ForgetFailedLoad(aHasBrowser, Current)) return;
      if (!aHasBrowser)
        aWindow.PendingTaskStatus();
      else if (!Text.isEmpty())
        aWindow.PendingTaskErrorMsg(Title, Text, Current);
      break;
    }
    case TBrowserErrorAction::beRefresh:
      // The last argument joins both texts as "Title. Text" for a status bar that has room for one
      // line.
      aWindow.RefreshFailedPage(Title, Text, Title + QStringLiteral(". ") + Text);
      break;
    default:
      break;
  }
}

// Unlike CEFRenderProcessTerminated, this doesn't call ForgetFailedLoad and takes the page's
// address from CurrentURI. On a refresh the status line is the title alone, and an action other
// than these two does nothing.
void CEFUncaughtScriptError(ICEFEventWindow& aWindow, TBrowserErrorAction aAction) {
  const QString Title = Tr(kCEFSlotJavaScriptError);
  const QString Text = Tr(kCEFSlotUnexpectedJavaScriptError);
  switch (aAction) {
    case TBrowserErrorAction::beShowWarning:
      aWindow.PendingTaskErrorMsg(Title, Text, aWindow.CurrentURI());
      break;
    case TBrowserErrorAction::beRefresh:
      aWindow.RefreshFailedPage(Title, Text, Title);
      break;
    default:
      break;
  }
}
