// The maintenance buttons of this dialog alone: each hands a check or a deletion
// to a database thread with the dialog's window, disables the dialog under the
// busy cursor, and the frame shows the thread's answer when it comes. A thread
// that never answers leaves the dialog disabled; Cancel and the close box stay
// usable.
#include "service/manager/uHTTPConfigDlgCalls.h"
#include "web/common/uHTTPConfigDlg.h"
#include "web/common/uSettingsDatabaseActions.h"

void THTTPConfigDlg::RunOwnAction(void (IHTTPConfigDlgCalls::*aAction)(win::HWND)) {
  if (!FCalls) return;
  DatabaseActions().Start(true);
  (FCalls->*aAction)(Handle());
}

void THTTPConfigDlg::CheckBtnClick(TObject*) { RunOwnAction(&IHTTPConfigDlgCalls::Cache_FullCheck); }
void THTTPConfigDlg::CookiesCheckBtnClick(TObject*) { RunOwnAction(&IHTTPConfigDlgCalls::Cookies_FullCheck); }
void THTTPConfigDlg::DeleteBtnClick(TObject*) { RunOwnAction(&IHTTPConfigDlgCalls::Cache_Delete); }
void THTTPConfigDlg::DeleteCookiesBtnClick(TObject*) { RunOwnAction(&IHTTPConfigDlgCalls::Cookies_Delete); }
