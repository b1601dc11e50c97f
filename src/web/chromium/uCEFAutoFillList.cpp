// A Chromium page's saved logins offered under its user-name field. The web
// database answers on the main thread; a login reaches the page only when the
// user picks it in the list (the arrow keys or a click), so neither a page that
// focuses its field by script nor a hidden form gets a password.
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uWebLoginCalls.h"
#include "ui/controls/uListBoxEx.h"
#include "web/chromium/uCEFAutoFill.h"
#include "web/chromium/uCEFConfigLog.h"

namespace {

// Only a frame showing the form's own address gets the login: the main frame,
// else the first such frame; none without one.
TRefPtr<ICefFrame> FormFrame(TChromium& aBrowser, const TRefPtr<ICefBrowser>& aPage, const QString& aDocURL) {
  TRefPtr<ICefFrame> Main = aPage->GetMainFrame();
  if (Main && Main->IsValid() && Main->GetUrl() == aDocURL) return Main;
  std::size_t Count = aPage->GetFrameCount();
  TCefFrameIdentifierArray Frames;
  if (Count == 0 || !aBrowser.GetFrameIdentifiers(Count, Frames)) return nullptr;
  for (std::size_t I = 0; I < Count && I < Frames.size(); ++I) {
    TRefPtr<ICefFrame> Frame = aPage->GetFrameByident(Frames[I]);
    if (Frame && Frame->IsValid() && Frame->GetUrl() == aDocURL) return Frame;
  }
  return nullptr;
}

}  // namespace

void TCEFAutoFill::Check(TDMSettings* aSettings, IWebLoginCalls* aLogins, win::HWND aReplyTo) {
  if (aSettings == nullptr || aLogins == nullptr || aSettings->CEFWBAutoFill() == kAutoFillNever) return;
  const TCEFFormInfo Current = Form();
  if (Current.Host.isEmpty()) return;
  // A newer form replaces the request id: the answers of older checks are ignored.
  SetRequestID(aLogins->Web_CheckAutofill(Current.Host, Current.Username.name, Current.Password.name, Current.Realm,
                                          Current.Port, aReplyTo));
}

std::optional<TRect> TCEFAutoFill::Offer(TDMSettings* aSettings, IWebLoginCalls* aLogins, bool aStored, int aReqID,
                                         TListBoxEx* aList, int aPageLeft, int aPageTop) {
  if (aSettings == nullptr || aLogins == nullptr || aList == nullptr || !aStored || aReqID <= 0 ||
      aReqID != RequestID())
    return std::nullopt;
  THostAutoFillResultItem Answer{0, 0, {}, 0, {}, kAutoFillAsk, {}};
  if (!aLogins->Web_CopyCheckAutofillResults(aReqID, Answer)) return std::nullopt;
  SetCapturing(aSettings->CEFWBAutoFill() != kAutoFillNever && Answer.Autofill != kAutoFillNever);
  SetHost(Answer);
  const TCEFFormInfo Current = Form();
  if (Answer.ResArray.isEmpty() || !Current.Focused) return std::nullopt;
  aList->Clear();
  for (const TAutoFillResults& Login : Answer.ResArray) aList->AddItem(Login.Value1);
  aList->SetItemIndex(-1);
  qCDebug(lcWebChromium) << "saved logins offered:" << aList->Count();
  return TRect{Current.Rect.Left + aPageLeft, Current.Rect.Top + aPageTop, Current.Rect.Right + aPageLeft,
               Current.Rect.Bottom + aPageTop};
}

int TCEFAutoFill::StepSelection(TListBoxEx& aList, int aKey) {
  const int Index = aList.ItemIndex();
  if (aKey == kAutoFillKeyUp && Index > 0)
    aList.SetItemIndex(Index - 1);
  else if (aKey == kAutoFillKeyDown && Index < aList.Count() - 1)
    aList.SetItemIndex(Index + 1);
  return aList.ItemIndex();
}

void TCEFAutoFill::FillEntry(TChromium* aBrowser, int aIndex) {
  TLoginFill Fill;
  QString DocURL;
  {
    const std::lock_guard Lock(FLock);
    if (aIndex < 0 || aIndex >= FHost.ResArray.size()) return;
    const TAutoFillResults& Login = FHost.ResArray[aIndex];
    Fill = {Login.Name1, Login.Value1, Login.Name2, Login.Value2, Login.FieldType};
    DocURL = FForm.DocURL;
  }
  if (aBrowser == nullptr || !aBrowser->Initialized() || DocURL.isEmpty()) return;
  const QString Script = LoginFillScript(Fill);
  const TRefPtr<ICefBrowser> Page = aBrowser->Browser();
  if (Script.isEmpty() || !Page) return;
  if (TRefPtr<ICefFrame> Target = FormFrame(*aBrowser, Page, DocURL))
    aBrowser->ExecuteJavaScript(Script, QStringLiteral("about:blank"), TCefFrameChoice(Target), 0);
}
