// The own-engine tab's saving of pages (web page, shortcut, picture), the
// private-data run, the blocked-address warning and the print-job boxes.
#include <QImage>
#include <QSaveFile>
#include <cstring>
#include <exception>

#include "foundation/uFileNames.h"
#include "html/document/uDocument.h"
#include "html/panel/uDocPrintService.h"
#include "html/panel/uHTMLDocPanel.h"
#include "html/webtab/uHTTPPanel.h"
#include "html/webtab/uWebTabLog.h"
#include "i18n/uTranslations.h"
#include "platform/gfx/Bitmap.h"
#include "platform/vcl/Forms.h"
#include "platform/win/DialogService.h"
#include "platform/win/Messages.h"
#include "platform/win/SpecialFolders.h"
#include "service/manager/uHTTPPanelCalls.h"
#include "storage/core/uCacheDBThread.h"
#include "storage/core/uMessageNumbers.h"
#include "web/common/uButtonBar.h"
#include "web/common/uPageFiles.h"

namespace {
// Slots count from 0 and language file keys from 1, so slot 35 is the line "36=" of a language
// file. The numbers go to Tr when a box is shown, so its text follows the language in use at that
// moment.
constexpr int kSlotPrivateData = 35;        // "Private data"
constexpr int kSlotPrivDataCleared = 36;    // "Private data cleared successfully."
constexpr int kSlotPrivDataError = 37;      // "There was an error clearing the Private data."

// The deletion kinds of the replies the panel's window gets.
int PrivDataKind(win::UINT aMsg) {
  // Turns a reply message into the kind number that PrivDataDeleted takes. The -1 tells WndProc
  // that the message is no deletion reply. Kind 3 must stay in step with the 3 that
  // ButtonBarClearPrivData passes when it reports a failure itself.
  switch (aMsg) {
    case COOKIESDB_ALL_DELETED_MSG: return 0;
    case DB_CACHE_CLEARED_MSG: return 1;
    case DB_HISTORY_DELETED_MSG: return 2;
    case WEBDB_DELETE_LOGIN_AUTOFILL_DONE_MSG: return 3;
    default: return -1;
  }
}
}  // namespace

// --- Saving -----------------------------------------------------------------------------------------

void THTTPPanel::ButtonBarSaveFile(TObject*, const QString& aFileName, int aFilterIndex) {
  if (FHTMLDocPanel == nullptr || aFileName.isEmpty()) return;
  // The filter index chosen in the save box decides the format: 1 writes the page, 2 a shortcut to
  // its address. Other values write nothing.
  switch (aFilterIndex) {
    case 1:
      if (TDocument* Shown = FHTMLDocPanel->Document()) Shown->SaveToFile(WebPageFileName(aFileName));
      break;
    case 2:
      if (!SaveURLFile(ShortcutFileName(aFileName), FHTMLDocPanel->Document_URI()))
        qCWarning(lcWebTab).noquote() << "the shortcut was not saved to" << aFileName;
      break;
    default: break;
  }
}

void THTTPPanel::SavePageAsImage() {
  if (FHTMLDocPanel == nullptr) return;
  TCustomForm* Form = GetParentForm(this);
  QString Path;
  // The question callback lets the path chooser ask the user through this panel's own message box.
  // A false result leaves without a picture and without a warning.
  if (!ChoosePagePicturePath(Form != nullptr ? Form->Handle() : win::HWND{}, FHTMLDocPanel->Document_Title(),
                             win::SystemFolders()->DownloadsFolder(),
                             [this](const QString& aCaption, const QString& aText) {
                               return ShowQuestionMsg(aCaption, aText);
                             },
                             Path))
    return;
  if (!SaveSnapshotToPNG(Path)) qCWarning(lcWebTab).noquote() << "the page's picture was not saved to" << Path;
}

bool THTTPPanel::SaveSnapshotToPNG(const QString& aFileName) {
  if (FHTMLDocPanel == nullptr) return false;
  std::unique_ptr<TBitmap> Bitmap;
  // Three cases give no picture: the snapshot failed, it left no bitmap, or the bitmap is empty.
  if (!FHTMLDocPanel->TakeSnapshot(Bitmap) || !Bitmap || Bitmap->Empty()) return false;
  // RGB32 ignores the fourth byte of a pixel, so the picture comes out opaque whatever the bitmap
  // holds there.
  QImage Picture(Bitmap->Width(), Bitmap->Height(), QImage::Format_RGB32);
  for (int Y = 0; Y < Bitmap->Height(); ++Y) {
    const std::uint32_t* Row = Bitmap->ScanLine(Y);
    if (Row == nullptr) return false;
    // Copying goes row by row because both sides find their rows through ScanLine, whatever order
    // they lie in memory. A row 800 pixels wide takes 800 * 4 = 3200 bytes.
    std::memcpy(Picture.scanLine(Y), Row, static_cast<std::size_t>(Bitmap->Width()) * sizeof(std::uint32_t));
  }
  // Written whole or not at all: a replaced picture is never left half-written.
  QSaveFile File(aFileName);
  // The order matters: commit runs only after the PNG was encoded without error. If an earlier
  // step fails, QSaveFile drops its temporary file and an existing picture stays as it was.
  return File.open(QIODevice::WriteOnly) && Picture.save(&File, "PNG") && File.commit();
}

// --- Private data ----------------------------------------------------------------------------------

void THTTPPanel::ButtonBarClearPrivData(TObject*, int) {
  // This has to come before the requests, because PrivDataDeleted records results against the
  // state set up here, and the last line of this method may call it at once.
  InitPrivDataDeletion(true, true, true, true, true, false, false);
  if (!FCalls) return;
  const win::HWND Reply = Handle();
  // The requests carry this panel's window, and the answers come back to WndProc as messages.
  FCalls->Bookmark_Cache_Delete(Reply);
  FCalls->Cookies_Delete(Reply);
  (void)FCalls->History_DeleteOldHistoryItems(Reply, true);
  FCalls->Cache_Delete(Reply);
  // Without its database thread no answer comes: that kind failed.
  if (!FCalls->Web_DeleteLoginAutoFill(Reply)) PrivDataDeleted(3, false);
}

void THTTPPanel::PrivDataDeleted(int aKind, bool aSuccess) {
  bool AnyFailed = false;
  // Each answer records the result of one kind. While SetPrivDataDeleted returns false no box
  // appears, so the user gets one box for the run and not one for each kind. AnyFailed then picks
  // the error text.
  if (!SetPrivDataDeleted(aKind, PrivDataResultState(aSuccess), AnyFailed)) return;
  if (AnyFailed)
    ShowErrorMsg(Tr(kSlotPrivateData), Tr(kSlotPrivDataError));
  else
    ShowInfoMsg(Tr(kSlotPrivateData), Tr(kSlotPrivDataCleared));
}

// --- Blocked addresses -----------------------------------------------------------------------------

void THTTPPanel::DocPanelBeforeLoadURI(const QString& aURI, bool& aCancel) {
  const int Kind = IsAllowedURI(aURI, SuspiciousHashes());
  // Kinds 1 and 2 stop the load; any other value lets it go on and clears the address kept from an
  // earlier block.
  aCancel = Kind == 1 || Kind == 2;
  if (!aCancel) {
    SetBlockedURI(QString());
    return;
  }
  // The posted message carries only the kind, so the address is kept here first; URIBlocked reads
  // it back with BlockedURI.
  SetBlockedURI(aURI);
  // The load ends before the warning covers the tab.
  (void)win::PostMessage(Handle(), WEB_URI_BLOCKED_MSG, static_cast<win::WPARAM>(Kind), 0);
}

void THTTPPanel::URIBlocked(int aKind) {
  if (FHTMLDocPanel != nullptr) FHTMLDocPanel->StopLoading();
  TWebPanel::RefreshTabs();
  // The screen cursor is shared by all tabs, so a blocked load in a background tab leaves it
  // alone.
  if (SelectedPageID() == PageID()) SetScreenCursor();
  ShowWarning(BlockedURI(), aKind);
}

// --- Print jobs ---------------------------------------------------------------------------------------

void THTTPPanel::PrintEnded(const QString& aURI, const QString& aStatus, bool aError) {
  ShowPrintStatusBox(ParentFormHandle(), aError, aURI, aStatus);
}

// --- The panel's window ------------------------------------------------------------------------------

void THTTPPanel::WndProc(TMessage& aMessage) {
  // An exception must not escape into the window system that called this procedure. A failed
  // message is logged and counts as handled, so the base class does not see it. The base call
  // stands outside the try block, so its exceptions are not caught here.
  try {
    if (aMessage.Msg == WEB_URI_BLOCKED_MSG) {
      URIBlocked(static_cast<int>(aMessage.WParam));
      return;
    }
    if (const int Kind = PrivDataKind(aMessage.Msg); Kind >= 0) {
      // A WParam other than 0 means that the deletion succeeded.
      PrivDataDeleted(Kind, aMessage.WParam != 0);
      return;
    }
  } catch (const std::exception& E) {
    qCWarning(lcWebTab, "a message of the web tab failed: %s", E.what());
    return;
  }
  TWebPanel::WndProc(aMessage);
}
