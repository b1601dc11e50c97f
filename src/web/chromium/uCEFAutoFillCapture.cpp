// Storing the login a Chromium page submits, by the host's rule: never, always,
// or after asking (the submission held meanwhile where the runtime can hold it;
// where it cannot, the question follows the submission). The capture and the
// decision run on the runtime's threads, the question on the main thread.
#include <QUrl>
#include <utility>

#include "chromium/wrappers/uCEFCallbackInterfaces.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "i18n/uTranslations.h"
#include "service/manager/uWebLoginCalls.h"
#include "web/chromium/uCEFAutoFill.h"

namespace {

constexpr int kSlotRememberLogin = 1683;
constexpr int kSlotRememberLoginQuestion = 1685;

}  // namespace

bool TCEFAutoFill::HoldOrStore(const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefCallback>& aCallback,
                               IWebLoginCalls* aLogins, win::HWND aReplyTo, const std::function<void()>& aAsk) {
  if (!aRequest || !Capture(aRequest) || !Match(aRequest)) return false;
  if (!HostAsks()) {
    StoreLogin(aLogins, Form(), aReplyTo);
    return false;
  }
  TRefPtr<ICefCallback> Earlier;
  {
    // The question may come after the page moved on: it asks about this copy.
    const std::lock_guard Lock(FLock);
    FHeld = FForm;
    Earlier = std::exchange(FHeldCallback, aCallback);
  }
  if (aAsk) aAsk();
  // A submission still waiting for an earlier question goes on: none stays held for good.
  if (Earlier) Earlier->Cont();
  return static_cast<bool>(aCallback);
}

QByteArray TCEFAutoFill::SubmittedFormData(const TRefPtr<ICefRequest>& aRequest) {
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

bool TCEFAutoFill::Capture(const TRefPtr<ICefRequest>& aRequest) {
  const std::lock_guard Lock(FLock);
  if (!FCapture) return false;
  if (!ParseLoginFormData(SubmittedFormData(aRequest), FForm)) return false;
  FCapture = false;
  return true;
}

bool TCEFAutoFill::Match(const TRefPtr<ICefRequest>& aRequest) {
  const std::lock_guard Lock(FLock);
  if (FForm.Username.value.isEmpty() || FForm.Password.value.isEmpty()) return false;
  FForm.AFID = -1;
  FForm.HostID = FHost.ID;
  FForm.Autofill = FHost.Autofill;
  const TAutoFillResults* Found = nullptr;
  for (qsizetype I = FHost.ResArray.size() - 1; I >= 0 && Found == nullptr; --I) {
    const TAutoFillResults& Login = FHost.ResArray[I];
    if ((Login.FieldType == 1 || Login.FieldType == 2) && Login.Name1 == FForm.Username.name &&
        Login.Value1 == FForm.Username.value && Login.Name2 == FForm.Password.name)
      Found = &Login;
  }
  if (Found != nullptr) {
    FForm.AFID = Found->ID;
    FForm.FieldType = Found->FieldType;
  }
  const bool Changed = Found == nullptr || Found->Value2 != FForm.Password.value;
  if (Changed && FForm.Port == 0) FForm.Port = LoginPort(QUrl(aRequest->GetUrl()));
  return Changed;
}

void TCEFAutoFill::StoreLogin(IWebLoginCalls* aLogins, const TCEFFormInfo& aForm, win::HWND aReplyTo) {
  if (aLogins == nullptr) return;
  // The database thread writes; its answer is not awaited.
  if (aForm.AFID > 0)
    (void)aLogins->Web_UpdateAutofill(aForm.AFID, aForm.HostID, aForm.FieldType, aForm.Username.name,
                                      aForm.Username.value, aForm.Password.name, aForm.Password.value, aReplyTo);
  else
    (void)aLogins->Web_InsertAutofill(aForm.HostID, aForm.Host, aForm.Port, aForm.Realm, aForm.Autofill,
                                      aForm.FieldType, aForm.Username.name, aForm.Username.value,
                                      aForm.Password.name, aForm.Password.value, aReplyTo);
}

void TCEFAutoFill::AskSaveLogin(IWebLoginCalls* aLogins, win::HWND aReplyTo,
                                const std::function<bool(const QString&, const QString&)>& aAsk) {
  TCEFFormInfo Held;
  {
    const std::lock_guard Lock(FLock);
    Held = std::exchange(FHeld, TCEFFormInfo{});
  }
  // The question names the site, so the user knows whose login is kept.
  const QString Text = Tr(kSlotRememberLoginQuestion) + QStringLiteral("\n\n") + Held.Host;
  if (!Held.Host.isEmpty() && aAsk && aAsk(Tr(kSlotRememberLogin), Text)) StoreLogin(aLogins, Held, aReplyTo);
  Release();
}

void TCEFAutoFill::Release() {
  TRefPtr<ICefCallback> Held;
  {
    const std::lock_guard Lock(FLock);
    Held = std::exchange(FHeldCallback, nullptr);
  }
  if (Held) Held->Cont();
}
