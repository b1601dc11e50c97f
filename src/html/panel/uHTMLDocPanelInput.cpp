// The user's mouse, wheel, keys and drops as engine-thread messages, the panel's
// own keys, the requests to the hosting tab, the commands for hosts and the
// holders through which engine threads hand results over.
#include <QFileInfo>
#include <QWidget>
#include <QWindow>
#include <QLoggingCategory>
#include <cstdint>

#include "foundation/uURI.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uEngineMessages.h"
#include "html/panel/uHTMLDocPanel.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Keyboard.h"
#include "platform/vcl/MouseHook.h"
#include "platform/vcl/ShellApi.h"
#include "platform/win/DialogService.h"
#include "platform/win/Messages.h"
#include "ui/dialogs/uDoubleInputBox.h"

Q_DECLARE_LOGGING_CATEGORY(lcDocPanel)

namespace {

// The bits of the key datum the engine thread reads.
constexpr win::LPARAM kKeyShift = 0x08000000;
constexpr win::LPARAM kKeyCtrl = 0x10000000;
// Used in both directions: HandleKeyDown reads Alt from this bit of the incoming key data and sets
// the same bit in the datum it posts.
constexpr win::LPARAM kKeyAlt = 0x20000000;
// The mouse messages' shift flags.
constexpr win::WPARAM kMouseShift = 1;
constexpr win::WPARAM kMouseCtrl = 2;
// Longest file name read from a drop, without the terminator, for which the buffer has one more
// place.
constexpr int kMaxDroppedName = 255;

// Shift and Ctrl together give 3. The other members of the shift state, such as Alt, are not
// passed on.
win::WPARAM MouseFlags(TShiftState aShift) {
  return (aShift.testFlag(ssShift) ? kMouseShift : 0) | (aShift.testFlag(ssCtrl) ? kMouseCtrl : 0);
}

// What one of the panel's own keys does.
enum class TKeyAction {
  Home, AddressBar, AddBookmark, SearchBar, NewSearch, Print, Refresh, NewTab, CloseTab, Search,
  RefreshIgnoreCache, FullScreen, Back, Forward, Stop, Favorites
};
// Alt and Ctrl each ignore the other modifier, so Ctrl also accepts Ctrl with Alt. CtrlNoAlt is
// the only one that excludes a key.
enum class TKeyNeeds { Any, Alt, Ctrl, CtrlNoAlt };

// One row of the key table. A key may have several rows, and the first one whose modifier matches
// decides.
struct TPanelKey {
  int Key;
  TKeyNeeds Needs;
  TKeyAction Action;
};

// The keys the panel keeps for itself; a key listed here whose modifier does not
// match is consumed all the same. Alt before Ctrl for D.
constexpr TPanelKey kPanelKeys[] = {
    {0x24, TKeyNeeds::Alt, TKeyAction::Home},
    {0x44, TKeyNeeds::Alt, TKeyAction::AddressBar},
    {0x44, TKeyNeeds::CtrlNoAlt, TKeyAction::AddBookmark},
    {0x45, TKeyNeeds::Ctrl, TKeyAction::SearchBar},
    {0x46, TKeyNeeds::Ctrl, TKeyAction::NewSearch},
    {0x4C, TKeyNeeds::Ctrl, TKeyAction::AddressBar},
    {0x50, TKeyNeeds::Ctrl, TKeyAction::Print},
    {0x52, TKeyNeeds::Ctrl, TKeyAction::Refresh},
    {0x54, TKeyNeeds::Ctrl, TKeyAction::NewTab},
    {0x57, TKeyNeeds::Ctrl, TKeyAction::CloseTab},
    {0x72, TKeyNeeds::Any, TKeyAction::Search},
    {0xAA, TKeyNeeds::Any, TKeyAction::Search},
    {0x74, TKeyNeeds::Any, TKeyAction::RefreshIgnoreCache},
    {0xA8, TKeyNeeds::Any, TKeyAction::RefreshIgnoreCache},
    {0x75, TKeyNeeds::Any, TKeyAction::AddressBar},
    {0x7A, TKeyNeeds::Any, TKeyAction::FullScreen},
    {0xA6, TKeyNeeds::Any, TKeyAction::Back},
    {0xA7, TKeyNeeds::Any, TKeyAction::Forward},
    {0xA9, TKeyNeeds::Any, TKeyAction::Stop},
    {0xAB, TKeyNeeds::Any, TKeyAction::Favorites},
    {0xAC, TKeyNeeds::Any, TKeyAction::Home},
};

// Shift is not looked at, so a shortcut works the same with Shift held.
bool Matches(TKeyNeeds aNeeds, bool aCtrl, bool aAlt) {
  switch (aNeeds) {
    case TKeyNeeds::Any: return true;
    case TKeyNeeds::Alt: return aAlt;
    case TKeyNeeds::Ctrl: return aCtrl;
    case TKeyNeeds::CtrlNoAlt: return aCtrl && !aAlt;
  }
  return false;
}

}  // namespace

// Packs X into the low and Y into the high 16 bits, both signed, because points left of or above
// the panel are negative. X = 10 and Y = -2 give 0xFFFE000A, which is -131062 as a signed value.
// Coordinates beyond -32768 to 32767 do not fit and lose their upper bits.
win::LPARAM PackSignedPoint(const TPoint& aPoint) {
  // The unsigned step keeps a negative X from spreading its sign bits over Y's half when the two
  // are combined.
  const auto x = static_cast<std::uint16_t>(static_cast<std::int16_t>(aPoint.X));
  const auto y = static_cast<std::uint16_t>(static_cast<std::int16_t>(aPoint.Y));
  return static_cast<win::LPARAM>(static_cast<std::int32_t>((static_cast<std::uint32_t>(y) << 16) | x));
}

// --- Input

bool THTMLDocPanel::InsideSizeGrip(const TPoint& aPoint) const {
  // The grip exists only while the shown document has both bars.
  const TDocument* shown = Document();
  if (shown == nullptr) return false;
  const TRect grip = shown->GetFinalScrollBarSizeGripRect();
  // The edges count as inside, so the size check is needed: an empty rectangle at 0,0 would
  // otherwise contain the point 0,0.
  return grip.Right > grip.Left && grip.Bottom > grip.Top && aPoint.X >= grip.Left && aPoint.X <= grip.Right &&
         aPoint.Y >= grip.Top && aPoint.Y <= grip.Bottom;
}

void THTMLDocPanel::FocusPanel() {
  // Asks for focus only when the panel can take it, and leaves it alone when it already has it.
  if (!Focused() && CanFocus() && Visible() && Showing()) SetFocus();
}

void THTMLDocPanel::FocusNextComponent() {
  if (IDocPanelHost* host = TabContentsParent()) host->SetNextCompFocused();
}

void THTMLDocPanel::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  TBackBufferPanelMutex::MouseDown(aButton, aShift, aX, aY);
  // Focus comes first, so the panel normally has it by the time the engine thread works on the
  // press.
  FocusPanel();
  const win::LPARAM point = PackSignedPoint(TPoint{aX, aY});
  // The right button is reported once, on the press; MouseUp posts nothing for it. Other buttons
  // besides left and right are not forwarded.
  if (aButton == mbRight) {
    (void)PostEWThreadMessage(EW_RBUTTON_MSG, MouseFlags(aShift), point);
  } else if (aButton == mbLeft) {
    if (InsideSizeGrip(TPoint{aX, aY})) {
      // The grip resizes the window, as the frame's corner would.
      if (QWidget* widget = Widget(); widget != nullptr && widget->window()->windowHandle() != nullptr) {
        // The mouse grab from the press is given up before the window system takes over the
        // pointer for the resize.
        widget->releaseMouse();
        (void)widget->window()->windowHandle()->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
      }
      // Counts each press on the grip, also when there was no native window to resize. The return
      // keeps the press from the document.
      ++FSystemResizes;
      return;
    }
    (void)PostEWThreadMessage(EW_LBUTTON_DOWN_MSG, MouseFlags(aShift), point);
  }
}

void THTMLDocPanel::MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  TBackBufferPanelMutex::MouseUp(aButton, aShift, aX, aY);
  if (aButton == mbLeft) (void)PostEWThreadMessage(EW_LBUTTON_UP_MSG, MouseFlags(aShift), PackSignedPoint(TPoint{aX, aY}));
}

void THTMLDocPanel::MouseMove(TShiftState aShift, int aX, int aY) {
  TBackBufferPanelMutex::MouseMove(aShift, aX, aY);
  (void)PostEWThreadMessage(EW_MOUSE_MOVE_MSG, MouseFlags(aShift), PackSignedPoint(TPoint{aX, aY}));
}

void THTMLDocPanel::DblClick() {
  TBackBufferPanelMutex::DblClick();
  TPoint point;
  // A double click arrives without coordinates, so the cursor is asked for its position. Without
  // one, nothing is posted.
  if (CursorClientPoint(point)) (void)PostEWThreadMessage(EW_DBLCLICK_MSG, 0, PackSignedPoint(point));
}

void THTMLDocPanel::DoExit() {
  // The same message is posted for WM_KILLFOCUS in HandleInputMessage, so the engine thread has to
  // cope with hearing it on either path.
  TBackBufferPanelMutex::DoExit();
  (void)PostEWThreadMessage(EW_KILL_FOCUS_MSG, 0, 0);
}

void THTMLDocPanel::MouseEnter() {
  TPoint point;
  if (CursorClientPoint(point)) (void)PostEWThreadMessage(EW_MOUSE_ENTER_MSG, 0, PackSignedPoint(point));
  // The host's handler runs even when no cursor position was available for the engine thread.
  if (OnMouseEnter) OnMouseEnter(this);
}

void THTMLDocPanel::MouseLeave() {
  (void)PostEWThreadMessage(EW_MOUSE_LEAVE_MSG, 0, 0);
  // Otherwise the cursor last chosen for the document would stay after the mouse has left.
  SetScreenCursor(crDefault);
  if (OnMouseLeave) OnMouseLeave(this);
}

// Returns true when the message is dealt with here and false when the caller still has to handle
// it.
bool THTMLDocPanel::HandleInputMessage(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case win::WM_KEYDOWN:
    // Windows sends keys pressed with Alt as WM_SYSKEYDOWN, so the Alt rows of the key table
    // depend on this case.
    case win::WM_SYSKEYDOWN:
      HandleKeyDown(aMessage.WParam, aMessage.LParam);
      return true;
    case win::WM_KEYUP:
    case win::WM_SYSKEYUP:
      (void)PostEWThreadMessage(EW_KEY_UP_MSG, aMessage.WParam, aMessage.LParam);
      return true;
    case win::WM_CHAR:
      // A character that cannot be posted has no document to go to, so the focus moves on.
      if (!PostEWThreadMessage(EW_KEY_PRESS_MSG, aMessage.WParam, aMessage.LParam)) FocusNextComponent();
      return true;
    case win::WM_GETDLGCODE:
      // The base class goes first because its answer is extended below, not replaced.
      TBackBufferPanelMutex::WndProc(aMessage);
      // Arrows and Tab reach the panel.
      aMessage.Result |= win::DLGC_WANTARROWS | win::DLGC_WANTTAB;
      return true;
    case win::WM_MOUSEWHEEL:
    case win::WM_MOUSEHWHEEL: {
      // The wheel distance is the signed high word of WParam. A WParam of 0xFF880000 gives -120;
      // without the 16-bit signed cast it would be 65416.
      const auto delta = static_cast<std::int16_t>((aMessage.WParam >> 16) & 0xFFFF);
      (void)PostEWThreadMessage(aMessage.Msg == win::WM_MOUSEWHEEL ? EW_MOUSE_WHEEL_MSG : EW_MOUSE_HWHEEL_MSG, 0,
                                static_cast<win::LPARAM>(delta));
      aMessage.Result = 1;
      return true;
    }
    case win::WM_KILLFOCUS:
      TBackBufferPanelMutex::WndProc(aMessage);
      (void)PostEWThreadMessage(EW_KILL_FOCUS_MSG, 0, 0);
      return true;
    case win::WM_DROPFILES: {
      const auto drop = static_cast<win::HDROP>(aMessage.WParam);
      // The index 0xFFFFFFFF asks for the number of files. Only the first file is opened, however
      // many were dropped, and only inside a browser tab.
      if (InsideBrowserTab() && DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0) > 0) {
        QChar buffer[kMaxDroppedName + 1];
        const win::UINT length = DragQueryFile(drop, 0, buffer, kMaxDroppedName + 1);
        const QString name(buffer, static_cast<qsizetype>(length));
        if (QFileInfo::exists(name)) (void)LoadFromFile(name, false);
      }
      // Frees the drop's memory and so has to run on every path, also when no file was opened.
      DragFinish(drop);
      return true;
    }
    default:
      return false;
  }
}

void THTMLDocPanel::HandleKeyDown(win::WPARAM aKey, win::LPARAM aKeyData) {
  // A negative state means that the key is down, as the high bit is set then.
  const bool shift = GetKeyState(win::VK_SHIFT) < 0;
  const bool ctrl = GetKeyState(win::VK_CONTROL) < 0;
  const bool alt = (aKeyData & kKeyAlt) != 0;
  // Keeps only the low 16 bits of the incoming data, the repeat count, and rebuilds the modifiers.
  // Incoming 0x20210001 with Ctrl held becomes 0x30000001.
  const win::LPARAM keyDatum =
      (aKeyData & 0xFFFF) | (shift ? kKeyShift : 0) | (ctrl ? kKeyCtrl : 0) | (alt ? kKeyAlt : 0);
  const int key = static_cast<int>(aKey);
  bool listed = false;
  for (const TPanelKey& row : kPanelKeys) {
    if (row.Key != key) continue;
    listed = true;
    // Goes on to later rows of the same key. For D with Ctrl alone the Alt row fails and the next
    // one adds a bookmark, while Ctrl with Alt stops at the Alt row and goes to the address bar.
    if (!Matches(row.Needs, ctrl, alt)) continue;
    switch (row.Action) {
      case TKeyAction::Home: (void)ForwardToWebTab([](IDocPanelHost& h) { h.SendBrowserHome(); }); break;
      case TKeyAction::AddressBar: (void)ForwardToWebTab([](IDocPanelHost& h) { h.SendAddressBarFocused(); }); break;
      case TKeyAction::AddBookmark: (void)ForwardToWebTab([](IDocPanelHost& h) { h.SendAddBookMark(); }); break;
      case TKeyAction::SearchBar: (void)ForwardToWebTab([](IDocPanelHost& h) { h.SendSearchBarFocused(); }); break;
      case TKeyAction::NewSearch: SearchText(true, static_cast<quint16>(key), keyDatum); break;
      // The shown document, whether or not a context menu was opened before.
      case TKeyAction::Print: PrintDocument(kSelectedID); break;
      case TKeyAction::Refresh: (void)ForwardToWebTab([](IDocPanelHost& h) { h.BrowserRefresh(false); }); break;
      case TKeyAction::NewTab: {
        // Read before the call, since the lambda sees only the host and takes the value as a copy.
        const int pageType = DefaultWebBrowserPageType();
        (void)ForwardToWebTab([pageType](IDocPanelHost& h) { h.SendOpenNewTab(pageType, false); });
        break;
      }
      case TKeyAction::CloseTab: (void)ForwardToWebTab([](IDocPanelHost& h) { h.SendCloseCurrentTab(); }); break;
      case TKeyAction::Search: SearchText(false, static_cast<quint16>(key), keyDatum); break;
      case TKeyAction::RefreshIgnoreCache: (void)ForwardToWebTab([](IDocPanelHost& h) { h.BrowserRefresh(true); }); break;
      case TKeyAction::FullScreen:
        (void)ForwardToWebTab([](IDocPanelHost& h) { h.SendBrowserSwitchToFullScreen(); });
        break;
      case TKeyAction::Back: (void)ForwardToWebTab([](IDocPanelHost& h) { h.BrowserBack(); }); break;
      case TKeyAction::Forward: (void)ForwardToWebTab([](IDocPanelHost& h) { h.BrowserForward(); }); break;
      case TKeyAction::Stop: (void)ForwardToWebTab([](IDocPanelHost& h) { h.BrowserStop(); }); break;
      case TKeyAction::Favorites: (void)ForwardToWebTab([](IDocPanelHost& h) { h.BrowserFavorites(); }); break;
    }
    return;
  }
  // A listed key without its modifier ends here, but the character it types still reaches the
  // engine thread through WM_CHAR.
  if (listed) return;
  // Tab moves the focus itself only when the engine thread could not take it; otherwise the
  // document decides what Tab does.
  if (!PostEWThreadMessage(EW_KEY_DOWN_MSG, aKey, keyDatum) && key == win::VK_TAB) FocusNextComponent();
}

bool THTMLDocPanel::ForwardToWebTab(const std::function<void(IDocPanelHost&)>& aCall) const {
  // InsideWebTab() has to imply a host, as the next line dereferences it. Outside a web tab the
  // call is dropped, and HandleKeyDown ignores the result, so the shortcut is used up without
  // effect.
  if (!InsideWebTab()) return false;
  aCall(*TabContentsParent());
  return true;
}

// --- Search

bool THTMLDocPanel::ShowSearchInputBox() {
  TDoubleInputBoxViewer viewer;
  viewer.SetFormCaption(GlobalTranslations().GetItem(196));
  viewer.SetLabel1(GlobalTranslations().GetItem(197));
  // Offers the last search again. Cancelling leaves FLastSearch unchanged, as it is assigned only
  // after a confirmed dialog.
  viewer.SetText1(FLastSearch);
  viewer.SetShowSecondInput(false);
  if (!viewer.Execute(GetParentForm(this))) return false;
  FLastSearch = viewer.ResultStr1();
  return true;
}

void THTMLDocPanel::SearchText(bool aNewSearch, quint16 CharCode, win::LPARAM KeyData) {
  // The dialog has closed before the key is posted, so a new search term is already stored when
  // the engine thread gets the key. With aNewSearch false and a term present, the search goes on
  // without asking.
  if (aNewSearch || FLastSearch.isEmpty()) (void)ShowSearchInputBox();
  (void)PostEWThreadMessage(EW_KEY_DOWN_MSG, CharCode, KeyData);
}

// --- Commands and queries for hosts

void THTMLDocPanel::PrintDocument(qint32 aDocID) {
  if (aDocID == kSelectedID) aDocID = SelectedDocID();
  IDocPanelHost* host = TabContentsParent();
  // Also ends here when no document is selected, because an entry without one has id 0.
  if (aDocID <= 0 || host == nullptr || FDownloadManager == nullptr) return;
  int from = 1;
  int to = 999;
  int copies = 1;
  bool pages = false;
  if (!host->ExecutePrintDialog(from, to, copies, pages)) return;
  // Set before the command is posted, so the range is in place when the engine thread acts on it.
  // Pages 2 to 5 in two copies are passed as 2, 5, 2; without a page selection it is 0, 0, 2.
  FDownloadManager->SetPrintRange(pages ? from : 0, pages ? to : 0, copies);
  (void)PostEWThreadMessage(EW_POPUP_COMMAND_MSG, 20, aDocID);
}

void THTMLDocPanel::SaveText(win::HWND aPanelHandle) {
  const qint32 docID = SelectedDocID();
  if (docID <= 0) return;
  {
    // Notes who is asking and drops the old text before the command goes out. An answer that came
    // first would find no window to notify. The block ends the lock before the message is posted.
    const TCSGuard guard(&TextStringCS);
    FPanelHandle = aPanelHandle;
    FTextString.clear();
  }
  (void)PostEWThreadMessage(EW_POPUP_COMMAND_MSG, 21, docID);
}

void THTMLDocPanel::ViewServerInfo(qint32 aDocID) {
  if (aDocID == kSelectedID) aDocID = SelectedDocID();
  (void)PostEWThreadMessage(EW_POPUP_COMMAND_MSG, 16, aDocID);
}

void THTMLDocPanel::SendGetFeedInfo(win::HWND aHandle) {
  (void)PostEWThreadMessage(EW_GET_FEED_INFO_MSG, static_cast<win::WPARAM>(aHandle), 0);
}

void THTMLDocPanel::SetFeedInfo(const QStringList& aTitles, const QStringList& aURIs) {
  // Both lists change under one lock, so a reader never combines titles from one feed list with
  // addresses from another. If the lock is not entered, the old lists stay.
  const TCSGuard guard(&FeedInfoCS);
  if (!guard.Entered()) return;
  FFeedTitles = aTitles;
  FFeedURIs = aURIs;
}

void THTMLDocPanel::GetFeedInfoArrayItem(int aIndex, QString& aURI, QString& aTitle) const {
  // Cleared first, so every failure below leaves both results empty.
  aURI.clear();
  aTitle.clear();
  const TCSGuard guard(&FeedInfoCS);
  // The index is checked against both lists because nothing forces them to the same length.
  if (!guard.Entered() || aIndex < 0 || aIndex >= FFeedTitles.size() || aIndex >= FFeedURIs.size()) return;
  aURI = FFeedURIs[aIndex];
  aTitle = FFeedTitles[aIndex];
}

int THTMLDocPanel::FindFeedInfoArrayItem(const QString& aFindString) const {
  const TCSGuard guard(&FeedInfoCS);
  if (!guard.Entered()) return -1;
  // Gives the last of several equal titles, or -1 for none. The index is good only until the next
  // SetFeedInfo, as the lock ends with this call.
  return static_cast<int>(FFeedTitles.lastIndexOf(aFindString));
}

bool THTMLDocPanel::OpenURI(qint32 aPageID, const QString& aURI, const QString& aReferer, bool aBkgTab) {
  TDocInfo* entry = FDocHistoryList ? FDocHistoryList->GetDocInfo_PageID(aPageID) : nullptr;
  if (entry == nullptr) return false;
  TURI uri;
  uri.SetURI(aURI);
  if (uri.IsComplete()) {
    // Stored before the load, which gets the entry and not the address. The result is true for any
    // page that has an entry, even when the address turns out incomplete.
    entry->URI = uri.URI();
    LoadFromDocInfo(entry, aReferer, !aBkgTab, aPageID);
  } else if (!aBkgTab) {
    // An incomplete address empties the page only in the foreground; a background tab keeps the
    // address it had.
    entry->URI.clear();
    if (InsideWebTab()) TabContentsParent()->RefreshAll();
  }
  return true;
}

bool THTMLDocPanel::CreateNewTab(const QString& aURI, TDocInfo*& aRsltDocInfo, qint32& aPageID) {
  // Set up front so that every early return reports no entry and page -1.
  aRsltDocInfo = nullptr;
  aPageID = -1;
  IDocPanelHost* host = TabContentsParent();
  if (!InsideBrowserTab() || !FDocHistoryList || host == nullptr) return false;
  int newPageID = -1;
  int newPageIndex = -1;
  if (!host->OpenNewTab(newPageID, newPageIndex, false, 1)) return false;
  // Relies on the host having added a history for the new page during OpenNewTab. Without one the
  // tab is open but the call still fails.
  TDocInfo* entry = FDocHistoryList->GetDocInfo_PageID(newPageID);
  if (entry == nullptr) return false;
  // Only notes the address; nothing is loaded here. The entry handed back remains owned by its
  // history.
  entry->URI = aURI;
  aRsltDocInfo = entry;
  aPageID = newPageID;
  return true;
}

// --- Holders

QString THTMLDocPanel::TextString() const {
  const TCSGuard guard(&TextStringCS);
  // The copy is made under the lock and is independent of later changes. Empty can mean no text or
  // that the lock was not entered.
  return guard.Entered() ? FTextString : QString();
}

bool THTMLDocPanel::SetTextString(const QString& aText) {
  const TCSGuard guard(&TextStringCS);
  if (!guard.Entered()) return false;
  // The text is in place before the window is notified, so it can fetch it at once. False tells
  // the caller that nothing was stored.
  FTextString = aText;
  // The window that asked for the text hears of it once.
  if (FPanelHandle != 0) {
    (void)win::PostMessage(FPanelHandle, DOC_TEXT_READY_MSG, 0, 0);
    FPanelHandle = 0;
  }
  return true;
}

void THTMLDocPanel::ResetTextString() {
  const TCSGuard guard(&TextStringCS);
  // A waiting window stays noted in FPanelHandle and is still notified by the next SetTextString.
  if (guard.Entered()) FTextString.clear();
}

QString THTMLDocPanel::HTMLSource() const {
  // The source, the text, the feeds and the server details each have a lock of their own, so work
  // on one does not hold up the others.
  const TCSGuard guard(&HTMLSourceCS);
  return guard.Entered() ? FHTMLSource : QString();
}

bool THTMLDocPanel::SetHTMLSource(const QString& aValue) {
  const TCSGuard guard(&HTMLSourceCS);
  if (!guard.Entered()) return false;
  FHTMLSource = aValue;
  return true;
}

TServerInfo THTMLDocPanel::ServerInfo() const {
  const TCSGuard guard(&ServerInfoCS);
  // Returns a whole copy, so the caller never sees a record half replaced by SetServerInfo.
  return guard.Entered() ? FServerInfo : TServerInfo{};
}

bool THTMLDocPanel::SetServerInfo(const TServerInfo& aServerInfo) {
  const TCSGuard guard(&ServerInfoCS);
  if (!guard.Entered()) return false;
  FServerInfo = aServerInfo;
  return true;
}
