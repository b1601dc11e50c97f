// The maintenance buttons: each hands a check or a deletion to a database
// thread with the dialog's window, disables the dialog under the busy cursor
// and shows the thread's answer when it comes. A thread that never answers
// leaves the dialog disabled; Cancel and the close box stay usable.
#include "i18n/uTranslations.h"
#include "service/manager/uHTTPConfigDlgCalls.h"
#include "storage/core/uCacheDBThread.h"
#include "storage/core/uMessageNumbers.h"
#include "ui/dialogs/uOptionsDlgWait.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "web/common/uHTTPConfigDlg.h"

namespace {

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

constexpr int kCheckDoneSlot = 24;
constexpr int kCheckFailedSlot = 25;
constexpr int kClearedSlot = 26;
constexpr int kClearFailedSlot = 27;
constexpr int kCookiesDeletedSlot = 30;
constexpr int kCookiesFailedSlot = 31;

}  // namespace

void THTTPConfigDlg::StartRequest(bool aWithButtons) {
  FWaiting = true;
  if (aWithButtons)
    SetOptionsDlgWaiting({GenericTabHeader1, GenericTabBody1, ButtonPnl}, true);
  else
    SetOptionsDlgWaiting({GenericTabHeader1, GenericTabBody1}, true);
}

void THTTPConfigDlg::RequestAnswered(bool aDone, int aDoneSlot, int aFailedSlot) {
  ShowOptionsDlgAnswer(Handle(), Caption(), aDone, T(aDoneSlot), T(aFailedSlot));
  SetOptionsDlgWaiting({GenericTabHeader1, GenericTabBody1, ButtonPnl}, false);
  FWaiting = false;
}

void THTTPConfigDlg::CheckBtnClick(TObject*) {
  if (!FCalls) return;
  StartRequest(true);
  FCalls->Cache_FullCheck(Handle());
}

void THTTPConfigDlg::CookiesCheckBtnClick(TObject*) {
  if (!FCalls) return;
  StartRequest(true);
  FCalls->Cookies_FullCheck(Handle());
}

void THTTPConfigDlg::BookmarksCheckBtnClick(TObject*) {
  if (!FCalls) return;
  StartRequest(true);
  FCalls->Bookmark_FullCheck(Handle());
}

void THTTPConfigDlg::PhishtankCheckBtnClick(TObject*) {
  if (!FCalls) return;
  StartRequest(true);
  FCalls->Phishtank_FullCheck(Handle());
}

void THTTPConfigDlg::DeleteBtnClick(TObject*) {
  if (!FCalls) return;
  StartRequest(true);
  FCalls->Cache_Delete(Handle());
}

void THTTPConfigDlg::ClearBrowsingHistoryBtnClick(TObject*) {
  if (!FCalls) return;
  StartRequest(false);
  static_cast<void>(FCalls->History_DeleteOldHistoryItems(Handle(), true));
}

void THTTPConfigDlg::DeleteCookiesBtnClick(TObject*) {
  if (!FCalls) return;
  StartRequest(true);
  FCalls->Cookies_Delete(Handle());
}

void THTTPConfigDlg::WndProc(TMessage& aMessage) {
  const bool Done = aMessage.WParam != 0;
  switch (aMessage.Msg) {
    case DB_CHECK_DONE_MSG:
      RequestAnswered(Done, kCheckDoneSlot, kCheckFailedSlot);
      return;
    case DB_CACHE_CLEARED_MSG:
    case DB_HISTORY_DELETED_MSG:
      RequestAnswered(Done, kClearedSlot, kClearFailedSlot);
      return;
    case COOKIESDB_ALL_DELETED_MSG:
      RequestAnswered(Done, kCookiesDeletedSlot, kCookiesFailedSlot);
      return;
    default:
      TChildFormEx::WndProc(aMessage);
  }
}
