// The Chromium tab's saved logins offered under the page's user-name field.
// The web database answers on the main thread; a login reaches the page only
// when the user picks it in the list (the arrow keys or a click), so neither a
// page that focuses its field by script nor a hidden form gets a password.
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uWebLoginCalls.h"
#include "ui/controls/uListBoxEx.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/chromium/uHTTPCEFPanelAutoFill.h"

void THTTPCEFPanel::CheckAutoFill() {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  IWebLoginCalls* Logins = WebLoginCalls(DownloadManager());
  if (Settings == nullptr || Logins == nullptr || Settings->CEFWBAutoFill() == kAutoFillNever) return;
  const TCEFFormInfo Form = FormInfo();
  if (Form.Host.isEmpty()) return;
  // A newer form replaces the request id: the answers of older checks are ignored.
  SetAutoFillReqID(Logins->Web_CheckAutofill(Form.Host, Form.Username.name, Form.Password.name, Form.Realm,
                                             Form.Port, Handle()));
}

void THTTPCEFPanel::AutoFillCheckedMsg(bool aStored, int aReqID) {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  IWebLoginCalls* Logins = WebLoginCalls(DownloadManager());
  TListBoxEx* List = AutoFillLbx();
  if (Settings == nullptr || Logins == nullptr || List == nullptr || FWebBrowserContainer == nullptr || !aStored ||
      aReqID <= 0 || aReqID != AutoFillReqID())
    return;
  THostAutoFillResultItem Answer{0, 0, {}, 0, {}, kAutoFillAsk, {}};
  if (!Logins->Web_CopyCheckAutofillResults(aReqID, Answer)) return;
  SetStoreAutoFillInfo(Settings->CEFWBAutoFill() != kAutoFillNever && Answer.Autofill != kAutoFillNever);
  SetHostAutoFill(Answer);
  if (Answer.ResArray.isEmpty() || !FormInfoFocused()) return;
  List->Clear();
  for (const TAutoFillResults& Login : Answer.ResArray) List->AddItem(Login.Value1);
  List->SetItemIndex(-1);
  qCDebug(lcWebChromium) << "saved logins offered:" << List->Count();
  if (AutoFillVisible()) return;
  TRect Field = FormInfoRect();
  Field.Left += FWebBrowserContainer->Left();
  Field.Right += FWebBrowserContainer->Left();
  Field.Top += FWebBrowserContainer->Top();
  Field.Bottom += FWebBrowserContainer->Top();
  ShowAutoFill(Field);
}

void THTTPCEFPanel::AutoFillArrowKeyMsg(int aKey) {
  TListBoxEx* List = AutoFillLbx();
  if (List == nullptr || !AutoFillVisible()) return;
  const int Index = List->ItemIndex();
  if (aKey == kAutoFillKeyUp && Index > 0)
    List->SetItemIndex(Index - 1);
  else if (aKey == kAutoFillKeyDown && Index < List->Count() - 1)
    List->SetItemIndex(Index + 1);
  FillAutoFillEntry(List->ItemIndex());
}

void THTTPCEFPanel::AutoFillLbxClick(TObject* Sender) {
  if (TListBoxEx* List = AutoFillLbx(); List != nullptr && List->ItemIndex() >= 0) FillAutoFillEntry(List->ItemIndex());
  TWebPanel::AutoFillLbxClick(Sender);
}

void THTTPCEFPanel::FillAutoFillEntry(int aIndex) {
  TLoginFill Fill;
  QString DocURL;
  {
    TPanelMutexLock Lock(FPendingTaskMutex);
    if (!Lock || aIndex < 0 || aIndex >= FHostAutoFill.ResArray.size()) return;
    const TAutoFillResults& Login = FHostAutoFill.ResArray[aIndex];
    Fill = {Login.Name1, Login.Value1, Login.Name2, Login.Value2, Login.FieldType};
    DocURL = FFormInfo.DocURL;
  }
  FillLoginForm(Fill.UserField, Fill.UserName, Fill.PasswordField, Fill.Password, DocURL, Fill.FieldKind);
}

void THTTPCEFPanel::FillLoginForm(const QString& aUserField, const QString& aUserName, const QString& aPasswordField,
                                  const QString& aPassword, const QString& aDocURL, int aFieldKind) {
  if (FWebBrowser == nullptr || !FWebBrowser->Initialized() || aDocURL.isEmpty()) return;
  const QString Script = LoginFillScript({aUserField, aUserName, aPasswordField, aPassword, aFieldKind});
  const TRefPtr<ICefBrowser> Browser = FWebBrowser->Browser();
  if (Script.isEmpty() || !Browser) return;
  // Only a frame showing the form's own address gets the login.
  TRefPtr<ICefFrame> Target = Browser->GetMainFrame();
  if (!Target || !Target->IsValid() || Target->GetUrl() != aDocURL) {
    Target = nullptr;
    std::size_t Count = Browser->GetFrameCount();
    TCefFrameIdentifierArray Frames;
    if (Count > 0 && FWebBrowser->GetFrameIdentifiers(Count, Frames)) {
      for (std::size_t I = 0; I < Count && I < Frames.size() && !Target; ++I) {
        TRefPtr<ICefFrame> Frame = Browser->GetFrameByident(Frames[I]);
        if (Frame && Frame->IsValid() && Frame->GetUrl() == aDocURL) Target = std::move(Frame);
      }
    }
  }
  if (Target) FWebBrowser->ExecuteJavaScript(Script, QStringLiteral("about:blank"), TCefFrameChoice(Target), 0);
}
