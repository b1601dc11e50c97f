// The legacy popup's context menu, its keys and the page as a picture. The menu
// shows no address-bar, status-bar or tab items: a popup has none of them.
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QTextStream>
#include <functional>

#include "foundation/uURI.h"
#include "foundation/uURIChecks.h"
#include "platform/vcl/Application.h"
#include "service/manager/uManagerSettings.h"
#include "service/settings/uDMSettings.h"
#include "ui/pages/uPageTypes.h"
#include "web/common/uPageFiles.h"
#include "web/trident/uIEPrintPreview.h"
#include "web/trident/uPopUpBrowserIEFrm.h"
#include "web/trident/uTridentLog.h"
#include "web/trident/uWebBrowserEx2.h"

// Expects FWebBrowser to exist already, since the first line dereferences it. The reference B
// serves only to assign the events; the handlers capture this and reach the browser through
// FWebBrowser when they run, so they use whatever browser the form holds at that time.
void TPopUpBrowserIEFrm::AssignMenuEvents() {
  TWebBrowserEx2& B = *FWebBrowser;
  B.OnShowContextMenu = [this](TObject*, int aX, int aY) { ContextMenu(aX, aY); };
  B.OnPopupMenuShow = [this](TObject*, bool& aIsFullScreen, bool& aShowingAddressBar, bool& aShowingStatusBar,
                             bool& aShowingTabs, bool& aIsPopUp) {
    aIsFullScreen = IsFullScreen();
    aShowingAddressBar = false;
    aShowingStatusBar = false;
    aShowingTabs = false;
    aIsPopUp = true;
  };
  // The page's addresses under the pointer go to the program's download list.
  const auto SaveFound = [this](bool (TWebBrowserEx2::*aSearch)(QString&, const TPoint&)) {
    return [this, aSearch](TObject*) {
      // The search looks at FMousePoint, the point where the menu was opened, and not at where the
      // pointer stands when the item is clicked. When nothing is found there, no download starts.
      QString Address;
      // std::invoke, not ->*: GCC 12's vptr check misreads the form in a member-pointer call on its member.
      if (std::invoke(aSearch, FWebBrowser, Address, FMousePoint)) (void)FWebBrowser->DownloadAndSaveFile(Address);
    };
  };
  B.OnSaveImageMIClick = SaveFound(&TWebBrowserEx2::SearchImageURI);
  B.OnSaveLinkMIClick = SaveFound(&TWebBrowserEx2::SearchLinkURI);
  B.OnSaveBkgImageMIClick = SaveFound(&TWebBrowserEx2::SearchBkgImageURI);
  B.OnCopyLinkMIClick = [this](TObject*) {
    const QString Address = LinkAtMenuPoint();
    // The clipboard is written only when a link was found, so a click that finds none leaves its
    // former content in place.
    if (QClipboard* Clipboard = QGuiApplication::clipboard(); Clipboard != nullptr && !Address.isEmpty())
      Clipboard->setText(Address);
  };
  B.OnOpenLinkTabMIClick = [this](TObject*) { OpenLinkInTab(false); };
  B.OnOpenLinkTabBkgMIClick = [this](TObject*) { OpenLinkInTab(true); };
  B.OnGoToMIClick = [this](TObject*) { GoToSelection(); };
  B.OnSearchInternetMIClick = [this](TObject*) { SearchSelection(); };
  B.OnSendEmailMIClick = [this](TObject*) { SendEmailToSelection(); };
  B.OnViewSourceMIClick = [this](TObject*) { ViewSource(); };
  B.OnSaveAsImageMIClick = [this](TObject*) { SaveAsImage(); };
  B.OnOpenMIClick = [this](TObject*) { (void)FWebBrowser->Open(); };
  B.OnSaveAsMIClick = [this](TObject*) { (void)FWebBrowser->SaveAs(); };
  B.OnShowCertificateMIClick = [this](TObject*) { (void)FWebBrowser->ShowCertificateDlg(); };
  B.OnSaveSourceMIClick = [this](TObject*) { (void)FWebBrowser->SaveSource(); };
  B.OnSelectAllTextMIClick = [this](TObject*) { (void)FWebBrowser->SelectAllText(); };
  B.OnSearchMIClick = [this](TObject*) { (void)FWebBrowser->Search(); };
  B.OnPrintMIClick = [this](TObject*) { (void)FWebBrowser->Print(); };
  B.OnPrintPreviewMIClick = [this](TObject*) { (void)ShowPagePrintPreview(*FWebBrowser, Handle()); };
  B.OnCopyTextMIClick = [this](TObject*) { FWebBrowser->Keyb_copy(); };
  B.OnCutTextMIClick = [this](TObject*) { FWebBrowser->Keyb_cut(); };
  B.OnPasteTextMIClick = [this](TObject*) { FWebBrowser->Keyb_paste(); };
  B.OnUndoTextMIClick = [this](TObject*) { FWebBrowser->Keyb_undo(); };
  B.OnRedoTextMIClick = [this](TObject*) { FWebBrowser->Keyb_redo(); };
  B.OnHomepageKey = [this](TObject*) { SendBrowserHome(); };
  B.OnSwitchToFullScreen = [this](TObject*) { SendBrowserSwitchToFullScreen(0); };
  B.OnFullScreenMIClick = [this](TObject*) { SendBrowserSwitchToFullScreen(0); };
  B.OnAddBookMark = [this](TObject*) { SendAddBookMark(); };
  B.OnCloseCurrentTab = [this](TObject*) { PostClose(); };
}

// The browser reports the click in screen coordinates. The menu needs them in that form, while the
// search methods behind its items are given a point relative to the browser's client area, so both
// forms are used here.
void TPopUpBrowserIEFrm::ContextMenu(int aX, int aY) {
  // A form that is stopping shows no menu and leaves FMousePoint as it was.
  if (FStopping) return;
  const TPoint Origin = FWebBrowser->ClientToScreen(TPoint{0, 0});
  // Must be set before the menu is shown, as the items' handlers read it. With the client area
  // starting at 300, 200 on the screen, a click at 340, 260 is stored as 40, 60.
  FMousePoint = TPoint{aX - Origin.X, aY - Origin.Y};
  FWebBrowser->ShowCustomPopUpMenu(TPoint{aX, aY}, ShowLock());
}

// Folds the search's two results into one: an empty string stands for no link, so callers need
// test only for emptiness.
QString TPopUpBrowserIEFrm::LinkAtMenuPoint() {
  QString Address;
  return FWebBrowser->SearchLinkURI(Address, FMousePoint) ? Address : QString();
}

void TPopUpBrowserIEFrm::OpenLinkInTab(bool aBackground) {
  const QString Address = LinkAtMenuPoint();
  if (Address.isEmpty()) return;
  // A link opened from a private popup gets the private page type, so following it does not leave
  // private mode. The other methods that open web pages make the same choice and must stay in step
  // with it.
  const int PageType = PrivateMode() ? kPageTypeIEWebPrivate : kPageTypeIEWeb;
  (void)RequestNewTab_Web(PageType, Address, QString(), QString(), aBackground, false, false, -1);
}

// Treats the selected text as an address. The text is trimmed before parsing, since a selection
// often takes in blanks around the words, and nothing opens when the parsed address comes out
// empty.
void TPopUpBrowserIEFrm::GoToSelection() {
  TURI URI;
  URI.SetURI(FWebBrowser->TextSelection().trimmed());
  URI.Fix(kSchemeHttp, false);
  const QString Address = URI.DecodedURI();
  if (Address.isEmpty()) return;
  // The true in the call below takes the place of aBackground in OpenLinkInTab, so this tab opens
  // behind the popup, whereas SearchSelection passes false there.
  const int PageType = PrivateMode() ? kPageTypeIEWebPrivate : kPageTypeIEWeb;
  (void)RequestNewTab_Web(PageType, Address, QString(), QString(), true, false, false, -1);
}

void TPopUpBrowserIEFrm::SearchSelection() {
  // An empty result, whatever its cause, means there is nothing to search for and no tab is
  // requested.
  const QString Address = BuildSearchURL(FWebBrowser->TextSelection());
  if (Address.isEmpty()) return;
  const int PageType = PrivateMode() ? kPageTypeIEWebPrivate : kPageTypeIEWeb;
  (void)RequestNewTab_Web(PageType, Address, QString(), QString(), false, false, false, -1);
}

void TPopUpBrowserIEFrm::SendEmailToSelection() {
  QString Address = FWebBrowser->TextSelection().trimmed();
  if (Address.isEmpty()) return;
  // A selection that already carries the mailto scheme is passed on unchanged, so the prefix is
  // not doubled.
  if (!IsURIWithScheme(Address, kSchemeMailTo)) Address.prepend(QStringLiteral("mailto:"));
  (void)RequestNewTab_EmailMessageEditor(Address, false);
}

// The page is written to memory and read back line by line, with no temporary file. The reader
// drops the line ends, so the text tab gets bare lines, and a page that cannot be saved opens no
// tab.
void TPopUpBrowserIEFrm::ViewSource() {
  QBuffer Source;
  if (!Source.open(QIODevice::ReadWrite) || !SaveToStream(Source)) return;
  // Writing leaves the buffer's single position at the end. Without this step the reader would be
  // at its end at once and the list would stay empty.
  Source.seek(0);
  QStringList Lines;
  QTextStream Reader(&Source);
  while (!Reader.atEnd()) Lines << Reader.readLine();
  (void)RequestNewTab_Text(Lines, CurrentURI());
}

void TPopUpBrowserIEFrm::SaveAsImage() {
  // Only the downloads folder is taken from the settings, as the place where the file dialog
  // starts; without settings no dialog is shown.
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (FWebBrowser == nullptr || Settings == nullptr) return;
  // The dialog belongs to the main form, as the program's other save dialogs do.
  TCustomForm* Owner = Application()->MainForm();
  // With no main form the dialog gets an empty handle and so has no owner window.
  const win::HWND OwnerHandle = Owner != nullptr ? Owner->Handle() : win::HWND{};
  QString Path;
  // A false result ends the method before anything is written. The callback lets the chooser put
  // its questions through this form's own message box.
  if (!ChoosePagePicturePath(OwnerHandle, DocumentTitle(), Settings->DownloadsDir(),
                             [this](const QString& aCaption, const QString& aText) {
                               return ShowQuestionMsg(aCaption, aText);
                             },
                             Path))
    return;
  // A picture that could not be written is only noted in the log; this method shows no message for
  // it.
  if (!FWebBrowser->SaveAsPNG(Path)) qCWarning(trident::lcTrident) << "the popup's picture was not saved to" << Path;
}
