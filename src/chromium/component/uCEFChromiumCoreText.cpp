// Reading a frame's source and text, the history and the frames, running scripts and
// sending process messages in a frame, and comparing browsers.
#include "chromium/component/uCEFChromiumCore.h"
#include "chromium/component/uCEFResolveCallback.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFNavigationEntry.h"
#include "chromium/wrappers/uCEFRequestContext.h"
#include "chromium/wrappers/uCEFStringVisitor.h"

void TChromiumCore::RetrieveHTML(const TCefFrameChoice& aFrame) {
  // The runtime's reference keeps the visitor until it delivered the text.
  if (const TRefPtr<ICefFrame> frame = ChosenFrame(aFrame))
    frame->GetSource(MakeCounted<TCustomCefStringVisitor>(EventsCell()));
}

void TChromiumCore::RetrieveText(const TCefFrameChoice& aFrame) {
  if (const TRefPtr<ICefFrame> frame = ChosenFrame(aFrame))
    frame->GetText(MakeCounted<TCustomCefStringVisitor>(EventsCell()));
}

void TChromiumCore::GetNavigationEntries(bool currentOnly) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost())
    host->GetNavigationEntries(MakeCounted<TCustomCefNavigationEntryVisitor>(EventsCell()), currentOnly);
}

bool TChromiumCore::GetFrameNames(QStringList* aFrameNames) {
  const TRefPtr<ICefBrowser> browser = InitializedBrowser();
  return browser && aFrameNames != nullptr && browser->GetFrameNames(aFrameNames);
}

bool TChromiumCore::GetFrameIdentifiers(std::size_t& aFrameCount, TCefFrameIdentifierArray& aFrameIdentifierArray) {
  const TRefPtr<ICefBrowser> browser = InitializedBrowser();
  if (!browser || aFrameCount == 0) return false;
  // The runtime's answer only says whether anything was asked, which it was.
  (void)browser->GetFrameIdentifiers(aFrameCount, aFrameIdentifierArray);
  return true;
}

void TChromiumCore::ExecuteJavaScript(const QString& aCode, const QString& aScriptURL, const TCefFrameChoice& aFrame,
                                      int aStartLine) {
  CefGuarded("TChromiumCore.ExecuteJavaScript", [&] {
    if (const TRefPtr<ICefFrame> frame = ChosenFrame(aFrame)) frame->ExecuteJavaScript(aCode, aScriptURL, aStartLine);
  });
}

void TChromiumCore::SendProcessMessage(TCefProcessId targetProcess, const TRefPtr<ICefProcessMessage>& ProcMessage,
                                       const TCefFrameChoice& aFrame) {
  CefGuarded("TChromiumCore.SendProcessMessage", [&] {
    if (const TRefPtr<ICefFrame> frame = ChosenFrame(aFrame)) frame->SendProcessMessage(targetProcess, ProcMessage);
  });
}

void TChromiumCore::ResolveHost(const QString& aURL) {
  if (aURL.isEmpty()) return;
  if (const TRefPtr<ICefRequestContext> context = RequestContext())
    context->ResolveHost(aURL, MakeCounted<TCefCustomResolveCallback>(EventsCell()));
}

bool TChromiumCore::IsSameBrowser(const TRefPtr<ICefBrowser>& aBrowser) {
  const TRefPtr<ICefBrowser> browser = InitializedBrowser();
  return aBrowser && browser && browser->IsSame(aBrowser);
}
