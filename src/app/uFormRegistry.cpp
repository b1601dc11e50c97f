#include "app/uFormRegistry.h"

#include <exception>

#include "app/uAppLog.h"
#include "app/uPopupFormLinks.h"
#include "ui/pages/uTabPageLinks.h"
#include "app/uTabbedForm.h"
#include "foundation/uSystemInfo.h"
#include "platform/vcl/Desktop.h"

namespace {

// The last id handed out before the counter starts again at 0.
constexpr int kLastFormID = 0x7FFFFFFD;

// WParam of the refresh and search messages (popups number their commands as
// the web panels do).
win::WPARAM Flag(bool aValue) { return aValue ? 1 : 0; }

std::function<bool(IPopupBrowserForm&)> PostToPopup(win::UINT aMsg, win::WPARAM aWParam = 0) {
  return [aMsg, aWParam](IPopupBrowserForm& aPopup) { return aPopup.SendCompMessage(aMsg, aWParam, 0); };
}

// A popup's own command, which answers nothing: reaching the popup is the success.
template <class TCall>
std::function<bool(IPopupBrowserForm&)> CallPopup(TCall aCall) {
  return [aCall](IPopupBrowserForm& aPopup) {
    aCall(aPopup);
    return true;
  };
}

std::function<bool(IPopupBrowserForm&)> PostToCEFPopup(win::UINT aMsg) {
  return [aMsg](IPopupBrowserForm& aPopup) {
    return dynamic_cast<ICEFPopupBrowserForm*>(&aPopup) != nullptr && aPopup.SendCompMessage(aMsg, 0, 0);
  };
}

}  // namespace

int FormIDOf(const TCustomForm& aForm) { return static_cast<int>(static_cast<std::int32_t>(aForm.Tag())); }

TFormRegistry::TFormRegistry() = default;

TFormRegistry::~TFormRegistry() {
  // Lookups from other threads find the lock refused from here on.
  FFormListCS.MarkDestroyed();
}

int TFormRegistry::IDSuccessor(int aValue) { return aValue > kLastFormID ? 0 : aValue + 1; }

int TFormRegistry::NextFormID() {
  const int Result = FFormIDGen;
  FFormIDGen = IDSuccessor(FFormIDGen);
  return Result;
}

void TFormRegistry::IncPageIDGen() { FPageIDGen = IDSuccessor(FPageIDGen); }

int TFormRegistry::NextPageID() {
  IncPageIDGen();
  return FPageIDGen;
}

int TFormRegistry::LastPageID() const { return FPageIDGen; }

bool TFormRegistry::AddToFormList(TCustomForm* aForm) {
  const TCSGuard Guard(&FFormListCS);
  if (!Guard || aForm == nullptr) return false;
  FFormList.push_back(aForm);
  return true;
}

bool TFormRegistry::DestroyFormByID(int aFormID) {
  TCustomForm* Found = nullptr;
  {
    const TCSGuard Guard(&FFormListCS);
    if (!Guard) return false;
    for (auto It = FFormList.rbegin(); It != FFormList.rend(); ++It) {
      if (FormIDOf(**It) == aFormID) {
        Found = *It;
        FFormList.erase(std::next(It).base());
        break;
      }
    }
  }
  if (Found == nullptr) return false;
  // Freed outside the lock: the window's own destruction may ask the registry.
  if (TComponent* Owner = Found->Owner(); Owner == nullptr || !Owner->FreeComponent(Found))
    qCWarning(lcApp, "window %d has no owner that frees it", aFormID);
  return true;
}

void TFormRegistry::Remove(const TCustomForm* aForm) {
  const TCSGuard Guard(&FFormListCS);
  if (!Guard) return;
  std::erase(FFormList, aForm);
}

std::vector<TCustomForm*> TFormRegistry::Snapshot() const {
  const TCSGuard Guard(&FFormListCS);
  return Guard ? FFormList : std::vector<TCustomForm*>{};
}

bool TFormRegistry::FirstAnswering(const std::function<bool(TCustomForm&)>& aAsk) const {
  const TCSGuard Guard(&FFormListCS);
  if (!Guard) return false;
  for (auto It = FFormList.rbegin(); It != FFormList.rend(); ++It)
    if (aAsk(**It)) return true;
  return false;
}

TCustomForm* TFormRegistry::FindByID(int aFormID) const {
  const TCSGuard Guard(&FFormListCS);
  if (!Guard) return nullptr;
  for (auto It = FFormList.rbegin(); It != FFormList.rend(); ++It)
    if (FormIDOf(**It) == aFormID) return *It;
  return nullptr;
}

bool TFormRegistry::SearchTabbedFormByID(int aFormID, TTabbedForm*& aRsltForm) const {
  aRsltForm = nullptr;
  const TCSGuard Guard(&FFormListCS);
  if (!Guard) return false;
  for (auto It = FFormList.rbegin(); It != FFormList.rend(); ++It) {
    auto* Tabbed = dynamic_cast<TTabbedForm*>(*It);
    if (Tabbed != nullptr && FormIDOf(*Tabbed) == aFormID) {
      aRsltForm = Tabbed;
      return true;
    }
  }
  return false;
}

TCustomForm* TFormRegistry::LastForm() const { return FindByID(LastFormID()); }

bool TFormRegistry::LastFormIsTabbed() const { return dynamic_cast<TTabbedForm*>(LastForm()) != nullptr; }

bool TFormRegistry::LastFormIsPopup() const { return dynamic_cast<IPopupBrowserForm*>(LastForm()) != nullptr; }

bool TFormRegistry::LastFormIsCEFPopup() const { return dynamic_cast<ICEFPopupBrowserForm*>(LastForm()) != nullptr; }

bool TFormRegistry::GetLastTabbedForm(TTabbedForm*& aForm) const { return SearchTabbedFormByID(LastFormID(), aForm); }

void TFormRegistry::SetLastFormID(int aValue) {
  FLastFormID.store(aValue);
  TTabbedForm* Tabbed = nullptr;
  if (SearchTabbedFormByID(aValue, Tabbed)) FLastTabbedFormID.store(aValue);
}

bool TFormRegistry::GetTabbedFormForPopupTab(TTabbedForm*& aForm) const {
  if (GetLastTabbedForm(aForm) || SearchTabbedFormByID(FLastTabbedFormID.load(), aForm)) return true;
  aForm = GetFirstVisibleTabbedForm();
  return aForm != nullptr;
}

bool TFormRegistry::HasOpenTabbedForms() const {
  const TCSGuard Guard(&FFormListCS);
  if (!Guard) return false;
  for (const TCustomForm* Form : FFormList)
    if (dynamic_cast<const TTabbedForm*>(Form) != nullptr) return true;
  return false;
}

bool TFormRegistry::GetForegroundPopup(TCustomForm*& aForm) const {
  aForm = nullptr;
  const win::HWND Foreground = GetForegroundWindow();
  if (Foreground == 0) return false;
  const TCSGuard Guard(&FFormListCS);
  if (!Guard) return false;
  for (auto It = FFormList.rbegin(); It != FFormList.rend(); ++It) {
    if (dynamic_cast<IPopupBrowserForm*>(*It) != nullptr && (*It)->HandleAllocated() &&
        (*It)->Handle() == Foreground) {
      aForm = *It;
      return true;
    }
  }
  return false;
}

bool TFormRegistry::GetForegroundTabbedForm(TTabbedForm*& aForm) const {
  aForm = nullptr;
  const win::HWND Foreground = GetForegroundWindow();
  if (Foreground == 0) return false;
  const TCSGuard Guard(&FFormListCS);
  if (!Guard) return false;
  for (auto It = FFormList.rbegin(); It != FFormList.rend(); ++It) {
    auto* Tabbed = dynamic_cast<TTabbedForm*>(*It);
    if (Tabbed != nullptr && Tabbed->HandleAllocated() && Tabbed->Handle() == Foreground) {
      aForm = Tabbed;
      return true;
    }
  }
  return false;
}

TCustomForm* TFormRegistry::ActiveForm() const {
  TCustomForm* Popup = nullptr;
  if (GetForegroundPopup(Popup)) return Popup;
  TTabbedForm* Tabbed = nullptr;
  if (GetForegroundTabbedForm(Tabbed)) return Tabbed;
  return nullptr;
}

win::HWND TFormRegistry::ActiveFormHandle() const {
  const TCustomForm* Form = ActiveForm();
  return Form != nullptr && Form->HandleAllocated() ? Form->Handle() : 0;
}

TTabbedForm* TFormRegistry::GetFirstVisibleTabbedForm() const {
  const TCSGuard Guard(&FFormListCS);
  if (!Guard) return nullptr;
  for (TCustomForm* Form : FFormList) {
    auto* Tabbed = dynamic_cast<TTabbedForm*>(Form);
    if (Tabbed != nullptr && Tabbed->Visible() && Tabbed->HandleAllocated()) return Tabbed;
  }
  return nullptr;
}

int TFormRegistry::GetVisibleTabCount() const {
  int Count = 0;
  ForEachTabbedForm([&](TTabbedForm& aForm) { Count += aForm.VisibleTabCount(); });
  return Count;
}

int TFormRegistry::GetActivePopupCount() const {
  int Count = 0;
  for (TCustomForm* Form : Snapshot()) {
    const auto* Popup = dynamic_cast<const IPopupBrowserForm*>(Form);
    if (Popup != nullptr && Popup->InitializedPopup() && (Form->Showing() || Popup->ClosingBrowser())) ++Count;
  }
  return Count;
}

void TFormRegistry::FlashActiveForm(bool aForce) const {
  if (!aForce && ApplicationActive()) return;
  if (const TTabbedForm* Form = GetFirstVisibleTabbedForm()) FlashTaskbarButton(Form->Handle());
}

bool TFormRegistry::FlashFormWithPageType(int aPageType) const {
  const std::vector<TCustomForm*> Forms = Snapshot();
  for (auto It = Forms.rbegin(); It != Forms.rend(); ++It) {
    const auto* Tabbed = dynamic_cast<const TTabbedForm*>(*It);
    if (Tabbed != nullptr && Tabbed->Visible() && Tabbed->HandleAllocated() && Tabbed->HasPageType(aPageType)) {
      FlashTaskbarButton(Tabbed->Handle());
      return true;
    }
  }
  return false;
}

void TFormRegistry::ForEachTabbedForm(const std::function<void(TTabbedForm&)>& aCall) const {
  const std::vector<TCustomForm*> Forms = Snapshot();
  for (auto It = Forms.rbegin(); It != Forms.rend(); ++It) {
    auto* Tabbed = dynamic_cast<TTabbedForm*>(*It);
    if (Tabbed == nullptr) continue;
    // A window that an earlier call freed is off the list by now.
    if (FindByID(FormIDOf(*Tabbed)) != Tabbed) continue;
    aCall(*Tabbed);
  }
}

void TFormRegistry::ForEachPopup(const std::function<void(IPopupBrowserForm&)>& aCall) const {
  const std::vector<TCustomForm*> Forms = Snapshot();
  for (auto It = Forms.rbegin(); It != Forms.rend(); ++It) {
    auto* Popup = dynamic_cast<IPopupBrowserForm*>(*It);
    if (Popup == nullptr || FindByID(FormIDOf(**It)) != *It) continue;
    aCall(*Popup);
  }
}

void TFormRegistry::UpdateFormsTranslation() const {
  ForEachPopup([](IPopupBrowserForm& aPopup) { aPopup.UpdateTranslation(); });
  ForEachTabbedForm([](TTabbedForm& aForm) { aForm.UpdateTranslation(); });
}

void TFormRegistry::RefreshAllBrowsers() const {
  ForEachPopup([](IPopupBrowserForm& aPopup) { aPopup.BrowserRefresh(true); });
  ForEachTabbedForm([](TTabbedForm& aForm) { aForm.RefreshAllBrowsers(); });
}

void TFormRegistry::UpdateFormsCfg() const {
  ForEachPopup([](IPopupBrowserForm& aPopup) { aPopup.UpdateCfg(); });
  ForEachTabbedForm([](TTabbedForm& aForm) { aForm.UpdateCfg(); });
}

bool TFormRegistry::Forward(const std::function<bool(IPopupBrowserForm&)>& aToPopup,
                            const std::function<bool(TTabbedForm&)>& aToTabbed) const {
  if (aToPopup) {
    TCustomForm* Popup = nullptr;
    if (GetForegroundPopup(Popup)) return aToPopup(*dynamic_cast<IPopupBrowserForm*>(Popup));
  }
  TTabbedForm* Tabbed = nullptr;
  return GetForegroundTabbedForm(Tabbed) && aToTabbed(*Tabbed);
}

bool TFormRegistry::SendCloseCurrentTab() const {
  return Forward(
      [](IPopupBrowserForm& aPopup) { return aPopup.SendCompMessage(win::WM_CLOSE, 0, 0); },
      [](TTabbedForm& aForm) { return aForm.SendCloseCurrentTab(); });
}

bool TFormRegistry::SendAddressBarFocused() const {
  return Forward({}, [](TTabbedForm& aForm) { return aForm.SendAddressBarFocused(); });
}

bool TFormRegistry::SendSearchBarFocused() const {
  return Forward({}, [](TTabbedForm& aForm) { return aForm.SendSearchBarFocused(); });
}

bool TFormRegistry::SendBrowserHome() const {
  return Forward(CallPopup([](IPopupBrowserForm& aPopup) { aPopup.SendBrowserHome(); }),
                 [](TTabbedForm& aForm) { return aForm.SendBrowserHome(); });
}

bool TFormRegistry::SendFullScreen() const {
  return Forward(CallPopup([](IPopupBrowserForm& aPopup) { aPopup.SendBrowserSwitchToFullScreen(0); }),
                 [](TTabbedForm& aForm) { return aForm.SendFullScreen(); });
}

bool TFormRegistry::SendSelectNextTab() const {
  return Forward({}, [](TTabbedForm& aForm) { return aForm.SendSelectNextTab(); });
}

bool TFormRegistry::SendSelectPrevTab() const {
  return Forward({}, [](TTabbedForm& aForm) { return aForm.SendSelectPrevTab(); });
}

bool TFormRegistry::SendSelectTabIdx(int aTabIdx) const {
  return Forward({}, [aTabIdx](TTabbedForm& aForm) { return aForm.SendSelectTabIdx(aTabIdx); });
}

bool TFormRegistry::SendMediaPlayerDisableFullScreen() const {
  return Forward({}, [](TTabbedForm& aForm) { return aForm.SendMediaPlayerDisableFullScreen(); });
}

bool TFormRegistry::SendSelectLastTab() const {
  return Forward({}, [](TTabbedForm& aForm) { return aForm.SendSelectLastTab(); });
}

bool TFormRegistry::SendAddBookMark() const {
  return Forward(CallPopup([](IPopupBrowserForm& aPopup) { aPopup.SendAddBookMark(); }),
                 [](TTabbedForm& aForm) { return aForm.SendAddBookMark(); });
}

bool TFormRegistry::SendBrowserRefresh(bool aIgnoreCache) const {
  return Forward(PostToPopup(WEB_FORCED_REFRESH, Flag(aIgnoreCache)),
                 [aIgnoreCache](TTabbedForm& aForm) { return aForm.SendBrowserRefresh(aIgnoreCache); });
}

bool TFormRegistry::SendBrowserNotifyKeyUp(int aKey, bool aGesturesOn) const {
  if (!aGesturesOn) return false;
  return Forward(
      [aKey](IPopupBrowserForm& aPopup) {
        auto* CEFPopup = dynamic_cast<ICEFPopupBrowserForm*>(&aPopup);
        return CEFPopup != nullptr && CEFPopup->NotifyKeyUp(aKey);
      },
      [aKey](TTabbedForm& aForm) { return aForm.SendBrowserNotifyKeyUp(aKey); });
}

bool TFormRegistry::SendBrowserNotifyKeyDown(int aKey, bool aGesturesOn) const {
  if (!aGesturesOn) return false;
  return Forward(
      [aKey](IPopupBrowserForm& aPopup) {
        auto* CEFPopup = dynamic_cast<ICEFPopupBrowserForm*>(&aPopup);
        return CEFPopup != nullptr && CEFPopup->NotifyKeyDown(aKey);
      },
      [aKey](TTabbedForm& aForm) { return aForm.SendBrowserNotifyKeyDown(aKey); });
}

bool TFormRegistry::SendBrowserPrint() const {
  return Forward(PostToPopup(WEB_PRINT), [](TTabbedForm& aForm) { return aForm.SendBrowserPrint(); });
}

bool TFormRegistry::SendBrowserBack() const {
  return Forward(PostToPopup(WEB_BACK), [](TTabbedForm& aForm) { return aForm.SendBrowserBack(); });
}

bool TFormRegistry::SendBrowserFavorites() const {
  return Forward(PostToPopup(WEB_FAVORITES), [](TTabbedForm& aForm) { return aForm.SendBrowserFavorites(); });
}

bool TFormRegistry::SendBrowserForward() const {
  return Forward(PostToPopup(WEB_FORWARD), [](TTabbedForm& aForm) { return aForm.SendBrowserForward(); });
}

bool TFormRegistry::SendBrowserStop() const {
  return Forward(PostToPopup(WEB_STOP), [](TTabbedForm& aForm) { return aForm.SendBrowserStop(); });
}

bool TFormRegistry::SendBrowserSearch(bool aSearchNext) const {
  return Forward(PostToPopup(WEB_SEARCH, Flag(aSearchNext)),
                 [aSearchNext](TTabbedForm& aForm) { return aForm.SendBrowserSearch(aSearchNext); });
}

bool TFormRegistry::SendBrowserShowDownloads() const {
  return Forward(PostToCEFPopup(WEB_DOWNLOADS),
                 [](TTabbedForm& aForm) { return aForm.SendBrowserShowDownloads(); });
}

bool TFormRegistry::SendBrowserShowHistory() const {
  return Forward({}, [](TTabbedForm& aForm) { return aForm.SendBrowserShowHistory(); });
}

bool TFormRegistry::SendBrowserSwitchDevTools() const {
  return Forward(PostToCEFPopup(WEB_SWITCH_DEVTOOLS),
                 [](TTabbedForm& aForm) { return aForm.SendBrowserSwitchDevTools(); });
}

bool TFormRegistry::SendIncZoomStep() const {
  return Forward(PostToPopup(WEB_INC_ZOOM), [](TTabbedForm& aForm) { return aForm.SendIncZoomStep(); });
}

bool TFormRegistry::SendDecZoomStep() const {
  return Forward(PostToPopup(WEB_DEC_ZOOM), [](TTabbedForm& aForm) { return aForm.SendDecZoomStep(); });
}

bool TFormRegistry::SendResetZoomStep() const {
  return Forward(PostToPopup(WEB_RESET_ZOOM), [](TTabbedForm& aForm) { return aForm.SendResetZoomStep(); });
}

bool TFormRegistry::IncZoomStep() const {
  return Forward(CallPopup([](IPopupBrowserForm& aPopup) { aPopup.IncZoomStep(); }),
                 [](TTabbedForm& aForm) { return aForm.IncZoomStep(); });
}

bool TFormRegistry::DecZoomStep() const {
  return Forward(CallPopup([](IPopupBrowserForm& aPopup) { aPopup.DecZoomStep(); }),
                 [](TTabbedForm& aForm) { return aForm.DecZoomStep(); });
}

bool TFormRegistry::IncZoomPct() const {
  return Forward(CallPopup([](IPopupBrowserForm& aPopup) { aPopup.IncZoomPct(); }),
                 [](TTabbedForm& aForm) { return aForm.IncZoomPct(); });
}

bool TFormRegistry::DecZoomPct() const {
  return Forward(CallPopup([](IPopupBrowserForm& aPopup) { aPopup.DecZoomPct(); }),
                 [](TTabbedForm& aForm) { return aForm.DecZoomPct(); });
}

bool TFormRegistry::CloseCurrentTabbedForm() const {
  TTabbedForm* Tabbed = nullptr;
  return GetForegroundTabbedForm(Tabbed) && Tabbed->PostTabbedFormMessage(win::WM_CLOSE, 0, 0);
}
