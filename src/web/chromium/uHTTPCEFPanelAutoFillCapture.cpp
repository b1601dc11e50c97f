// The Chromium tab storing the login its page submits, by the host's rule:
// never, always, or after asking (the submission held meanwhile where the
// runtime can hold it; where it cannot, the question follows the submission).
// The capture and the decision run on the runtime's threads, the question on
// the main thread.
#include <QUrl>
#include <utility>

#include "chromium/wrappers/uCEFCallbackInterfaces.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "i18n/uTranslations.h"
#include "service/manager/uWebLoginCalls.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/chromium/uHTTPCEFPanelAutoFill.h"

namespace {

constexpr int kSlotRememberLogin = 1683;
constexpr int kSlotRememberLoginQuestion = 1685;

}  // namespace

bool THTTPCEFPanel::HoldOrStoreLogin(const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefCallback>& aCallback) {
  if (!aRequest || !CaptureLoginData(aRequest) || !MatchLoginData(aRequest)) return false;
  if (!HostAutoFillAsk()) {
    StoreLoginData();
    return false;
  }
  HoldLoginSubmission(aCallback);
  return static_cast<bool>(aCallback);
}

QByteArray THTTPCEFPanel::SubmittedFormData(const TRefPtr<ICefRequest>& aRequest) {
  const QString Method = aRequest->GetMethod();
  if (Method.compare(QLatin1String("GET"), Qt::CaseInsensitive) == 0)
    return QUrl(aRequest->GetUrl()).query(QUrl::FullyEncoded).toLatin1();
  if (Method.compare(QLatin1String("POST"), Qt::CaseInsensitive) != 0) return {};
  const TRefPtr<ICefPostData> Body = aRequest->GetPostData();
  if (!Body) return {};
  const std::size_t Count = Body->GetElementCount();
  TCefPostDataElementArray Elements;
  if (Count > 0) Body->GetElements(Count, Elements);
  // The first element of bytes that holds any is the form.
  for (const TRefPtr<ICefPostDataElement>& Element : Elements) {
    if (!Element || Element->GetType() != PDE_TYPE_BYTES) continue;
    const std::size_t Size = Element->GetBytesCount();
    if (Size == 0) continue;
    QByteArray Bytes(static_cast<qsizetype>(Size), Qt::Uninitialized);
    Bytes.truncate(static_cast<qsizetype>(Element->GetBytes(Size, Bytes.data())));
    if (!Bytes.isEmpty()) return Bytes;
  }
  return {};
}

bool THTTPCEFPanel::CaptureLoginData(const TRefPtr<ICefRequest>& aRequest) {
  TPanelMutexLock Lock(FPendingTaskMutex);
  if (!Lock || !FStoreAutoFillInfo || !aRequest) return false;
  if (!ParseLoginFormData(SubmittedFormData(aRequest), FFormInfo)) return false;
  FStoreAutoFillInfo = false;
  return true;
}

bool THTTPCEFPanel::MatchLoginData(const TRefPtr<ICefRequest>& aRequest) {
  TPanelMutexLock Lock(FPendingTaskMutex);
  if (!Lock || FFormInfo.Username.value.isEmpty() || FFormInfo.Password.value.isEmpty()) return false;
  FFormInfo.AFID = -1;
  FFormInfo.HostID = FHostAutoFill.ID;
  FFormInfo.Autofill = FHostAutoFill.Autofill;
  const TAutoFillResults* Match = nullptr;
  for (qsizetype I = FHostAutoFill.ResArray.size() - 1; I >= 0 && Match == nullptr; --I) {
    const TAutoFillResults& Login = FHostAutoFill.ResArray[I];
    if ((Login.FieldType == 1 || Login.FieldType == 2) && Login.Name1 == FFormInfo.Username.name &&
        Login.Value1 == FFormInfo.Username.value && Login.Name2 == FFormInfo.Password.name)
      Match = &Login;
  }
  if (Match != nullptr) {
    FFormInfo.AFID = Match->ID;
    FFormInfo.FieldType = Match->FieldType;
  }
  const bool Changed = Match == nullptr || Match->Value2 != FFormInfo.Password.value;
  if (Changed && FFormInfo.Port == 0 && aRequest) FFormInfo.Port = LoginPort(QUrl(aRequest->GetUrl()));
  return Changed;
}

void THTTPCEFPanel::HoldLoginSubmission(const TRefPtr<ICefCallback>& aCallback) {
  TRefPtr<ICefCallback> Earlier;
  // The question may come after the page moved on: it asks about this copy.
  RaisePendingTask(PT_ASK_SAVE_LOGIN, [&] {
    FHeldLogin = FFormInfo;
    Earlier = std::exchange(FRequestCallback, aCallback);
  });
  // A submission still waiting for an earlier question goes on: none stays held for good.
  if (Earlier) Earlier->Cont();
}

void THTTPCEFPanel::StoreLoginData() { StoreLogin(FormInfo()); }

void THTTPCEFPanel::StoreLogin(const TCEFFormInfo& aForm) {
  IWebLoginCalls* Logins = WebLoginCalls(DownloadManager());
  if (Logins == nullptr) return;
  // The database thread writes; its answer is not awaited.
  if (aForm.AFID > 0)
    (void)Logins->Web_UpdateAutofill(aForm.AFID, aForm.HostID, aForm.FieldType, aForm.Username.name,
                                     aForm.Username.value, aForm.Password.name, aForm.Password.value, Handle());
  else
    (void)Logins->Web_InsertAutofill(aForm.HostID, aForm.Host, aForm.Port, aForm.Realm, aForm.Autofill, aForm.FieldType,
                                     aForm.Username.name, aForm.Username.value, aForm.Password.name,
                                     aForm.Password.value, Handle());
}

void THTTPCEFPanel::AskSaveLogin() {
  TCEFFormInfo Held;
  {
    TPanelMutexLock Lock(FPendingTaskMutex);
    if (Lock) Held = std::exchange(FHeldLogin, TCEFFormInfo{});
  }
  // The question names the site, so the user knows whose login is kept.
  const QString Text = Tr(kSlotRememberLoginQuestion) + QStringLiteral("\n\n") + Held.Host;
  if (!Held.Host.isEmpty() && ShowQuestionMsg(Tr(kSlotRememberLogin), Text)) StoreLogin(Held);
  ReleaseLoginSubmission();
}

void THTTPCEFPanel::ReleaseLoginSubmission() {
  TRefPtr<ICefCallback> Held;
  {
    TPanelMutexLock Lock(FPendingTaskMutex);
    if (!Lock) return;
    Held = std::move(FRequestCallback);
    FRequestCallback = nullptr;
  }
  if (Held) Held->Cont();
}
