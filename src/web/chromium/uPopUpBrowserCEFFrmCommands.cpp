// The Chromium popup window between its events: what the base asks of the
// engine (addresses, visibility, navigation steps), the browser commands the
// main data module's shortcuts send, zoom, the mouse wheel, the snapshot, the
// server information, the opener's position and size, and the settings.
#include <QImage>
#include <algorithm>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFChromiumBrowserConfig.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "foundation/uURI.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Gestures.h"
#include "platform/gfx/Bitmap.h"
#include "platform/win/MessageWindow.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uPanelEx.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uCEFGestureSettings.h"
#include "web/chromium/uCEFPageReload.h"
#include "web/chromium/uCEFServerInformation.h"
#include "web/chromium/uPopUpBrowserCEFFrm.h"
#include "web/common/uBrowserStacking.h"
#include "web/common/uKeyMouseGestureEngine.h"
#include "web/common/uPageFiles.h"

// --- What the base asks ------------------------------------------------------------------------------

QString TPopUpBrowserCEFFrm::GetDocumentURL() {
  // Without a browser the address is empty, and DocumentHost then returns an empty host without
  // parsing anything.
  return FWebBrowser != nullptr ? FWebBrowser->DocumentURL() : QString();
}

bool TPopUpBrowserCEFFrm::GetBrowserVisible() {
  return FWebBrowserContainer != nullptr && FWebBrowserContainer->Visible();
}

bool TPopUpBrowserCEFFrm::GetBrowserEnabled() {
  return FWebBrowserContainer != nullptr && FWebBrowserContainer->Enabled();
}

void TPopUpBrowserCEFFrm::SetBrowserVisible(bool aValue) {
  if (FWebBrowserContainer != nullptr) FWebBrowserContainer->SetVisible(aValue);
}

void TPopUpBrowserCEFFrm::SetBrowserEnabled(bool aValue) {
  if (FWebBrowserContainer != nullptr) FWebBrowserContainer->SetEnabled(aValue);
}

QString TPopUpBrowserCEFFrm::DocumentHost() {
  const QString URL = GetDocumentURL();
  if (URL.isEmpty()) return {};
  TURI URI;
  URI.SetURI(URL);
  return URI.Host();
}

bool TPopUpBrowserCEFFrm::HasDocument() { return FWebBrowser != nullptr && FWebBrowser->HasDocument(); }

bool TPopUpBrowserCEFFrm::HasValidMainFrame() { return FWebBrowser != nullptr && FWebBrowser->HasValidMainFrame(); }

void TPopUpBrowserCEFFrm::HideWebBrowser() {
  if (FWebBrowserContainer == nullptr) return;
  // Hiding goes through the stacking helper, not through SetBrowserVisible; ShowWebBrowser is the
  // counterpart that brings the same container forward.
  PutBrowserBehind(FWebBrowserContainer, true, nullptr, false);
}

void TPopUpBrowserCEFFrm::ShowWebBrowser() {
  if (FWebBrowserContainer == nullptr) return;
  BringBrowserToFront(FWebBrowserContainer, nullptr, false);
}

// --- Navigation --------------------------------------------------------------------------------------

bool TPopUpBrowserCEFFrm::LoadNewURI(const QString& aURI) {
  if (aURI.isEmpty()) return false;
  // Both flags fall before the load starts: while FStopping is up, the load start and main
  // response handlers drop their events and page dialogs are suppressed, so a leftover true would
  // mute the new page.
  FFirstCompleted = false;
  FStopping = false;
  // The order matters: BeforeNavigation can refuse, and then the engine is never asked to load. A
  // missing browser shows up only afterwards, in BrowserLoadURL, so BeforeNavigation has already
  // run when that makes the result false.
  if (!BeforeNavigation(aURI, true) || !BrowserLoadURL(aURI)) return false;
  PendingTaskStatus();
  return true;
}

bool TPopUpBrowserCEFFrm::BrowserLoadURL(const QString& aURL) {
  if (FWebBrowser == nullptr) return false;
  FWebBrowser->LoadURL(aURL);
  return true;
}

void TPopUpBrowserCEFFrm::StopNavigation() {
  if (FWebBrowser != nullptr) {
    // FStopping is up only around the StopLoad call, so events arriving meanwhile on the runtime's
    // threads are ignored. WebBrowserProtocolExecution also comes through here, so this does not
    // run on the main thread alone.
    FStopping = true;
    StopLoad();
  }
  FFirstCompleted = false;
  FStopping = false;
}

void TPopUpBrowserCEFFrm::StopLoad() {
  if (FWebBrowser != nullptr) FWebBrowser->StopLoad();
}

void TPopUpBrowserCEFFrm::UpdateStatus() {
  // A load in progress decides the status first; the pending address counts only when nothing is
  // loading or there is no browser.
  if (FWebBrowser != nullptr && FWebBrowser->IsLoading())
    SetStatus(2);
  else
    UpdateStatusFromPendingURI();
}

// --- Browser commands --------------------------------------------------------------------------------

void TPopUpBrowserCEFFrm::BrowserPrint() {
  if (FWebBrowser != nullptr) FWebBrowser->Print();
}

void TPopUpBrowserCEFFrm::BrowserSearch() { (void)SendCompMessage(WEB_SHOW_FIND_BAR, 0, 0); }

// Sends the same message as BrowserSearch and differs only in the first parameter, 1 instead of 0.
void TPopUpBrowserCEFFrm::BrowserSearchNext() { (void)SendCompMessage(WEB_SHOW_FIND_BAR, 1, 0); }

void TPopUpBrowserCEFFrm::BrowserBack() {
  // The address empties until the load events name the page gone back to.
  if (FWebBrowser != nullptr && BeforeNavigation(QString(), true)) FWebBrowser->GoBack();
}

void TPopUpBrowserCEFFrm::BrowserForward() {
  if (FWebBrowser != nullptr && BeforeNavigation(QString(), true)) FWebBrowser->GoForward();
}

void TPopUpBrowserCEFFrm::BrowserRefresh(bool aIgnoreCache) {
  if (FWebBrowser == nullptr) return;
  // A true answer from the helper means the plain Reload is skipped, so the page is not asked for
  // twice. The pending status follows in both cases.
  if (!CEFReloadPostedOrUncached(*FWebBrowser, FLastReqMethodPOST, aIgnoreCache)) FWebBrowser->Reload();
  PendingTaskStatus();
}

void TPopUpBrowserCEFFrm::BrowserStop() {
  StopNavigation();
  // The pending address is emptied before the status task is raised, so the refresh does not find
  // the stopped address. RunPendingAction also posts nothing once it is empty.
  SetPendingURI(QString());
  PendingTaskStatus();
}

void TPopUpBrowserCEFFrm::BrowserHome() {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  // Both checks come before BeforeNavigation, so a window that cannot go home keeps its navigation
  // state untouched.
  if (FWebBrowser == nullptr || Settings == nullptr) return;
  if (BeforeNavigation(QString(), true)) (void)BrowserLoadURL(Settings->HomePage());
}

// --- Zoom: the shortcuts answer true also without a browser ------------------------------------------

std::uint8_t TPopUpBrowserCEFFrm::ZoomStep() {
  return FWebBrowser != nullptr ? FWebBrowser->ZoomStep() : kDefaultZoomStep;
}

void TPopUpBrowserCEFFrm::SetZoomStep(std::uint8_t aValue) {
  if (FWebBrowser != nullptr) FWebBrowser->SetZoomStep(aValue);
}

void TPopUpBrowserCEFFrm::IncZoomStep() {
  if (FWebBrowser != nullptr) FWebBrowser->IncZoomStep();
}

void TPopUpBrowserCEFFrm::DecZoomStep() {
  if (FWebBrowser != nullptr) FWebBrowser->DecZoomStep();
}

void TPopUpBrowserCEFFrm::IncZoomPct() {
  if (FWebBrowser != nullptr) FWebBrowser->IncZoomPct();
}

void TPopUpBrowserCEFFrm::DecZoomPct() {
  if (FWebBrowser != nullptr) FWebBrowser->DecZoomPct();
}

bool TPopUpBrowserCEFFrm::ResetZoomStep() {
  if (FWebBrowser != nullptr) FWebBrowser->ResetZoomStep();
  return true;
}

// --- The wheel ---------------------------------------------------------------------------------------

void TPopUpBrowserCEFFrm::HandleMouseWheelMsg(TMessage& aMessage, bool& aHandled) {
  if (aHandled || FWebBrowserContainer == nullptr || FWebBrowser == nullptr) return;
  // The runtime turns the wheel over its own window itself.
  const win::HWND Target = win::FilteredMessageWindow();
  // The test for zero keeps an unknown target from matching a browser window handle that is itself
  // zero.
  if (Target != 0 && Target == static_cast<win::HWND>(FWebBrowser->WindowHandle())) return;
  const TPoint Origin = ClientToScreen(TPoint{0, 0});
  // LParam holds screen coordinates, X in the low word and Y in the high one. They must be read as
  // signed, because a monitor left of or above the primary one gives negative values: 0xFFF6 is
  // -10, and with an origin at -200 the client X is 190. Read unsigned it would be 65526 and miss
  // the container.
  const TPoint Client{static_cast<std::int16_t>(aMessage.LParam & 0xFFFF) - Origin.X,
                      static_cast<std::int16_t>((aMessage.LParam >> 16) & 0xFFFF) - Origin.Y};
  const TRect Area = FWebBrowserContainer->BoundsRect();
  // The right and bottom edges are outside: with Left 0 and Right 800, X from 0 to 799 counts. A
  // miss leaves aHandled false.
  if (Client.X < Area.Left || Client.X >= Area.Right || Client.Y < Area.Top || Client.Y >= Area.Bottom) return;
  // The high word of WParam is the signed wheel distance: 120 is one notch forward, 0xFF88 is
  // -120, one notch back.
  const auto Delta = static_cast<std::int16_t>((aMessage.WParam >> 16) & 0xFFFF);
  FWebBrowser->SimulateMouseWheel(0, Delta);
  aHandled = true;
}

// --- Snapshot and server information -----------------------------------------------------------------

void TPopUpBrowserCEFFrm::SaveAsImage() {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr) return;
  // The dialog belongs to the main form, as the program's other save dialogs do.
  TCustomForm* Owner = Application()->MainForm();
  const win::HWND OwnerHandle = Owner != nullptr ? Owner->Handle() : win::HWND{};
  QString Path;
  if (!ChoosePagePicturePath(OwnerHandle, CurrentTitle(), Settings->DownloadsDir(),
                             [this](const QString& aCaption, const QString& aText) {
                               return ShowQuestionMsg(aCaption, aText);
                             },
                             Path))
    return;
  // A failed save goes only to the log; the user gets no message from here.
  if (!SaveAsPNG(Path)) qCWarning(lcWebChromium) << "the popup's picture was not saved to" << Path;
}

bool TPopUpBrowserCEFFrm::SaveAsPNG(const QString& aFileName) {
  std::unique_ptr<TBitmap> Bitmap;
  if (FWebBrowser == nullptr || !FWebBrowser->TakeSnapshot(Bitmap) || !Bitmap) return false;
  // Format_RGB32 ignores the alpha byte, so the picture is opaque whatever the snapshot carries
  // there.
  QImage Picture(Bitmap->Width(), Bitmap->Height(), QImage::Format_RGB32);
  // Copying row by row through both ScanLine calls keeps the result independent of how either
  // image orders or pads its rows. Each row takes Width pixels of four bytes, so 800 pixels fill
  // 3200 bytes.
  for (int Y = 0; Y < Bitmap->Height(); ++Y)
    std::copy_n(Bitmap->ScanLine(Y), Bitmap->Width(), reinterpret_cast<std::uint32_t*>(Picture.scanLine(Y)));
  return Picture.save(aFileName, "PNG");
}

void TPopUpBrowserCEFFrm::ShowServerInfo() {
  QStringList Names, Values;
  // The lists come from what WebBrowserResourceResponse stored for the main HTML document; when
  // the copy fails, no window opens.
  if (CopyServerInfoHeaders(Names, Values)) ShowCEFServerInfo(*this, this, Names, Values);
}

void TPopUpBrowserCEFFrm::ApplyOwnPopUpInfo() {
  if (FWebBrowser != nullptr) {
    // The component keeps the window inside the screen's work area.
    if (FOwnPopUpInfo.xSet != 0) FWebBrowser->SetFormLeftTo(FOwnPopUpInfo.x);
    // Each value has its own set flag, so a page that named only a width keeps the position and
    // height the window already has.
    if (FOwnPopUpInfo.ySet != 0) FWebBrowser->SetFormTopTo(FOwnPopUpInfo.y);
    if (FOwnPopUpInfo.widthSet != 0) FWebBrowser->ResizeFormWidthTo(FOwnPopUpInfo.width);
    // The requested height is meant for the page, so the address panel's height is added: 600 with
    // a panel of 30 asks for 630. Without the panel the height is left alone.
    if (FOwnPopUpInfo.heightSet != 0 && URIPnl() != nullptr)
      FWebBrowser->ResizeFormHeightTo(FOwnPopUpInfo.height + URIPnl()->Height());
  }
  // Runs without a browser too, and only after the sizes are applied.
  SetResizable(true);
}

// --- Settings ----------------------------------------------------------------------------------------

void TPopUpBrowserCEFFrm::UpdateCfg() {
  TPopUpBrowserFrm::UpdateCfg();
  ApplyBrowserConfig(true);
  ApplyGestureSettings();
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  // Gestures need the settings, an engine and the user's choice together; if one is missing the
  // flag becomes false.
  FUseGestures = Settings != nullptr && FGestureEngine && Settings->UseGestures();
}

void TPopUpBrowserCEFFrm::ApplyBrowserConfig(bool aUpdate) {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (FWebBrowser == nullptr || Settings == nullptr || !FCalls) return;
  // WebBrowserBeforeBrowse and WebBrowserProtocolExecution read this copy on the runtime's
  // threads, so a changed setting reaches them only through this method. An early return above
  // keeps the former value.
  FBlockUnknownProtocols = Settings->CEFWBBlockUnknownProtocols();
  // The adapter wraps the live browser and lasts only for this call, so the callee must not keep
  // its pointer.
  TChromiumBrowserConfig Config(*FWebBrowser);
  FCalls->CopyCEFWebBrowserConfig(&Config, aUpdate);
}

void TPopUpBrowserCEFFrm::ApplyGestureSettings() {
  if (TDMSettings* Settings = ManagerSettings(DownloadManager()))
    ApplyCEFGestureSettings(*Settings, FGestureEngine.get(), FUseGestures, FWebBrowserContainer, GestureManager());
}

void TPopUpBrowserCEFFrm::UpdateTranslation() {
  TPopUpBrowserFrm::UpdateTranslation();
  TranslateControls();
}
