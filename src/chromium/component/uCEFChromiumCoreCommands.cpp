// The owner's commands on the current browser: loading, searching, printing, the
// editing commands, downloads, the simulated wheel, and the state the browser reports.
#include <QByteArray>

#include "chromium/component/uCEFChromiumCore.h"
#include "chromium/wrappers/uCEFApplicationCore.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFDownloadImageCallback.h"
#include "chromium/wrappers/uCEFEncoders.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFMediaRouter.h"
#include "chromium/wrappers/uCEFNavigationEntry.h"
#include "chromium/wrappers/uCEFPdfPrintCallback.h"
#include "chromium/wrappers/uCEFRequestContext.h"
#include "platform/win/RuntimeWindows.h"

namespace {

// The frame when it exists and reports itself valid.
TRefPtr<ICefFrame> IfValid(TRefPtr<ICefFrame> aFrame) {
  return aFrame && aFrame->IsValid() ? std::move(aFrame) : TRefPtr<ICefFrame>();
}

// One of the frame's editing commands, when there is a frame.
void RunOn(const TRefPtr<ICefFrame>& aFrame, void (ICefFrame::*aCommand)()) {
  if (aFrame) (*aFrame.*aCommand)();
}

}  // namespace

TRefPtr<ICefBrowser> TChromiumCore::InitializedBrowser() const {
  return Initialized() ? Browser() : TRefPtr<ICefBrowser>();
}

TRefPtr<ICefFrame> TChromiumCore::ChosenFrame(const TCefFrameChoice& aFrame) const {
  const TRefPtr<ICefBrowser> browser = InitializedBrowser();
  if (!browser) return {};
  if (aFrame.Given) return IfValid(aFrame.Frame);
  if (aFrame.Identifier != 0) return IfValid(browser->GetFrameByident(aFrame.Identifier));
  if (!aFrame.Name.isEmpty()) return IfValid(browser->GetFrame(aFrame.Name));
  return IfValid(browser->GetMainFrame());
}

TRefPtr<ICefFrame> TChromiumCore::EditingFrame() const {
  const TRefPtr<ICefBrowser> browser = InitializedBrowser();
  if (!browser) return {};
  if (TRefPtr<ICefFrame> focused = IfValid(browser->GetFocusedFrame())) return focused;
  return IfValid(browser->GetMainFrame());
}

void TChromiumCore::LoadURL(const QString& aURL, const TCefFrameChoice& aFrame) {
  if (const TRefPtr<ICefFrame> frame = ChosenFrame(aFrame)) frame->LoadUrl(aURL);
}

void TChromiumCore::LoadString(const QString& aHTML, const TCefFrameChoice& aFrame) {
  if (aHTML.isEmpty()) return;
  if (const TRefPtr<ICefFrame> frame = ChosenFrame(aFrame))
    frame->LoadUrl(TextToDataURI(aHTML, QStringLiteral("text/html")));
}

void TChromiumCore::LoadResource(const QByteArray& aStream, const QString& aMimeType, const QString& aCharset,
                                 const TCefFrameChoice& aFrame) {
  if (aStream.isEmpty()) return;
  if (const TRefPtr<ICefFrame> frame = ChosenFrame(aFrame))
    frame->LoadUrl(BytesToDataURI(aStream, aMimeType, aCharset));
}

void TChromiumCore::LoadRequest(const TRefPtr<ICefRequest>& aRequest) {
  if (const TRefPtr<ICefFrame> frame = ChosenFrame({})) frame->LoadRequest(aRequest);
}

void TChromiumCore::Find(const QString& aSearchText, bool aForward, bool aMatchCase, bool aFindNext) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->Find(aSearchText, aForward, aMatchCase, aFindNext);
}

void TChromiumCore::StopFinding(bool aClearSelection) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->StopFinding(aClearSelection);
}

void TChromiumCore::Print() {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->Print();
}

void TChromiumCore::PrintToPDF(const QString& aFilePath, const QString& aTitle, const QString& aURL) {
  const TRefPtr<ICefBrowserHost> host = InitializedHost();
  if (!host) return;
  // The record views aTitle and aURL, which outlive the call.
  cef_pdf_print_settings_t settings{};
  PDFPrintOptionsToSettings(FPDFPrintOptions.get(), aTitle, aURL, settings);
  host->PrintToPdf(aFilePath, &settings, MakeCounted<TCefCustomPDFPrintCallBack>(EventsCell()));
}

void TChromiumCore::ClipboardCopy() { RunOn(EditingFrame(), &ICefFrame::Copy); }
void TChromiumCore::ClipboardPaste() { RunOn(EditingFrame(), &ICefFrame::Paste); }
void TChromiumCore::ClipboardCut() { RunOn(EditingFrame(), &ICefFrame::Cut); }
void TChromiumCore::ClipboardUndo() { RunOn(EditingFrame(), &ICefFrame::Undo); }
void TChromiumCore::ClipboardRedo() { RunOn(EditingFrame(), &ICefFrame::Redo); }
void TChromiumCore::ClipboardDel() { RunOn(EditingFrame(), &ICefFrame::Del); }
void TChromiumCore::SelectAll() { RunOn(EditingFrame(), &ICefFrame::SelectAll); }

void TChromiumCore::StartDownload(const QString& aURL) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->StartDownload(aURL);
}

void TChromiumCore::DownloadImage(const QString& imageUrl, bool isFavicon, std::uint32_t maxImageSize,
                                  bool bypassCache) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost())
    host->DownloadImage(imageUrl, isFavicon, maxImageSize, bypassCache,
                        MakeCounted<TCefCustomDownloadImageCallback>(EventsCell()));
}

void TChromiumCore::SimulateMouseWheel(int aDeltaX, int aDeltaY) {
  const TRefPtr<ICefBrowserHost> host = InitializedHost();
  if (!host) return;
  const TCefMouseEvent event{};  // at (0, 0), no modifiers
  host->SendMouseWheelEvent(&event, aDeltaX, aDeltaY);
}

// --- State -------------------------------------------------------------------------

bool TChromiumCore::IsLoading() {
  const TRefPtr<ICefBrowser> browser = InitializedBrowser();
  return browser && browser->IsLoading();
}

bool TChromiumCore::HasDocument() {
  const TRefPtr<ICefBrowser> browser = InitializedBrowser();
  return browser && browser->HasDocument();
}

bool TChromiumCore::HasView() {
  const TRefPtr<ICefBrowserHost> host = InitializedHost();
  return host && host->HasView();
}

bool TChromiumCore::HasDevTools() {
  const TRefPtr<ICefBrowserHost> host = InitializedHost();
  return host && host->HasDevTools();
}

bool TChromiumCore::MultithreadApp() {
  const TCefApplicationCore* app = GlobalCEFApp();
  return app != nullptr && app->MultiThreadedMessageLoop;
}

bool TChromiumCore::CanGoBack() {
  const TRefPtr<ICefBrowser> browser = InitializedBrowser();
  return browser && browser->CanGoBack();
}

bool TChromiumCore::CanGoForward() {
  const TRefPtr<ICefBrowser> browser = InitializedBrowser();
  return browser && browser->CanGoForward();
}

bool TChromiumCore::IsPopUp() {
  const TRefPtr<ICefBrowser> browser = InitializedBrowser();
  return browser && browser->IsPopup();
}

TCefWindowHandle TChromiumCore::WindowHandle() {
  const TRefPtr<ICefBrowserHost> host = InitializedHost();
  return host ? host->GetWindowHandle() : 0;
}

bool TChromiumCore::SetNewBrowserParent(TCefWindowHandle aNewParentHwnd) {
  const TCefWindowHandle window = WindowHandle();
  return window != 0 && win::SetParent(window, aNewParentHwnd) != 0;
}

TCefWindowHandle TChromiumCore::OpenerWindowHandle() {
  const TRefPtr<ICefBrowserHost> host = InitializedHost();
  return host ? host->GetOpenerWindowHandle() : 0;
}

bool TChromiumCore::FrameIsFocused() {
  const TRefPtr<ICefBrowser> browser = InitializedBrowser();
  return browser && browser->GetFocusedFrame();
}

QString TChromiumCore::DocumentURL() {
  const TRefPtr<ICefFrame> frame = ChosenFrame({});
  return frame ? frame->GetUrl() : QString();
}

bool TChromiumCore::HasValidMainFrame() { return static_cast<bool>(ChosenFrame({})); }

std::uint64_t TChromiumCore::FrameCount() {
  const TRefPtr<ICefBrowser> browser = InitializedBrowser();
  return browser ? browser->GetFrameCount() : 0;
}

TRefPtr<ICefNavigationEntry> TChromiumCore::VisibleNavigationEntry() {
  const TRefPtr<ICefBrowserHost> host = InitializedHost();
  return host ? host->GetVisibleNavigationEntry() : TRefPtr<ICefNavigationEntry>();
}

TRefPtr<ICefRequestContext> TChromiumCore::RequestContext() {
  const TRefPtr<ICefBrowserHost> host = InitializedHost();
  return host ? host->GetRequestContext() : TRefPtr<ICefRequestContext>();
}

QString TChromiumCore::RequestContextCache() {
  // A browser that is still being made or closing has a context too.
  const TRefPtr<ICefBrowser> browser = Browser();
  const TRefPtr<ICefBrowserHost> host = browser ? browser->GetHost() : TRefPtr<ICefBrowserHost>();
  if (host) {
    const TRefPtr<ICefRequestContext> context = host->GetRequestContext();
    return context ? context->GetCachePath() : QString();
  }
  const TCefApplicationCore* app = GlobalCEFApp();
  return app != nullptr ? app->Cache() : QString();
}

bool TChromiumCore::RequestContextIsGlobal() {
  const TRefPtr<ICefRequestContext> context = RequestContext();
  return context && context->IsGlobal();
}

TRefPtr<ICefMediaRouter> TChromiumCore::MediaRouter() {
  const TRefPtr<ICefRequestContext> context = RequestContext();
  return context ? context->GetMediaRouter({}) : TRefPtr<ICefMediaRouter>();
}

double TChromiumCore::ZoomLevel() {
  const TRefPtr<ICefBrowserHost> host = InitializedHost();
  return host ? host->GetZoomLevel() : 0;
}

bool TChromiumCore::AudioMuted() {
  const TRefPtr<ICefBrowserHost> host = InitializedHost();
  return host && host->IsAudioMuted();
}

void TChromiumCore::SetAudioMuted(bool aValue) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->SetAudioMuted(aValue);
}

int TChromiumCore::WindowlessFrameRate() {
  const TRefPtr<ICefBrowserHost> host = InitializedHost();
  return host ? host->GetWindowlessFrameRate() : 0;
}

void TChromiumCore::SetWindowlessFrameRate(int aValue) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->SetWindowlessFrameRate(aValue);
}
