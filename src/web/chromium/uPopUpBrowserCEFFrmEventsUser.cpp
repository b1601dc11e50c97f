// What the Chromium popup window's runtime asks of the user or reports about
// input, on its threads: keys the program claims and those the page left, the
// pointer's shape, a copied image, a server's or proxy's login and the page's
// file chooser. Windows, the clipboard and the find bar change on the main
// thread only: those steps are handed over.
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "foundation/uChromiumTypes.h"
#include "platform/win/Messages.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "ui/dialogs/uMainDataModuleLink.h"
#include "web/chromium/uCEFAuthRequest.h"
#include "web/chromium/uCEFEventHelpers.h"
#include "web/chromium/uHTTPCEFPanelAutoFill.h"
#include "web/chromium/uHTTPCEFPanelKeys.h"
#include "web/chromium/uPopUpBrowserCEFFrm.h"
#include "web/common/uKeyMouseGestureEngine.h"

void TPopUpBrowserCEFFrm::AssignUserEvents() {
  TChromium& B = *FWebBrowser;
  B.OnPreKeyEvent = [this](TChromiumCore&, TCefBrowserArg, const TCefKeyEvent* aEvent, TCefEventHandle,
                           bool& aIsKeyboardShortcut, bool& aResult) {
    WebBrowserPreKeyEvent(aEvent, aIsKeyboardShortcut, aResult);
  };
  B.OnKeyEvent = [this](TChromiumCore&, TCefBrowserArg, const TCefKeyEvent* aEvent, TCefEventHandle aOsEvent,
                        bool& aResult) { WebBrowserKeyEvent(aEvent, aOsEvent, aResult); };
  B.OnCursorChange = [this](TChromiumCore&, TCefBrowserArg, TCefCursorHandle, TCefCursorType aCursorType,
                            const TCefCursorInfo*, bool& aResult) { WebBrowserCursorChange(aCursorType, aResult); };
  B.OnDownloadImageFinished = [this](TChromiumCore&, const QString&, int aHttpStatusCode,
                                     const TRefPtr<ICefImage>& aImage) {
    WebBrowserDownloadImageFinished(aHttpStatusCode, aImage);
  };
  B.OnGetAuthCredentials = [this](TChromiumCore&, TCefBrowserArg, const QString& aOriginUrl, bool aIsProxy,
                                  const QString& aHost, int aPort, const QString& aRealm, const QString&,
                                  const std::shared_ptr<ICefAuthCallback>& aCallback, bool& aResult) {
    WebBrowserGetAuthCredentials(aOriginUrl, aIsProxy, aHost, aPort, aRealm, aCallback, aResult);
  };
  B.OnFileDialog = [this](TChromiumCore&, TCefBrowserArg aBrowser, std::uint32_t aMode, const QString& aTitle,
                          const QString& aDefaultFilePath, const QStringList& aAcceptFilters,
                          const TRefPtr<ICefFileDialogCallback>& aCallback, bool& aResult) {
    WebBrowserFileDialog(aBrowser, aMode, aTitle, aDefaultFilePath, aAcceptFilters, aCallback, aResult);
  };
  B.OnRenderCompMsg = [this](TChromiumCore&, TMessage& aMessage, bool& aHandled) {
    aHandled = false;
    if (FUseGestures && FGestureEngine && aMessage.Msg == win::WM_MOUSEMOVE) (void)FGestureEngine->NotifyMouseMove(aMessage);
  };
}

void TPopUpBrowserCEFFrm::HandToMainThread(std::function<void()> aCall) {
  FHandedCalls.Push(std::move(aCall));
  // One message per call: a post that failed leaves nothing behind that would
  // keep later calls waiting.
  (void)PostToSelf(CEF_RUN_HANDED_CALLS);
}

// --- Keys --------------------------------------------------------------------------------------------

TCEFKeyEventHost TPopUpBrowserCEFFrm::KeyEventHost() {
  return {[this](int aKey, bool aDown) { (void)(aDown ? NotifyKeyDown(aKey) : NotifyKeyUp(aKey)); },
          [this] { return AutoFillVisible(); },
          [this](int aKey) { return SendCompMessage(CEF_AUTOFILL_ARROW_KEY, 0, aKey); },
          [this](std::function<void()> aCall) { HandToMainThread(std::move(aCall)); },
          [this] { StopFinding(); },
          [this] { return dynamic_cast<ICEFPanelKeyModule*>(MainDataModule()); }};
}

void TPopUpBrowserCEFFrm::WebBrowserPreKeyEvent(const TCefKeyEvent* aEvent, bool& aIsKeyboardShortcut,
                                                bool& aHandled) {
  CEFPreKeyEvent(aEvent, aIsKeyboardShortcut, aHandled, KeyEventHost());
}

void TPopUpBrowserCEFFrm::WebBrowserKeyEvent(const TCefKeyEvent* aEvent, TCefEventHandle aOsEvent,
                                             bool& aHandled) {
  CEFKeyEvent(aEvent, aOsEvent, aHandled, KeyEventHost());
}

// --- Pointer and copied image ------------------------------------------------------------------------

void TPopUpBrowserCEFFrm::WebBrowserCursorChange(TCefCursorType aCursorType, bool& aResult) {
  CEFCursorChange(*this, aCursorType, aResult);
}

QWidget* TPopUpBrowserCEFFrm::BrowserWidget() const {
  return FWebBrowserContainer != nullptr ? FWebBrowserContainer->Widget() : nullptr;
}

void TPopUpBrowserCEFFrm::WebBrowserDownloadImageFinished(int aHttpStatusCode, const TRefPtr<ICefImage>& aImage) {
  CEFCopyDownloadedImage(*this, aHttpStatusCode, aImage);
}

// --- Logins and the file chooser ---------------------------------------------------------------------

void TPopUpBrowserCEFFrm::WebBrowserGetAuthCredentials(const QString& aOriginUrl, bool aIsProxy,
                                                       const QString& aHost, int aPort, const QString& aRealm,
                                                       const std::shared_ptr<ICefAuthCallback>& aCallback,
                                                       bool& aHandled) {
  CEFAnswerAuthRequest(aOriginUrl, aIsProxy, aHost, aPort, aRealm, aCallback, aHandled, FStopping, FCalls.get(),
                       FWebBrowser, *this);
}

// The login dialog asks anew for the next attempt.
void TPopUpBrowserCEFFrm::AuthCredentialsRefused(const std::shared_ptr<ICefAuthCallback>& aCallback) {
  aCallback->Cancel();
}

void TPopUpBrowserCEFFrm::AuthStatusChanged() { PendingTaskStatus(); }

void TPopUpBrowserCEFFrm::WebBrowserFileDialog(const TRefPtr<ICefBrowser>& aBrowser, std::uint32_t aMode,
                                               const QString& aTitle, const QString& aDefaultFilePath,
                                               const QStringList& aAcceptFilters,
                                               const TRefPtr<ICefFileDialogCallback>& aCallback, bool& aHandled) {
  aHandled = false;
  if (!aCallback || !aBrowser || FStopping || !IsOwnBrowser(aBrowser)) return;
  aHandled = StoreFileDialogInfo(aMode, aTitle, aDefaultFilePath, aAcceptFilters, aCallback);
}
