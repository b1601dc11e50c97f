// The popup windows the engines ask for when a page opens a new window. The
// Chromium runtime needs the window before the new browser exists, on its own
// thread, so one spare Chromium popup is always kept ready: the runtime's
// request takes it (RequestCEFPopupParams), the main thread shows it and makes
// the next spare (RequestNewPopup_Web_CEF). The spare is only ever made, taken
// or configured while FCEFPopUpMutex is held; the form list's lock is taken
// inside it, never the other way round. The other engines' popups are made on
// the main thread when they ask. Private Chromium tabs and popups share one
// request context, which the windows that use it hold.
#include <exception>
#include <optional>

#include "app/uAppLog.h"
#include "app/uBrowserEngineLinks.h"
#include "app/uMainDataModule.h"
#include "app/uPopupFormLinks.h"
#include "app/uTabbedForm.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uMutexWrapper.h"
#include "foundation/uProfileFolders.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Screens.h"
#include "platform/win/Messages.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uNamedMutexGuard.h"

namespace {

// The message on which the spare shows itself.
constexpr win::UINT kShowPopupMsg = 0x836E;
constexpr int kSlotFullScreen = 1366;
constexpr int kSlotFullScreenExit = 1367;
constexpr TColor kAnnouncerColor = 0xFFFFFF;
constexpr int kOwnAnnouncer = 0;
constexpr int kMiscNotification = 8;

QString PopupName(int aFormID) { return QStringLiteral("PopupForm") + QString::number(aFormID); }

// A new popup window, freed through its owner unless it was listed (Keep).
class TNewPopup {
 public:
  TNewPopup(TComponent& aOwner, TCustomForm* aForm) : FOwner(aOwner), FForm(aForm) {}
  ~TNewPopup() {
    if (FForm != nullptr) FOwner.FreeComponent(FForm);
  }
  TNewPopup(const TNewPopup&) = delete;
  TNewPopup& operator=(const TNewPopup&) = delete;
  TCustomForm* Form() const { return FForm; }
  void Keep() { FForm = nullptr; }

 private:
  TComponent& FOwner;
  TCustomForm* FForm;
};

}  // namespace

void TMainDataModule::ShowFullScreenWarning() {
  if (!FDownloadManager) return;
  (void)FDownloadManager->AddAnnoucerItem(GlobalTranslations().GetItem(kSlotFullScreen),
                                          GlobalTranslations().GetItem(kSlotFullScreenExit), kAnnouncerColor,
                                          kOwnAnnouncer, kMiscNotification, false);
}

template <class TPopup>
TPopup* TMainDataModule::MakePopup(TCustomForm* aForm, const std::function<void(TPopup&)>& aSetUp) {
  if (aForm == nullptr) return nullptr;
  // A window of another kind is of no use here.
  auto* Popup = dynamic_cast<TPopup*>(aForm);
  if (Popup == nullptr) return nullptr;
  const int FormID = NextFormID();
  aForm->SetTag(FormID);
  aForm->SetName(PopupName(FormID));
  if (aSetUp) aSetUp(*Popup);
  Popup->AfterCreation();
  return Popup;
}

TCustomForm* TMainDataModule::CEFPopUpForm() const {
  TCustomForm* Spare = FCEFPopUpForm;
  if (Spare == nullptr) return nullptr;
  // The spare may have been freed with the other windows meanwhile.
  return FForms.FirstAnswering([Spare](TCustomForm& aForm) { return &aForm == Spare; }) ? Spare : nullptr;
}

bool TMainDataModule::CreateCEFPopup(bool aUseMutex) {
  std::optional<TNamedMutexGuard> Guard;
  if (aUseMutex) {
    Guard.emplace(FCEFPopUpMutex.get());
    if (!Guard->Owned()) return false;
  }
  IPopupFormFactory* Factory = FServices.Engines ? FServices.Engines->PopupForms() : nullptr;
  if (Factory == nullptr) return false;
  TNewPopup Popup(WindowOwner(), Factory->CreateCEFPopup(WindowOwner()));
  if (MakePopup<ICEFPopupBrowserForm>(Popup.Form(), {}) == nullptr || !AddToFormList(Popup.Form())) return false;
  // Hidden until a page's popup takes it.
  FCEFPopUpForm = Popup.Form();
  Popup.Keep();
  return true;
}

bool TMainDataModule::CreateCEFPopup(const QString& aDefaultURL, const TSize& aSize) {
  IPopupFormFactory* Factory = FServices.Engines ? FServices.Engines->PopupForms() : nullptr;
  if (Factory == nullptr) return false;
  TCustomForm* Form = nullptr;
  bool Listed = false;
  {
    const TNamedMutexGuard Guard(FCEFPopUpMutex.get());
    if (!Guard.Owned()) return false;
    TNewPopup Popup(WindowOwner(), Factory->CreateCEFPopup(WindowOwner()));
    Form = Popup.Form();
    const TRect Screen = Monitors().empty() ? TRect{} : Monitors().front().Bounds;
    const bool Made = MakePopup<ICEFPopupBrowserForm>(Form, [&](ICEFPopupBrowserForm& aPopup) {
                        aPopup.SetDefaultURL(aDefaultURL);
                        aPopup.SetMustCreateBrowser(true);
                        aPopup.SetCanLoadChromeScheme(true);
                        const int ScreenWidth = Screen.Right - Screen.Left;
                        const int ScreenHeight = Screen.Bottom - Screen.Top;
                        Form->SetBounds(Screen.Left + (ScreenWidth - aSize.cx) / 2,
                                        Screen.Top + (ScreenHeight - aSize.cy) / 2, aSize.cx, aSize.cy);
                      }) != nullptr;
    Listed = Made && AddToFormList(Form);
    if (Listed) Popup.Keep();
  }
  if (Listed) Form->Show();
  return Listed;
}

bool TMainDataModule::RequestCEFPopupParams(const QString& aTargetUrl, const QString& aTargetFrameName,
                                            int aTargetDisposition, const TCefPopupFeaturesLink& aFeatures,
                                            ICefWindowInfoLink& aWindowInfo, std::shared_ptr<ICefClientLink>& aClient,
                                            ICefBrowserSettingsLink& aSettings, bool aPrivateMode) {
  const TNamedMutexGuard Guard(FCEFPopUpMutex.get());
  if (!Guard.Owned()) return false;
  auto* Spare = dynamic_cast<ICEFPopupBrowserForm*>(CEFPopUpForm());
  if (Spare == nullptr || Spare->HasClientHandler()) return false;
  return Spare->CreateClientHandler(aTargetUrl, aTargetFrameName, aTargetDisposition, aFeatures, aWindowInfo,
                                    aClient, aSettings, aPrivateMode);
}

bool TMainDataModule::RequestCEFTabParams(const TCefPopupFeaturesLink& aFeatures, ICefWindowInfoLink& aWindowInfo,
                                          std::shared_ptr<ICefClientLink>& aClient, int& aPageID, int aPageType,
                                          bool aPrivateMode) {
  // The popup window whose page asks is usually in front itself; the page is then
  // prepared in the tabbed window that RequestNewTab_Web will show it in.
  TTabbedForm* Form = nullptr;
  return (FForms.GetForegroundTabbedForm(Form) || FForms.GetTabbedFormForPopupTab(Form)) &&
         Form->RequestCEFTabParams(aFeatures, aWindowInfo, aClient, aPageID, aPageType, aPrivateMode);
}

bool TMainDataModule::RequestNewPopup_Web_CEF(const QString& aURI, const QString&, const QString&,
                                              TPopUpInfo& aPopUpInfo) {
  bool Result = false;
  {
    const TNamedMutexGuard Guard(FCEFPopUpMutex.get());
    if (Guard.Owned()) {
      TCustomForm* Form = CEFPopUpForm();
      if (auto* Spare = dynamic_cast<ICEFPopupBrowserForm*>(Form)) {
        Spare->CopyOwnPopUpInfo(aPopUpInfo);
        win::PostMessage(Form->Handle(), kShowPopupMsg, 0, 0);
        // The runtime did not take the spare: it loads the page itself.
        if (!Spare->HasClientHandler()) Spare->OpenURI(aURI);
        // Handed out: it stays listed, and the next request must not find it.
        FCEFPopUpForm = nullptr;
        Result = CreateCEFPopup(false);
      }
    }
  }
  ResetBrowserStatus();
  return Result;
}

bool TMainDataModule::RequestNewPopup_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp, bool aPrivateMode) {
  bool Result = false;
  IPopupFormFactory* Factory = FServices.Engines ? FServices.Engines->PopupForms() : nullptr;
  if (Factory != nullptr) {
    try {
      TNewPopup Popup(WindowOwner(), Factory->CreateIEPopup(WindowOwner()));
      auto* IEPopup = MakePopup<IIEPopupBrowserForm>(
          Popup.Form(), [aPrivateMode](IIEPopupBrowserForm& aPopup) { aPopup.SetPrivateMode(aPrivateMode); });
      if (IEPopup != nullptr) {
        Popup.Form()->Show();
        // A refused window is freed; its engine gets no object to open into.
        if (AddToFormList(Popup.Form())) {
          Popup.Keep();
          ppDisp = IEPopup->ApplicationDispatch();
          Result = true;
        }
      }
    } catch (const std::exception& E) {
      qCWarning(lcApp, "main module: a legacy popup could not be made: %s", E.what());
      Result = false;
    }
  }
  ResetBrowserStatus();
  return Result;
}

bool TMainDataModule::RequestNewPopup_Web_WV2(std::shared_ptr<IWV2NewWindowArgsLink> aArgs, bool aPrivateMode) {
  IPopupFormFactory* Factory = FServices.Engines ? FServices.Engines->PopupForms() : nullptr;
  if (Factory == nullptr) return false;
  try {
    TNewPopup Popup(WindowOwner(), Factory->CreateWV2Popup(WindowOwner()));
    auto* WV2Popup = MakePopup<IWV2PopupBrowserForm>(Popup.Form(), [&](IWV2PopupBrowserForm& aPopup) {
      aPopup.SetPrivateMode(aPrivateMode);
      aPopup.SetArgs(std::move(aArgs));
    });
    if (WV2Popup == nullptr || !AddToFormList(Popup.Form())) return false;
    const auto FormID = static_cast<win::WPARAM>(Popup.Form()->Tag());
    Popup.Keep();
    // Shown once the engine's event that asked for it has returned.
    SendCompMessage(MDM_SHOW_WV2_POPUP, FormID, 0);
    return true;
  } catch (const std::exception& E) {
    qCWarning(lcApp, "main module: a WebView2 popup could not be made: %s", E.what());
    return false;
  }
}

void TMainDataModule::ShowWV2Popup(int aFormID) {
  // The window may have gone since; it is looked up by its id.
  TCustomForm* Form = nullptr;
  (void)FForms.FirstAnswering([&](TCustomForm& aForm) {
    if (aForm.Tag() != aFormID) return false;
    Form = &aForm;
    return true;
  });
  auto* Popup = dynamic_cast<IWV2PopupBrowserForm*>(Form);
  if (Popup == nullptr) return;
  Popup->ApplyWindowFeatures();
  Form->Show();
}

bool TMainDataModule::SharePopupPrivateContext(std::shared_ptr<ICefRequestContextLink>& aContext,
                                               const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler) {
  return FForms.FirstAnswering([&](TCustomForm& aForm) {
    auto* Popup = dynamic_cast<ICEFPopupBrowserForm*>(&aForm);
    return Popup != nullptr && Popup->SharePrivateContext(aContext, aHandler);
  });
}

bool TMainDataModule::ShareTabbedFormPrivateContext(std::shared_ptr<ICefRequestContextLink>& aContext,
                                                    const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler) {
  return FForms.FirstAnswering([&](TCustomForm& aForm) {
    auto* Tabbed = dynamic_cast<TTabbedForm*>(&aForm);
    return Tabbed != nullptr && Tabbed->SharePrivateContext(aContext, aHandler);
  });
}

bool TMainDataModule::CreateSharedPrvCtxt(std::shared_ptr<ICefRequestContextLink>& aContext,
                                          const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler) {
  aContext.reset();
  if (!ShareTabbedFormPrivateContext(aContext, aHandler) && !SharePopupPrivateContext(aContext, aHandler) &&
      FServices.Engines) {
    TCefRequestContextSettingsLink Settings;
    FServices.Engines->ChromiumAppSettings(Settings);
    Settings.CachePath = GetTempCacheFolder();
    Settings.CookieableSchemesList.clear();
    Settings.CookieableSchemesExcludeDefaults = false;
    aContext = FServices.Engines->NewRequestContext(Settings, aHandler);
  }
  return aContext != nullptr;
}
