// The Chromium tab's record of the login form its page reported, and of the
// saved logins of the form's host. The render process reports on the runtime's
// threads; everything here is guarded by FPendingTaskMutex.
#include <QUrl>
#include <utility>

#include "chromium/wrappers/uCEFFrame.h"
#include "service/manager/uManagerSettings.h"
#include "web/chromium/render/uLoginFormCheck.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/chromium/uHTTPCEFPanelAutoFill.h"

namespace {

THostAutoFillResultItem EmptyHostAutoFill() { return THostAutoFillResultItem{0, 0, {}, 0, {}, kAutoFillAsk, {}}; }

// aRead's value under the mutex; aFailed when the mutex could not be had.
template <class T, class TRead>
T Guarded(const std::unique_ptr<TMutexWrapper>& aMutex, T aFailed, const TRead& aRead) {
  TPanelMutexLock Lock(aMutex);
  return Lock ? T(aRead()) : aFailed;
}

}  // namespace

void THTTPCEFPanel::LoginFormMessage(const TRefPtr<ICefFrame>& aFrame, const QVariantList& aArguments) {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr || !aFrame || !aFrame->IsValid() || aArguments.size() < lfaCount) return;
  if (!Settings->CEFWBIgnoreAutocompleteOFF() && aArguments[lfaAutocompleteOff].toBool()) return;
  // The base address the page gives (its own <base href>) could name any site:
  // the frame's committed address as the browser knows it decides the host.
  const QString DocURL = aFrame->GetUrl();
  if (QUrl(DocURL).host().isEmpty()) return;
  qCDebug(lcWebChromium) << "a login form was reported in" << QUrl(DocURL).host();
  StoreLoginFormInfo(aArguments[lfaUserName].toString(), aArguments[lfaPassword].toString(),
                     aArguments[lfaTarget].toString(), DocURL, aArguments[lfaFieldKind].toInt(),
                     aArguments[lfaLeft].toInt(), aArguments[lfaTop].toInt(), aArguments[lfaWidth].toInt(),
                     aArguments[lfaHeight].toInt(), aArguments[lfaFocusedIsUserName].toBool());
}

void THTTPCEFPanel::StoreLoginFormInfo(const QString& aUserField, const QString& aPasswordField,
                                       const QString& aFormURL, const QString& aDocURL, int aFieldKind, int aLeft,
                                       int aTop, int aWidth, int aHeight, bool aFocused) {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  const QUrl Doc(aDocURL);
  RaisePendingTask(PT_LOGIN_FORM, [&] {
    FStoreAutoFillInfo = Settings != nullptr && Settings->CEFWBAutoFill() != kAutoFillNever;
    FFormInfo.AFID = 0;
    FFormInfo.HostID = 0;
    FFormInfo.RequestID = 0;
    FFormInfo.FieldType = aFieldKind;
    FFormInfo.Username = {aUserField, {}};
    FFormInfo.Password = {aPasswordField, {}};
    FFormInfo.Rect = TRect{aLeft, aTop, aLeft + aWidth - 1, aTop + aHeight - 1};
    FFormInfo.FormURL = aFormURL;
    FFormInfo.DocURL = aDocURL;
    FFormInfo.Host = Doc.host();
    FFormInfo.Port = LoginPort(Doc);
    FFormInfo.Realm.clear();
    FFormInfo.Focused = aFocused;
  });
}

void THTTPCEFPanel::PendingTaskHideAutoFill() { RaisePendingTask(PT_HIDE_AUTOFILL); }

void THTTPCEFPanel::ForgetLoginForm(bool aLoadEnded) {
  TPanelMutexLock Lock(FPendingTaskMutex);
  if (!Lock) return;
  if (!aLoadEnded && FStoreAutoFillInfo) {
    FForgetFormAtLoadEnd = true;
    return;
  }
  if (aLoadEnded && !FForgetFormAtLoadEnd) return;
  FForgetFormAtLoadEnd = false;
  // The mutex is re-entrant: the three steps hold it as one.
  ResetFormInfo();
  ResetHostAutoFill();
  FStoreAutoFillInfo = false;
}

void THTTPCEFPanel::ResetFormInfo() {
  TPanelMutexLock Lock(FPendingTaskMutex);
  if (!Lock) return;
  // The rule and the focus flag stay as they were until the next form.
  const int Autofill = FFormInfo.Autofill;
  const bool Focused = FFormInfo.Focused;
  FFormInfo = TCEFFormInfo{};
  FFormInfo.Autofill = Autofill;
  FFormInfo.Focused = Focused;
}

void THTTPCEFPanel::ResetHostAutoFill() { SetHostAutoFill(EmptyHostAutoFill()); }

void THTTPCEFPanel::SetHostAutoFill(const THostAutoFillResultItem& aItem) {
  TPanelMutexLock Lock(FPendingTaskMutex);
  if (Lock) FHostAutoFill = aItem;
}

bool THTTPCEFPanel::HostAutoFillAsk() {
  // A failed read answers "ask": nothing is stored without the user.
  return Guarded(FPendingTaskMutex, true, [&] { return FHostAutoFill.Autofill == kAutoFillAsk; });
}

TRect THTTPCEFPanel::FormInfoRect() { return Guarded(FPendingTaskMutex, TRect{}, [&] { return FFormInfo.Rect; }); }

QString THTTPCEFPanel::FormInfoDocURL() {
  return Guarded(FPendingTaskMutex, QString(), [&] { return FFormInfo.DocURL; });
}

bool THTTPCEFPanel::FormInfoFocused() { return Guarded(FPendingTaskMutex, false, [&] { return FFormInfo.Focused; }); }

int THTTPCEFPanel::AutoFillReqID() { return Guarded(FPendingTaskMutex, 0, [&] { return FFormInfo.RequestID; }); }

void THTTPCEFPanel::SetAutoFillReqID(int aValue) {
  TPanelMutexLock Lock(FPendingTaskMutex);
  if (Lock) FFormInfo.RequestID = aValue;
}

bool THTTPCEFPanel::StoreAutoFillInfo() {
  return Guarded(FPendingTaskMutex, false, [&] { return FStoreAutoFillInfo; });
}

void THTTPCEFPanel::SetStoreAutoFillInfo(bool aValue) {
  TPanelMutexLock Lock(FPendingTaskMutex);
  if (Lock) FStoreAutoFillInfo = aValue;
}

TCEFFormInfo THTTPCEFPanel::FormInfo() {
  return Guarded(FPendingTaskMutex, TCEFFormInfo{}, [&] { return FFormInfo; });
}

THostAutoFillResultItem THTTPCEFPanel::HostAutoFill() {
  return Guarded(FPendingTaskMutex, EmptyHostAutoFill(), [&] { return FHostAutoFill; });
}
