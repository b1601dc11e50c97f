#pragma once
// The browser component's published events: one assignable callable per event, the
// component itself first. A reference parameter is the event's in/out or out value:
// what the handler leaves in it is what the component answers to the runtime.
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "chromium/wrappers/uCEFChromiumEvents.h"
#include "platform/win/WindowMessage.h"

class TChromiumCore;
class ICefBeforeDownloadCallback;
class ICefDownloadItemCallback;
class ICefJsDialogCallback;
class ICefCallback;
class ICefAuthCallback;

template <class... TArgs>
using TCefEvent = std::function<void(TChromiumCore& Sender, TArgs...)>;

using TCefBrowserArg = const TRefPtr<ICefBrowser>&;
using TCefFrameArg = const TRefPtr<ICefFrame>&;
using TCefRequestArg = const TRefPtr<ICefRequest>&;
using TCefResponseArg = const TRefPtr<ICefResponse>&;
using TCefExtensionArg = const TRefPtr<ICefExtension>&;

using TCefNotifyEvent = TCefEvent<>;
using TOnBrowserEvent = TCefEvent<TCefBrowserArg>;
using TOnProcessMessageReceived =
    TCefEvent<TCefBrowserArg, TCefFrameArg, TCefProcessId, const TRefPtr<ICefProcessMessage>&, bool& /*Result*/>;
using TOnLoadingStateChange = TCefEvent<TCefBrowserArg, bool, bool, bool>;
using TOnLoadStart = TCefEvent<TCefBrowserArg, TCefFrameArg, std::uint32_t>;
using TOnLoadEnd = TCefEvent<TCefBrowserArg, TCefFrameArg, int>;
using TOnLoadError = TCefEvent<TCefBrowserArg, TCefFrameArg, int, const QString&, const QString&>;
using TOnTakeFocus = TCefEvent<TCefBrowserArg, bool>;
using TOnSetFocus = TCefEvent<TCefBrowserArg, TCefFocusSource, bool& /*Result*/>;
using TOnBeforeContextMenu =
    TCefEvent<TCefBrowserArg, TCefFrameArg, const TRefPtr<ICefContextMenuParams>&, const TRefPtr<ICefMenuModel>&>;
using TOnRunContextMenu =
    TCefEvent<TCefBrowserArg, TCefFrameArg, const TRefPtr<ICefContextMenuParams>&, const TRefPtr<ICefMenuModel>&,
              const TRefPtr<ICefRunContextMenuCallback>&, bool& /*aResult*/>;
using TOnContextMenuCommand = TCefEvent<TCefBrowserArg, TCefFrameArg, const TRefPtr<ICefContextMenuParams>&, int,
                                        std::uint32_t, bool& /*Result*/>;
using TOnContextMenuDismissed = TCefEvent<TCefBrowserArg, TCefFrameArg>;
using TOnPreKeyEvent =
    TCefEvent<TCefBrowserArg, const TCefKeyEvent*, TCefEventHandle, bool& /*isKeyboardShortcut*/, bool& /*Result*/>;
using TOnKeyEvent = TCefEvent<TCefBrowserArg, const TCefKeyEvent*, TCefEventHandle, bool& /*Result*/>;
using TOnAddressChange = TCefEvent<TCefBrowserArg, TCefFrameArg, const QString&>;
using TOnTitleChange = TCefEvent<TCefBrowserArg, const QString&>;
using TOnFavIconUrlChange = TCefEvent<TCefBrowserArg, const QStringList&>;
using TOnFullScreenModeChange = TCefEvent<TCefBrowserArg, bool>;
using TOnTooltip = TCefEvent<TCefBrowserArg, QString& /*text*/, bool& /*Result*/>;
using TOnStatusMessage = TCefEvent<TCefBrowserArg, const QString&>;
using TOnConsoleMessage =
    TCefEvent<TCefBrowserArg, std::uint32_t, const QString&, const QString&, int, bool& /*Result*/>;
using TOnAutoResize = TCefEvent<TCefBrowserArg, const TCefSize*, bool& /*Result*/>;
using TOnLoadingProgressChange = TCefEvent<TCefBrowserArg, double>;
using TOnCursorChange =
    TCefEvent<TCefBrowserArg, TCefCursorHandle, TCefCursorType, const TCefCursorInfo*, bool& /*aResult*/>;
using TOnCanDownload = TCefEvent<TCefBrowserArg, const QString&, const QString&, bool& /*aResult*/>;
using TOnBeforeDownload = TCefEvent<TCefBrowserArg, const TRefPtr<ICefDownloadItem>&, const QString&,
                                    const TRefPtr<ICefBeforeDownloadCallback>&>;
using TOnDownloadUpdated = TCefEvent<TCefBrowserArg, const TRefPtr<ICefDownloadItem>&,
                                     const std::shared_ptr<ICefDownloadItemCallback>&>;
using TOnJsdialog =
    TCefEvent<TCefBrowserArg, const QString&, TCefJsDialogType, const QString&, const QString&,
              const TRefPtr<ICefJsDialogCallback>&, bool& /*suppressMessage*/, bool& /*Result*/>;
using TOnBeforeUnloadDialog =
    TCefEvent<TCefBrowserArg, const QString&, bool, const TRefPtr<ICefJsDialogCallback>&, bool& /*Result*/>;
using TOnBeforePopup =
    TCefEvent<TCefBrowserArg, TCefFrameArg, const QString&, const QString&, TCefWindowOpenDisposition, bool,
              const TCefPopupFeatures&, TCefWindowInfo&, TRefPtr<ICefClient>&, TCefBrowserSettings&,
              TRefPtr<ICefDictionaryValue>&, bool& /*noJavascriptAccess*/, bool& /*Result*/>;
using TOnClose = TCefEvent<TCefBrowserArg, TCefCloseBrowserAction& /*aAction*/>;
using TOnBeforeBrowse = TCefEvent<TCefBrowserArg, TCefFrameArg, TCefRequestArg, bool, bool, bool& /*Result*/>;
using TOnOpenUrlFromTab =
    TCefEvent<TCefBrowserArg, TCefFrameArg, const QString&, TCefWindowOpenDisposition, bool, bool& /*Result*/>;
using TOnGetResourceRequestHandler =
    TCefEvent<TCefBrowserArg, TCefFrameArg, TCefRequestArg, bool, bool, const QString&,
              bool& /*disable_default_handling*/, TRefPtr<ICefResourceRequestHandler>& /*aExternal…*/>;
using TOnGetAuthCredentials =
    TCefEvent<TCefBrowserArg, const QString&, bool, const QString&, int, const QString&, const QString&,
              const std::shared_ptr<ICefAuthCallback>&, bool& /*Result*/>;
using TOnQuotaRequest =
    TCefEvent<TCefBrowserArg, const QString&, std::int64_t, const TRefPtr<ICefCallback>&, bool& /*Result*/>;
using TOnCertificateError = TCefEvent<TCefBrowserArg, int, const QString&, const TRefPtr<ICefSslInfo>&,
                                      const TRefPtr<ICefCallback>&, bool& /*Result*/>;
using TOnSelectClientCertificate =
    TCefEvent<TCefBrowserArg, bool, const QString&, int, std::size_t, const TCefX509CertificateArray&,
              const TRefPtr<ICefSelectClientCertificateCallback>&, bool& /*aResult*/>;
using TOnRenderProcessTerminated = TCefEvent<TCefBrowserArg, TCefTerminationStatus>;
using TOnBeforeResourceLoad = TCefEvent<TCefBrowserArg, TCefFrameArg, TCefRequestArg, const TRefPtr<ICefCallback>&,
                                        TCefReturnValue& /*Result*/>;
using TOnGetResourceHandler =
    TCefEvent<TCefBrowserArg, TCefFrameArg, TCefRequestArg, TRefPtr<ICefResourceHandler>& /*aResourceHandler*/>;
using TOnResourceRedirect =
    TCefEvent<TCefBrowserArg, TCefFrameArg, TCefRequestArg, TCefResponseArg, QString& /*newUrl*/>;
using TOnResourceResponse = TCefEvent<TCefBrowserArg, TCefFrameArg, TCefRequestArg, TCefResponseArg, bool& /*Result*/>;
using TOnGetResourceResponseFilter =
    TCefEvent<TCefBrowserArg, TCefFrameArg, TCefRequestArg, TCefResponseArg, TRefPtr<ICefResponseFilter>& /*Result*/>;
using TOnResourceLoadComplete =
    TCefEvent<TCefBrowserArg, TCefFrameArg, TCefRequestArg, TCefResponseArg, TCefUrlRequestStatus, std::int64_t>;
using TOnProtocolExecution = TCefEvent<TCefBrowserArg, TCefFrameArg, TCefRequestArg, bool& /*allowOsExecution*/>;
using TOnCanSendCookie = TCefEvent<TCefBrowserArg, TCefFrameArg, TCefRequestArg, const cef_cookie_t*, bool& /*aResult*/>;
using TOnCanSaveCookie =
    TCefEvent<TCefBrowserArg, TCefFrameArg, TCefRequestArg, TCefResponseArg, const cef_cookie_t*, bool& /*aResult*/>;
using TOnFileDialog = TCefEvent<TCefBrowserArg, std::uint32_t, const QString&, const QString&, const QStringList&,
                                const TRefPtr<ICefFileDialogCallback>&, bool& /*Result*/>;
using TOnGetAccessibilityHandler = TCefEvent<TRefPtr<ICefAccessibilityHandler>&>;
using TOnGetRootScreenRect = TCefEvent<TCefBrowserArg, TCefRect& /*rect*/, bool& /*Result*/>;
using TOnGetViewRect = TCefEvent<TCefBrowserArg, TCefRect& /*rect*/>;
using TOnGetScreenPoint = TCefEvent<TCefBrowserArg, int, int, int& /*screenX*/, int& /*screenY*/, bool& /*Result*/>;
using TOnGetScreenInfo = TCefEvent<TCefBrowserArg, TCefScreenInfo& /*screenInfo*/, bool& /*Result*/>;
using TOnPopupShow = TCefEvent<TCefBrowserArg, bool>;
using TOnPopupSize = TCefEvent<TCefBrowserArg, const TCefRect*>;
using TOnPaint =
    TCefEvent<TCefBrowserArg, TCefPaintElementType, std::size_t, const TCefRect*, const void*, int, int>;
using TOnAcceleratedPaint = TCefEvent<TCefBrowserArg, TCefPaintElementType, std::size_t, const TCefRect*, void*>;
using TOnStartDragging =
    TCefEvent<TCefBrowserArg, const TRefPtr<ICefDragData>&, std::uint32_t, int, int, bool& /*Result*/>;
using TOnUpdateDragCursor = TCefEvent<TCefBrowserArg, std::uint32_t>;
using TOnScrollOffsetChanged = TCefEvent<TCefBrowserArg, double, double>;
using TOnIMECompositionRangeChanged = TCefEvent<TCefBrowserArg, const TCefRange*, std::size_t, const TCefRect*>;
using TOnTextSelectionChanged = TCefEvent<TCefBrowserArg, const QString&, const TCefRange*>;
using TOnVirtualKeyboardRequested = TCefEvent<TCefBrowserArg, TCefTextInpuMode>;
using TOnDragEnter = TCefEvent<TCefBrowserArg, const TRefPtr<ICefDragData>&, std::uint32_t, bool& /*Result*/>;
using TOnDraggableRegionsChanged =
    TCefEvent<TCefBrowserArg, TCefFrameArg, std::size_t, const TCefDraggableRegion*>;
using TOnFindResult = TCefEvent<TCefBrowserArg, int, int, const TCefRect*, int, bool>;
using TOnRequestContextInitialized = TCefEvent<const TRefPtr<ICefRequestContext>&>;
using TOnSinks = TCefEvent<const TCefMediaSinkArray&>;
using TOnRoutes = TCefEvent<const TCefMediaRouteArray&>;
using TOnRouteStateChanged = TCefEvent<const TRefPtr<ICefMediaRoute>&, TCefMediaRouteConnectionState>;
using TOnRouteMessageReceived = TCefEvent<const TRefPtr<ICefMediaRoute>&, const QString&>;
using TOnGetAudioParameters = TCefEvent<TCefBrowserArg, TCefAudioParameters& /*params*/, bool& /*aResult*/>;
using TOnAudioStreamStarted = TCefEvent<TCefBrowserArg, const TCefAudioParameters&, int>;
using TOnAudioStreamPacket = TCefEvent<TCefBrowserArg, const float**, int, std::int64_t>;
using TOnAudioStreamError = TCefEvent<TCefBrowserArg, const QString&>;
using TOnDevToolsMessage = TCefEvent<TCefBrowserArg, const TRefPtr<ICefValue>&, bool& /*aHandled*/>;
using TOnDevToolsRawMessage = TCefEvent<TCefBrowserArg, const void*, std::size_t, bool& /*aHandled*/>;
using TOnDevToolsMethodResult = TCefEvent<TCefBrowserArg, int, bool, const TRefPtr<ICefValue>&>;
using TOnDevToolsMethodRawResult = TCefEvent<TCefBrowserArg, int, bool, const void*, std::size_t>;
using TOnDevToolsEvent = TCefEvent<TCefBrowserArg, const QString&, const TRefPtr<ICefValue>&>;
using TOnDevToolsEventRaw = TCefEvent<TCefBrowserArg, const QString&, const void*, std::size_t>;
using TOnExtensionLoadFailed = TCefEvent<int>;
using TOnExtensionEvent = TCefEvent<TCefExtensionArg>;
using TOnExtensionBeforeBackgroundBrowser = TCefEvent<TCefExtensionArg, const QString&, TRefPtr<ICefClient>&,
                                                      TCefBrowserSettings&, bool& /*aResult*/>;
using TOnExtensionBeforeBrowser =
    TCefEvent<TCefExtensionArg, TCefBrowserArg, TCefBrowserArg, int, const QString&, bool, TCefWindowInfo&,
              TRefPtr<ICefClient>&, TCefBrowserSettings&, bool& /*aResult*/>;
using TOnExtensionGetActiveBrowser =
    TCefEvent<TCefExtensionArg, TCefBrowserArg, bool, TRefPtr<ICefBrowser>& /*aRsltBrowser*/>;
using TOnExtensionCanAccessBrowser = TCefEvent<TCefExtensionArg, TCefBrowserArg, bool, TCefBrowserArg, bool& /*aResult*/>;
using TOnExtensionGetExtensionResource =
    TCefEvent<TCefExtensionArg, TCefBrowserArg, const QString&, const TRefPtr<ICefGetExtensionResourceCallback>&,
              bool& /*aResult*/>;
using TOnPrintSettingsEvent = TCefEvent<TCefBrowserArg, const TRefPtr<ICefPrintSettings>&, bool>;
using TOnPrintDialogEvent =
    TCefEvent<TCefBrowserArg, bool, const TRefPtr<ICefPrintDialogCallback>&, bool& /*aResult*/>;
using TOnPrintJobEvent = TCefEvent<TCefBrowserArg, const QString&, const QString&,
                                   const TRefPtr<ICefPrintJobCallback>&, bool& /*aResult*/>;
using TOnGetPDFPaperSizeEvent = TCefEvent<TCefBrowserArg, int, TCefSize& /*aResult*/>;
using TOnFrameEvent = TCefEvent<TCefBrowserArg, TCefFrameArg>;
using TOnFrameAttached = TCefEvent<TCefBrowserArg, TCefFrameArg, bool>;
using TOnMainFrameChanged = TCefEvent<TCefBrowserArg, TCefFrameArg, TCefFrameArg>;
using TOnChromeCommand = TCefEvent<TCefBrowserArg, int, TCefWindowOpenDisposition, bool& /*aResult*/>;
using TOnCookiesDeleted = TCefEvent<int>;
using TOnPdfPrintFinished = TCefEvent<bool>;
using TOnTextResultAvailable = TCefEvent<const QString&>;
using TOnResolvedHostAvailable = TCefEvent<int, const QStringList&>;
using TOnNavigationVisitorResultAvailable =
    TCefEvent<const TRefPtr<ICefNavigationEntry>&, bool, int, int, bool& /*aResult*/>;
using TOnDownloadImageFinished = TCefEvent<const QString&, int, const TRefPtr<ICefImage>&>;
using TOnExecuteTaskOnCefThread = TCefEvent<std::uint32_t>;
// The cookie's fields as the visitor read them (name, value, domain, path, flags,
// times, same-site, priority are TCookie's members).
using TOnCookiesVisited = TCefEvent<const TCookie&, int, int, int, bool& /*aDeleteCookie*/, bool& /*aResult*/>;
using TOnCookieVisitorDestroyed = TCefEvent<int>;
using TOnCookieSet = TCefEvent<bool, int>;
using TOnZoomPctAvailable = TCefEvent<double>;
using TOnMediaRouteCreateFinished = TCefEvent<int, const QString&, const TRefPtr<ICefMediaRoute>&>;
using TOnMediaSinkDeviceInfo = TCefEvent<const QString&, int, const QString&>;
using TOnPrefsAvailableEvent = TCefEvent<bool>;
using TOnCompMsgEvent = TCefEvent<TMessage& /*aMessage*/, bool& /*aHandled*/>;
