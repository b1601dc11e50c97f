/*
 * Keeps one browser view and the delegate that listens to it. Creating or finding a view, on the
 * runtime's UI thread, stores it in FBrowserView; the delegate's calls come back through the
 * events cell to the DoOn methods, which raise the assigned handlers. FViewCS covers both
 * references, and a reader copies the reference out before it calls the runtime. DestroyView lets
 * go of both, after which a new CreateBrowserView makes a fresh delegate over the same cell.
 */
#include "chromium/component/uCEFBrowserViewComponent.h"

#include "chromium/component/uCEFBrowserView.h"
#include "chromium/component/uCEFBrowserViewDelegate.h"
#include "chromium/wrappers/uCEFComponentInterfaces.h"

// Delegates are given this cell and not the component, so clearing it once cuts off every delegate
// made over it.
TCEFBrowserViewComponent::TCEFBrowserViewComponent()
    : FEvents(MakeCefEventsCellOf<ICefBrowserViewDelegateEvents>(this)) {}

TCEFBrowserViewComponent::~TCEFBrowserViewComponent() {
  // Waits for a delegate call or a task running now; later ones reach nobody.
  FEvents->Clear();
  CloseViewEvents();
  // The base destructor could no longer reach this override, since this part of the object is gone
  // by then; the call has to be made here.
  DestroyView();
}

TRefPtr<TCustomBrowserViewDelegate> TCEFBrowserViewComponent::ViewDelegate() {
  const std::lock_guard lock(FViewCS);
  // Test and assignment share one lock, so two callers can't each make a delegate.
  if (!FBrowserViewDlg) FBrowserViewDlg = MakeCounted<TCustomBrowserViewDelegate>(FEvents);
  return FBrowserViewDlg;
}

bool TCEFBrowserViewComponent::CreateBrowserView(const TRefPtr<ICefClient>& aClient, const QString& aUrl,
                                                 const TCefBrowserSettings& aSettings,
                                                 const TRefPtr<ICefDictionaryValue>& aExtraInfo,
                                                 const TRefPtr<ICefRequestContext>& aRequestContext) {
  if (!aClient || !CefCurrentlyOn(TID_UI)) return false;
  // Fetched before the lock below is taken: ViewDelegate locks FViewCS itself, and a std::mutex
  // can't be locked twice by one thread.
  const TRefPtr<ICefBrowserViewDelegate> delegate = ViewDelegate();
  TRefPtr<ICefBrowserView> view =
      TCefBrowserViewRef::CreateBrowserView(aClient, aUrl, aSettings, aExtraInfo, aRequestContext, delegate);
  // Noted before the swap, after which view holds the earlier one. If the component holds view A
  // and the runtime makes none, made is false, FBrowserView becomes null and A is released.
  const bool made = static_cast<bool>(view);
  // The view replaced (if any) goes with the local, after the lock.
  const std::lock_guard lock(FViewCS);
  std::swap(FBrowserView, view);
  return made;
}

bool TCEFBrowserViewComponent::GetForBrowser(const TRefPtr<ICefBrowser>& aBrowser) {
  if (!aBrowser || !CefCurrentlyOn(TID_UI)) return false;
  TRefPtr<ICefBrowserView> view = TCefBrowserViewRef::GetForBrowser(aBrowser);
  const bool found = static_cast<bool>(view);
  // Locals are destroyed in reverse order, so declaring view before the lock lets the replaced
  // view go only once the lock is released.
  const std::lock_guard lock(FViewCS);
  std::swap(FBrowserView, view);
  return found;
}

void TCEFBrowserViewComponent::DestroyView() {
  TRefPtr<TCustomBrowserViewDelegate> delegate;
  TRefPtr<ICefBrowserView> view;
  {
    const std::lock_guard lock(FViewCS);
    // Moved out instead of copied, so the fields are left empty and a second call finds nothing to
    // release.
    delegate = std::move(FBrowserViewDlg);
    view = std::move(FBrowserView);
  }
  // The runtime may still hold the delegate: it keeps its own reference and from now
  // on hears only the defaults. Both go after the lock, as the runtime may call back.
  if (delegate) delegate->RemoveReferences();
}

bool TCEFBrowserViewComponent::Initialized() const {
  const std::lock_guard lock(FViewCS);
  return static_cast<bool>(FBrowserView);
}

TRefPtr<ICefView> TCEFBrowserViewComponent::AsView() const {
  const std::lock_guard lock(FViewCS);
  // Returned as a counted reference of the caller's own, so the view outlives a DestroyView that
  // runs straight afterwards.
  return FBrowserView;
}

TRefPtr<ICefBrowserView> TCEFBrowserViewComponent::AsBrowserView() const {
  const std::lock_guard lock(FViewCS);
  return FBrowserView;
}

TRefPtr<ICefBrowser> TCEFBrowserViewComponent::Browser() const {
  // Goes through AsBrowserView so that the lock is already released when GetBrowser calls the
  // runtime.
  const TRefPtr<ICefBrowserView> view = AsBrowserView();
  return view ? view->GetBrowser() : TRefPtr<ICefBrowser>();
}

void TCEFBrowserViewComponent::SetPreferAccelerators(bool aPreferAccelerators) {
  // Without a view the setting is dropped; it is not kept for a view made later.
  if (const TRefPtr<ICefBrowserView> view = AsBrowserView()) view->SetPreferAccelerators(aPreferAccelerators);
}

// --- The delegate's calls -------------------------------------------------------------

void TCEFBrowserViewComponent::DoOnBrowserCreated(const TRefPtr<ICefBrowserView>& aBrowserView,
                                                  const TRefPtr<ICefBrowser>& aBrowser) {
  // Calling an empty std::function throws, hence the test here and in the methods below.
  if (OnBrowserCreated) OnBrowserCreated(*this, aBrowserView, aBrowser);
}

void TCEFBrowserViewComponent::DoOnBrowserDestroyed(const TRefPtr<ICefBrowserView>& aBrowserView,
                                                    const TRefPtr<ICefBrowser>& aBrowser) {
  if (OnBrowserDestroyed) OnBrowserDestroyed(*this, aBrowserView, aBrowser);
}

void TCEFBrowserViewComponent::DoOnGetDelegateForPopupBrowserView(const TRefPtr<ICefBrowserView>& aBrowserView,
                                                                  const TCefBrowserSettings& aSettings,
                                                                  const TRefPtr<ICefClient>& aClient,
                                                                  bool aIsDevTools,
                                                                  TRefPtr<ICefBrowserViewDelegate>& aResult) {
  // With no handler aResult stays as it came, which is null when the call began in the runtime's
  // callback.
  if (OnGetDelegateForPopupBrowserView)
    OnGetDelegateForPopupBrowserView(*this, aBrowserView, aSettings, aClient, aIsDevTools, aResult);
}

void TCEFBrowserViewComponent::DoOnPopupBrowserViewCreated(const TRefPtr<ICefBrowserView>& aBrowserView,
                                                           const TRefPtr<ICefBrowserView>& aPopupBrowserView,
                                                           bool aIsDevTools, bool& aResult) {
  if (OnPopupBrowserViewCreated) OnPopupBrowserViewCreated(*this, aBrowserView, aPopupBrowserView, aIsDevTools, aResult);
}

void TCEFBrowserViewComponent::DoOnGetChromeToolbarType(TCefChromeToolbarType& aToolbarType) {
  if (OnGetChromeToolbarType) OnGetChromeToolbarType(*this, aToolbarType);
}
