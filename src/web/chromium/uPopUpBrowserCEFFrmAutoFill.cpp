// The Chromium popup window's saved logins, as in a tab: the render process's
// report and the submissions on the runtime's threads, the web database's
// answers, the list's keys and the question on the main thread. The record is
// the shared TCEFAutoFill; the window brings its pending tasks, its list and
// its browser.
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uWebLoginCalls.h"
#include "ui/controls/uListBoxEx.h"
#include "web/chromium/uPopUpBrowserCEFFrm.h"

void TPopUpBrowserCEFFrm::LoginFormMessage(const TRefPtr<ICefFrame>& aFrame, const QVariantList& aArguments) {
  if (FAutoFill.ReportForm(ManagerSettings(DownloadManager()), aFrame, aArguments))
    RaisePendingTask(PT_LOGIN_FORM, nullptr);
}

bool TPopUpBrowserCEFFrm::HoldOrStoreLogin(const TRefPtr<ICefRequest>& aRequest,
                                           const TRefPtr<ICefCallback>& aCallback) {
  return FAutoFill.HoldOrStore(aRequest, aCallback, WebLoginCalls(DownloadManager()), Handle(),
                               [this] { RaisePendingTask(PT_ASK_SAVE_LOGIN, nullptr); });
}

void TPopUpBrowserCEFFrm::CheckAutoFill() {
  FAutoFill.Check(ManagerSettings(DownloadManager()), WebLoginCalls(DownloadManager()), Handle());
}

void TPopUpBrowserCEFFrm::AutoFillCheckedMsg(bool aStored, int aReqID) {
  if (FWebBrowserContainer == nullptr) return;
  const std::optional<TRect> Field =
      FAutoFill.Offer(ManagerSettings(DownloadManager()), WebLoginCalls(DownloadManager()), aStored, aReqID,
                      AutoFillLbx(), FWebBrowserContainer->Left(), FWebBrowserContainer->Top());
  if (Field && !AutoFillVisible()) ShowAutoFill(*Field);
}

void TPopUpBrowserCEFFrm::AutoFillArrowKeyMsg(int aKey) {
  TListBoxEx* List = AutoFillLbx();
  if (List != nullptr && AutoFillVisible())
    FAutoFill.FillEntry(FWebBrowser, TCEFAutoFill::StepSelection(*List, aKey));
}

void TPopUpBrowserCEFFrm::AutoFillListClick() {
  if (TListBoxEx* List = AutoFillLbx(); List != nullptr && List->ItemIndex() >= 0)
    FAutoFill.FillEntry(FWebBrowser, List->ItemIndex());
  TPopUpBrowserFrm::AutoFillListClick();
}

void TPopUpBrowserCEFFrm::AskSaveLogin() {
  FAutoFill.AskSaveLogin(WebLoginCalls(DownloadManager()), Handle(),
                         [this](const QString& aTitle, const QString& aText) { return ShowQuestionMsg(aTitle, aText); });
}
