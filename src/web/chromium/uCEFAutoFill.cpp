// The login form a Chromium page reported and the saved logins of its host.
// The render process reports on the runtime's threads, the web database answers
// on the main thread: everything here is under FLock.
#include "web/chromium/uCEFAutoFill.h"

#include <QUrl>

#include "chromium/wrappers/uCEFFrame.h"
#include "service/manager/uManagerSettings.h"
#include "web/chromium/render/uLoginFormCheck.h"
#include "web/chromium/uCEFConfigLog.h"

namespace {

THostAutoFillResultItem EmptyHost() { return THostAutoFillResultItem{0, 0, {}, 0, {}, kAutoFillAsk, {}}; }

}  // namespace

void TCEFAuthRecord::Store(const QString& aURL, const QString& aHost, const QString& aRealm, const QString& aUsername,
                           const QString& aPassword, bool aPending) {
  URL = aURL;
  Host = aHost;
  Realm = aRealm;
  Username = aUsername;
  Password = aPassword;
  Pending = aPending;
}

bool TCEFAuthRecord::Same(const QString& aURL, const QString& aHost, const QString& aRealm, const QString& aUsername,
                          const QString& aPassword) const {
  return URL == aURL && Host == aHost && Realm == aRealm && Username == aUsername && Password == aPassword;
}

bool TCEFAutoFill::ReportForm(TDMSettings* aSettings, const TRefPtr<ICefFrame>& aFrame,
                              const QVariantList& aArguments) {
  if (aSettings == nullptr || !aFrame || !aFrame->IsValid() || aArguments.size() < lfaCount) return false;
  if (!aSettings->CEFWBIgnoreAutocompleteOFF() && aArguments[lfaAutocompleteOff].toBool()) return false;
  // The base address the page gives (its own <base href>) could name any site:
  // the frame's committed address as the browser knows it decides the host.
  const QString DocURL = aFrame->GetUrl();
  if (QUrl(DocURL).host().isEmpty()) return false;
  qCDebug(lcWebChromium) << "a login form was reported in" << QUrl(DocURL).host();
  const int Left = aArguments[lfaLeft].toInt();
  const int Top = aArguments[lfaTop].toInt();
  StoreForm(aSettings->CEFWBAutoFill() != kAutoFillNever, aArguments[lfaUserName].toString(),
            aArguments[lfaPassword].toString(), aArguments[lfaTarget].toString(), DocURL,
            aArguments[lfaFieldKind].toInt(),
            TRect{Left, Top, Left + aArguments[lfaWidth].toInt() - 1, Top + aArguments[lfaHeight].toInt() - 1},
            aArguments[lfaFocusedIsUserName].toBool());
  return true;
}

void TCEFAutoFill::StoreForm(bool aCapture, const QString& aUserField, const QString& aPasswordField,
                             const QString& aFormURL, const QString& aDocURL, int aFieldKind, const TRect& aRect,
                             bool aFocused) {
  const QUrl Doc(aDocURL);
  const std::lock_guard Lock(FLock);
  FCapture = aCapture;
  FForm.AFID = 0;
  FForm.HostID = 0;
  FForm.RequestID = 0;
  FForm.FieldType = aFieldKind;
  FForm.Username = {aUserField, {}};
  FForm.Password = {aPasswordField, {}};
  FForm.Rect = aRect;
  FForm.FormURL = aFormURL;
  FForm.DocURL = aDocURL;
  FForm.Host = Doc.host();
  FForm.Port = LoginPort(Doc);
  FForm.Realm.clear();
  FForm.Focused = aFocused;
}

void TCEFAutoFill::Forget(bool aLoadEnded) {
  const std::lock_guard Lock(FLock);
  if (!aLoadEnded && FCapture) {
    FForgetAtLoadEnd = true;
    return;
  }
  if (aLoadEnded && !FForgetAtLoadEnd) return;
  FForgetAtLoadEnd = false;
  ResetForm();
  ResetHost();
  FCapture = false;
}

void TCEFAutoFill::ResetForm() {
  const std::lock_guard Lock(FLock);
  // The rule and the focus flag stay as they were until the next form.
  const int Autofill = FForm.Autofill;
  const bool Focused = FForm.Focused;
  FForm = TCEFFormInfo{};
  FForm.Autofill = Autofill;
  FForm.Focused = Focused;
}

void TCEFAutoFill::ResetHost() { SetHost(EmptyHost()); }

void TCEFAutoFill::SetHost(const THostAutoFillResultItem& aItem) {
  const std::lock_guard Lock(FLock);
  FHost = aItem;
}

bool TCEFAutoFill::HostAsks() const {
  const std::lock_guard Lock(FLock);
  return FHost.Autofill == kAutoFillAsk;
}

int TCEFAutoFill::RequestID() const {
  const std::lock_guard Lock(FLock);
  return FForm.RequestID;
}

void TCEFAutoFill::SetRequestID(int aValue) {
  const std::lock_guard Lock(FLock);
  FForm.RequestID = aValue;
}

bool TCEFAutoFill::Capturing() const {
  const std::lock_guard Lock(FLock);
  return FCapture;
}

void TCEFAutoFill::SetCapturing(bool aValue) {
  const std::lock_guard Lock(FLock);
  FCapture = aValue;
}

TCEFFormInfo TCEFAutoFill::Form() const {
  const std::lock_guard Lock(FLock);
  return FForm;
}

THostAutoFillResultItem TCEFAutoFill::Host() const {
  const std::lock_guard Lock(FLock);
  return FHost;
}
