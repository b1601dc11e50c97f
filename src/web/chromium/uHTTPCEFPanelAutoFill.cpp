// The Chromium tab's steps of its saved logins: the render process's report and
// the submissions on the runtime's threads, the web database's answers, the
// list's keys and the question on the main thread. The record is the shared
// TCEFAutoFill; the tab brings its pending tasks, its list and its browser.
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uWebLoginCalls.h"
#include "ui/controls/uListBoxEx.h"
#include "web/chromium/uHTTPCEFPanel.h"

void THTTPCEFPanel::LoginFormMessage(const TRefPtr<ICefFrame>& aFrame, const QVariantList& aArguments) {
  if (FAutoFill.ReportForm(ManagerSettings(DownloadManager()), aFrame, aArguments)) RaisePendingTask(PT_LOGIN_FORM);
}

void THTTPCEFPanel::PendingTaskHideAutoFill() { RaisePendingTask(PT_HIDE_AUTOFILL); }

void THTTPCEFPanel::CheckAutoFill() {
  FAutoFill.Check(ManagerSettings(DownloadManager()), WebLoginCalls(DownloadManager()), Handle());
}

void THTTPCEFPanel::AutoFillCheckedMsg(bool aStored, int aReqID) {
  if (FWebBrowserContainer == nullptr) return;
  const std::optional<TRect> Field =
      FAutoFill.Offer(ManagerSettings(DownloadManager()), WebLoginCalls(DownloadManager()), aStored, aReqID,
                      AutoFillLbx(), FWebBrowserContainer->Left(), FWebBrowserContainer->Top());
  if (Field && !AutoFillVisible()) ShowAutoFill(*Field);
}

void THTTPCEFPanel::AutoFillArrowKeyMsg(int aKey) {
  TListBoxEx* List = AutoFillLbx();
  if (List != nullptr && AutoFillVisible()) FillAutoFillEntry(TCEFAutoFill::StepSelection(*List, aKey));
}

void THTTPCEFPanel::AutoFillLbxClick(TObject* Sender) {
  if (TListBoxEx* List = AutoFillLbx(); List != nullptr && List->ItemIndex() >= 0) FillAutoFillEntry(List->ItemIndex());
  TWebPanel::AutoFillLbxClick(Sender);
}

void THTTPCEFPanel::FillAutoFillEntry(int aIndex) { FAutoFill.FillEntry(FWebBrowser, aIndex); }

bool THTTPCEFPanel::HoldOrStoreLogin(const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefCallback>& aCallback) {
  return FAutoFill.HoldOrStore(aRequest, aCallback, WebLoginCalls(DownloadManager()), Handle(),
                               [this] { RaisePendingTask(PT_ASK_SAVE_LOGIN); });
}

void THTTPCEFPanel::AskSaveLogin() {
  FAutoFill.AskSaveLogin(WebLoginCalls(DownloadManager()), Handle(),
                         [this](const QString& aTitle, const QString& aText) { return ShowQuestionMsg(aTitle, aText); });
}
