// The maintenance buttons of this dialog alone: each hands a check or a deletion
// to a database thread with the dialog's window, disables the dialog under the
// busy cursor, and the frame shows the thread's answer when it comes. A thread
// that never answers leaves the dialog disabled; Cancel and the close box stay
// usable.
#include "service/manager/uHTTPConfigDlgCalls.h"
#include "web/common/uHTTPConfigDlg.h"
#include "web/common/uSettingsDatabaseActions.h"

void THTTPConfigDlg::CheckBtnClick(TObject*) {
  if (!FCalls) return;
  DatabaseActions().Start(true);
  FCalls->Cache_FullCheck(Handle());
}

void THTTPConfigDlg::CookiesCheckBtnClick(TObject*) {
  if (!FCalls) return;
  DatabaseActions().Start(true);
  FCalls->Cookies_FullCheck(Handle());
}

void THTTPConfigDlg::DeleteBtnClick(TObject*) {
  if (!FCalls) return;
  DatabaseActions().Start(true);
  FCalls->Cache_Delete(Handle());
}

void THTTPConfigDlg::DeleteCookiesBtnClick(TObject*) {
  if (!FCalls) return;
  DatabaseActions().Start(true);
  FCalls->Cookies_Delete(Handle());
}
