// The wrapper's commands: the control's standard commands when it reports them
// enabled, zoom, the browser group's commands on the document and its frames, the
// certificate dialog, the fixed WM_COMMAND ids of the control's windows, the
// control's private data, the clipboard keys and the page's message box.
#include "platform/runtimes/webbrowser/api/uWebBrowserExports.h"
#include "platform/vcl/KeyInput.h"
#include "platform/vcl/VclTypes.h"
#include "platform/win/DialogService.h"
#include "platform/win/Messages.h"
#include "platform/win/RuntimeWindows.h"
#include "web/trident/uWebBrowserEx2.h"
#include "web/trident/uUrlCacheClearing.h"

using namespace webbrowser;

namespace {

// The browser group's commands of the document.
constexpr std::uint32_t kFindCommand = 1;
// Commands 1, 2, 3, 23 and 30 have meaning only together with the kCgidIWebBrowser group that
// SendBrowserCommand passes; the same numbers under another group would be other commands.
constexpr std::uint32_t kViewSourceCommand = 2;
constexpr std::uint32_t kOptionsCommand = 3;
// This and the next command go out through FramesCommand, so they reach nested frames too, while
// the three above go to the top document alone.
constexpr std::uint32_t kStopProcessingCommand = 23;
constexpr std::uint32_t kStopDownloadCommand = 30;
// The shell view's certificate dialog.
constexpr std::uint32_t kCertificateCommand = 33;

// The middle step of the 0 to 4 scale that SetZoom accepts, and also what Zoom answers when the
// control gives no usable value.
constexpr int kDefaultZoom = 2;
constexpr win::UINT kWmCommand = 0x0111;

// The command of the browser group sent to one document.
bool SendBrowserCommand(IHTMLDocument& aDocument, std::uint32_t aCmdID) {
  // The command goes through the document's IOleCommandTarget interface; a document that does not
  // offer it gives a null target, and the answer is false with nothing sent.
  const auto target = com::TComPtr<IHTMLDocument>::Retain(&aDocument).As<IOleCommandTarget>();
  if (!target) return false;
  TVariant in = TVariant::Null();
  TVariant out = TVariant::Null();
  // True means that Exec returned a success code. The out value is dropped, so nothing the command
  // hands back reaches the caller.
  return com::Succeeded(target->Exec(&kCgidIWebBrowser, aCmdID, OLECMDEXECOPT_DODEFAULT, &in, &out));
}

// The command to the document, then frame by frame to each frame's document.
bool SendToFrames(IHTMLDocument& aDocument, std::uint32_t aCmdID) {
  // The parent document is served before its frames, and its refusal ends the walk for the whole
  // branch below it. With frames A and B, where A holds A1, the order is document, A, A1, B.
  if (!SendBrowserCommand(aDocument, aCmdID)) return false;
  com::TComPtr<IHTMLWindow> window;
  // A document without a reachable window has no frames to visit. It has already taken the command
  // itself, so this counts as success.
  if (com::Failed(aDocument.get_parentWindow(window.Put())) || !window) return true;
  std::int32_t count = 0;
  if (com::Failed(window->get_frameCount(&count))) return false;
  for (std::int32_t i = 0; i < count; ++i) {
    com::TComPtr<IHTMLDocument> frame;
    // One frame without an obtainable document ends the walk with false. Frames visited earlier
    // have already carried out the command, so false means "not everywhere" rather than "nowhere".
    if (com::Failed(window->get_frameDocument(i, frame.Put())) || !frame) return false;
    // The recursion handles frames inside frames; a failure at any depth travels straight up and
    // the remaining siblings are skipped.
    if (!SendToFrames(*frame, aCmdID)) return false;
  }
  return true;
}

}  // namespace

// --- The control's standard commands -----------------------------------------------

bool TWebBrowserEx2::ExecEnabled(int aCmdID, int aCmdExecOpt, const TVariant& aIn, TVariant& aOut) {
  // The status is a set of bits, so the enabled bit is masked out rather than compared. A status
  // of 1 (supported only) gives 0 and stops here; 3 (supported and enabled) goes on to ExecWB.
  if ((QueryStatusWB(aCmdID) & OLECMDF_ENABLED) == 0) return false;
  return ExecWB(aCmdID, aCmdExecOpt, aIn, aOut);
}

// For commands that take no argument and whose output nobody needs: the input is a null variant
// and the output is discarded on return.
bool TWebBrowserEx2::ExecEnabled(int aCmdID, int aCmdExecOpt) {
  TVariant out = TVariant::Null();
  return ExecEnabled(aCmdID, aCmdExecOpt, TVariant::Null(), out);
}

// The execution option decides whether the user is asked: Print requests the prompt, while Print2
// leaves the choice to the command's default.
bool TWebBrowserEx2::Print() { return ExecEnabled(OLECMDID_PRINT, OLECMDEXECOPT_PROMPTUSER); }
bool TWebBrowserEx2::Print2() { return ExecEnabled(OLECMDID_PRINT2, OLECMDEXECOPT_DODEFAULT); }
bool TWebBrowserEx2::PrintPreview() { return ExecEnabled(OLECMDID_PRINTPREVIEW, OLECMDEXECOPT_DODEFAULT); }
bool TWebBrowserEx2::PrintPreview2() { return ExecEnabled(OLECMDID_PRINTPREVIEW2, OLECMDEXECOPT_DODEFAULT); }
bool TWebBrowserEx2::NewWindow() { return ExecEnabled(OLECMDID_NEW, OLECMDEXECOPT_DODEFAULT); }
bool TWebBrowserEx2::PageSetup() { return ExecEnabled(OLECMDID_PAGESETUP, OLECMDEXECOPT_DODEFAULT); }
bool TWebBrowserEx2::Properties() { return ExecEnabled(OLECMDID_PROPERTIES, OLECMDEXECOPT_DODEFAULT); }
bool TWebBrowserEx2::Open() { return ExecEnabled(OLECMDID_OPEN, OLECMDEXECOPT_DODEFAULT); }
bool TWebBrowserEx2::SaveAs() { return ExecEnabled(OLECMDID_SAVEAS, OLECMDEXECOPT_DODEFAULT); }
// Uses the same command id as SaveAs; only the option differs, asking explicitly for the prompt.
bool TWebBrowserEx2::SaveSource() { return ExecEnabled(OLECMDID_SAVEAS, OLECMDEXECOPT_PROMPTUSER); }
bool TWebBrowserEx2::CopyText() { return ExecEnabled(OLECMDID_COPY, OLECMDEXECOPT_DODEFAULT); }
bool TWebBrowserEx2::CutText() { return ExecEnabled(OLECMDID_CUT, OLECMDEXECOPT_DODEFAULT); }
bool TWebBrowserEx2::PasteText() { return ExecEnabled(OLECMDID_PASTE, OLECMDEXECOPT_DODEFAULT); }
bool TWebBrowserEx2::PasteSpecialText() { return ExecEnabled(OLECMDID_PASTESPECIAL, OLECMDEXECOPT_DODEFAULT); }
bool TWebBrowserEx2::UndoText() { return ExecEnabled(OLECMDID_UNDO, OLECMDEXECOPT_DODEFAULT); }
bool TWebBrowserEx2::RedoText() { return ExecEnabled(OLECMDID_REDO, OLECMDEXECOPT_DODEFAULT); }
bool TWebBrowserEx2::DeleteText() { return ExecEnabled(OLECMDID_DELETE, OLECMDEXECOPT_DODEFAULT); }
bool TWebBrowserEx2::SelectAllText() { return ExecEnabled(OLECMDID_SELECTALL, OLECMDEXECOPT_DODEFAULT); }
bool TWebBrowserEx2::ClearSelectedText() { return ExecEnabled(OLECMDID_CLEARSELECTION, OLECMDEXECOPT_DODEFAULT); }
bool TWebBrowserEx2::SpellText() { return ExecEnabled(OLECMDID_SPELL, OLECMDEXECOPT_DODEFAULT); }
bool TWebBrowserEx2::CloseCommand() { return ExecEnabled(OLECMDID_CLOSE, OLECMDEXECOPT_DONTPROMPTUSER); }

bool TWebBrowserEx2::ShowPageActionMenu(win::HWND aHWND, const TPoint& aPoint) {
  TVariant out = TVariant::Null();
  // The command takes its arguments as one array, so the order matters: window handle, then x,
  // then y.
  return ExecEnabled(OLECMDID_SHOWPAGEACTIONMENU, OLECMDEXECOPT_DODEFAULT,
                     TVariant::Array({static_cast<std::int32_t>(aHWND), aPoint.X, aPoint.Y}), out);
}

int TWebBrowserEx2::Zoom() {
  // A null input makes the zoom command report the current level in the output instead of setting
  // one. SetZoom uses the same id with an integer input.
  TVariant out = TVariant::I4(kDefaultZoom);
  if (!ExecEnabled(OLECMDID_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, TVariant::Null(), out)) return kDefaultZoom;
  // The type is checked before reading, because the control may leave something other than a
  // 32-bit integer here. A disabled command and an unexpected type both give 2, so a caller cannot
  // tell them from a real level of 2.
  return out.Type() == VT_I4 ? out.AsInt() : kDefaultZoom;
}

void TWebBrowserEx2::SetZoom(int aValue) {
  // Levels outside 0 to 4 are ignored without notice, and a disabled command is too; a caller who
  // needs to know must read Zoom afterwards.
  if (aValue < 0 || aValue > 4) return;
  TVariant out = TVariant::Null();
  (void)ExecEnabled(OLECMDID_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, TVariant::I4(aValue), out);
}

bool TWebBrowserEx2::OpticalZoom(int aPercent) {
  // The value is a percentage, not a step of the 0 to 4 scale: 10 and 1000 are still accepted, 9
  // and 1001 are refused before the control is asked.
  if (aPercent < 10 || aPercent > 1000) return false;
  TVariant out = TVariant::Null();
  return ExecEnabled(OLECMDID_OPTICAL_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, TVariant::I4(aPercent), out);
}

bool TWebBrowserEx2::OpticalZoomRange(std::uint16_t& aMin, std::uint16_t& aMax) {
  TVariant out = TVariant::I4(0);
  // On false neither aMin nor aMax is written, so the caller's earlier values stay in place.
  if (!ExecEnabled(OLECMDID_OPTICAL_GETZOOMRANGE, OLECMDEXECOPT_DONTPROMPTUSER, TVariant::Null(), out)) return false;
  // Both limits arrive packed in one integer, the minimum in the low 16 bits and the maximum in
  // the high 16. For example 0x03E8000A unpacks to 10 and 1000. The unsigned cast makes the shift
  // below fill with zeros.
  const auto range = static_cast<std::uint32_t>(out.AsInt());
  aMin = static_cast<std::uint16_t>(range & 0xFFFFu);
  aMax = static_cast<std::uint16_t>(range >> 16);
  return true;
}

// --- The browser group on the document and its frames ------------------------------

bool TWebBrowserEx2::DocumentCommand(std::uint32_t aCmdID) {
  const auto document = Document().As<IHTMLDocument>();
  // The null test must come first: without an HTML document there is nothing to dereference, and
  // the answer is false.
  return document && SendBrowserCommand(*document, aCmdID);
}

bool TWebBrowserEx2::FramesCommand(std::uint32_t aCmdID) {
  const auto document = Document().As<IHTMLDocument>();
  return document && SendToFrames(*document, aCmdID);
}

bool TWebBrowserEx2::Search() { return DocumentCommand(kFindCommand); }
bool TWebBrowserEx2::ViewSource() { return DocumentCommand(kViewSourceCommand); }
bool TWebBrowserEx2::InternetOptions() { return DocumentCommand(kOptionsCommand); }
bool TWebBrowserEx2::StopProcessing() { return FramesCommand(kStopProcessingCommand); }
bool TWebBrowserEx2::StopDownload() { return FramesCommand(kStopDownloadCommand); }

bool TWebBrowserEx2::ShowCertificateDlg() {
  // Here the control itself is the command target, not its document, and the group is the shell
  // view's. DocumentCommand therefore cannot carry this command.
  const auto target = ControlInterface().As<IOleCommandTarget>();
  if (!target) return false;
  TVariant in = TVariant::Null();
  TVariant out = TVariant::Null();
  return com::Succeeded(target->Exec(&kCgidShellDocView, kCertificateCommand, OLECMDEXECOPT_DODEFAULT, &in, &out));
}

// --- The control's private data ----------------------------------------------------

bool TWebBrowserEx2::ShowInternetSettings() { return false; }

bool TWebBrowserEx2::ClearHistory() { return trident::ClearUrlHistory(); }

// Only the Cleared outcome counts as true; any other result of the walk reads as false.
bool TWebBrowserEx2::DeleteCache() { return trident::DeleteUrlCacheEntries() == trident::TUrlCacheWalk::Cleared; }

bool TWebBrowserEx2::ClearAllPrivateData() {
  // What the control keeps of the user: its cache (an empty one is cleared
  // already) and its history.
  (void)DeleteCache();
  // The result speaks for the history alone, since the cache's outcome was dropped above.
  return ClearHistory();
}

// --- The clipboard keys ------------------------------------------------------------

void TWebBrowserEx2::SendClipboardKey(int aLetter) {
  // Control goes down first and comes up last, so the letter is pressed and released while it is
  // held. Leaving out the final release would leave Control logically pressed for later typing.
  SendKeyInput(win::VK_CONTROL, false);
  SendKeyInput(aLetter, false);
  SendKeyInput(aLetter, true);
  SendKeyInput(win::VK_CONTROL, true);
}

// The letters double as virtual key codes, which match the uppercase characters; a lowercase 'c'
// would be the code of a different key.
void TWebBrowserEx2::Keyb_copy() { SendClipboardKey('C'); }
void TWebBrowserEx2::Keyb_cut() { SendClipboardKey('X'); }
void TWebBrowserEx2::Keyb_paste() { SendClipboardKey('V'); }
void TWebBrowserEx2::Keyb_undo() { SendClipboardKey('Z'); }
void TWebBrowserEx2::Keyb_redo() { SendClipboardKey('Y'); }

// --- Fixed WM_COMMAND ids ----------------------------------------------------------

win::HWND TWebBrowserEx2::ShellDocObjViewHWND() {
  // Only the first child is examined, and its class must match; otherwise the answer is 0.
  const win::HWND child = win::FirstChildWindow(HWND());
  return child != 0 && win::RuntimeWindowClass(child) == QLatin1String(kShellDocObjectViewClass) ? child : 0;
}

win::HWND TWebBrowserEx2::IEServerHWND() {
  // Goes one level further down: control, shell view, then server window. A missing or differently
  // classed window at either level gives 0.
  const win::HWND view = ShellDocObjViewHWND();
  const win::HWND child = view != 0 ? win::FirstChildWindow(view) : 0;
  return child != 0 && win::RuntimeWindowClass(child) == QLatin1String(kInternetExplorerServerClass) ? child : 0;
}

void TWebBrowserEx2::SendIECommand(int aId) {
  // The id travels as wParam with lParam 0, the form of a menu command. SendMessage returns only
  // after the window has handled it; when the window is not found, nothing is sent and the caller
  // is not told.
  if (const win::HWND window = IEServerHWND()) (void)win::SendMessage(window, kWmCommand, aId, 0);
}

void TWebBrowserEx2::SendSDVCommand(int aId) {
  if (const win::HWND window = ShellDocObjViewHWND()) (void)win::SendMessage(window, kWmCommand, aId, 0);
}

// The IE_ ids are sent to the inner server window, the SDV_ ids below to the view that contains
// it.
void TWebBrowserEx2::IE_NewWindow() { SendIECommand(2137); }
void TWebBrowserEx2::IE_AddFavorite() { SendIECommand(2261); }
void TWebBrowserEx2::IE_Refresh() { SendIECommand(6042); }
void TWebBrowserEx2::IE_ViewSource() { SendIECommand(2139); }
void TWebBrowserEx2::SDV_SaveAs() { SendSDVCommand(258); }
void TWebBrowserEx2::SDV_PageSetup() { SendSDVCommand(259); }
void TWebBrowserEx2::SDV_Print() { SendSDVCommand(260); }
void TWebBrowserEx2::SDV_NewWindow() { SendSDVCommand(275); }
void TWebBrowserEx2::SDV_PrintPreview() { SendSDVCommand(277); }
void TWebBrowserEx2::SDV_NewMail() { SendSDVCommand(279); }
void TWebBrowserEx2::SDV_SendPage() { SendSDVCommand(282); }
void TWebBrowserEx2::SDV_SendLink() { SendSDVCommand(283); }
void TWebBrowserEx2::SDV_SendDesktopShortcut() { SendSDVCommand(284); }
void TWebBrowserEx2::SDV_VersionInfo() { SendSDVCommand(336); }
void TWebBrowserEx2::SDV_HelpIndex() { SendSDVCommand(337); }
void TWebBrowserEx2::SDV_WebTutorial() { SendSDVCommand(338); }
void TWebBrowserEx2::SDV_FreeStuff() { SendSDVCommand(341); }
void TWebBrowserEx2::SDV_ProductUpdate() { SendSDVCommand(342); }
void TWebBrowserEx2::SDV_FAQ() { SendSDVCommand(343); }
void TWebBrowserEx2::SDV_OnlineSupport() { SendSDVCommand(344); }
void TWebBrowserEx2::SDV_FeedBack() { SendSDVCommand(345); }
void TWebBrowserEx2::SDV_BestPage() { SendSDVCommand(346); }
void TWebBrowserEx2::SDV_SearchWeb() { SendSDVCommand(347); }
void TWebBrowserEx2::SDV_MSHome() { SendSDVCommand(348); }
void TWebBrowserEx2::SDV_VisitInternet() { SendSDVCommand(349); }
void TWebBrowserEx2::SDV_StartPage() { SendSDVCommand(350); }
void TWebBrowserEx2::SDV_NetscapeUser() { SendSDVCommand(351); }
void TWebBrowserEx2::SDV_ImportExport() { SendSDVCommand(374); }
void TWebBrowserEx2::SDV_EnhancedSecurity() { SendSDVCommand(375); }
void TWebBrowserEx2::SDV_AddTrust() { SendSDVCommand(376); }
void TWebBrowserEx2::SDV_AddLocal() { SendSDVCommand(377); }
void TWebBrowserEx2::SDV_NewPublishInfo() { SendSDVCommand(387); }
void TWebBrowserEx2::SDV_NewPeople() { SendSDVCommand(390); }
void TWebBrowserEx2::SDV_NewCall() { SendSDVCommand(395); }

// --- The page's message box --------------------------------------------------------

int TWebBrowserEx2::ShowCustomMessage(win::HWND aHandle, const QString& aAppName, const QString& aText,
                                      const QString& aCaption, const QString&, int aType, int) {
  // The control's and its maker's names become the program's.
  const QString lowered = aCaption.toLower();
  // A caption containing either word in any letter case is replaced as a whole: "Microsoft
  // Internet Explorer" becomes just aAppName. Other captions pass unchanged.
  const QString caption =
      lowered.contains(QLatin1String("explorer")) || lowered.contains(QLatin1String("microsoft")) ? aAppName
                                                                                                   : aCaption;
  QString text = aText;
  // In the text only the phrase itself is swapped, at each occurrence, and the rest of the
  // sentence stays. The work is done on a copy because aText is const.
  text.replace(QLatin1String("internet explorer"), aAppName, Qt::CaseInsensitive);
  const std::shared_ptr<IDialogService> dialogs = DialogService();
  // Without a dialog service no box appears, and 0 stands for "no button chosen".
  if (!dialogs) return 0;
  return dialogs->TypedMessageBox(aHandle, text, caption, static_cast<std::uint32_t>(aType));
}
