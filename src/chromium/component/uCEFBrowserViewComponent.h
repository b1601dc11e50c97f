#pragma once
// The component that stands for a browser view: it creates one (or finds the one of
// a browser) on the runtime's UI thread, and adds the browser-view delegate's
// questions and notes to the view component's events.
#include <mutex>

#include "chromium/component/uCEFViewComponent.h"

class ICefDictionaryValue;
class ICefRequestContext;
class TCEFBrowserViewComponent;
class TCustomBrowserViewDelegate;

template <class... TArgs>
using TCefBrowserViewEvent = std::function<void(TCEFBrowserViewComponent& Sender, TArgs...)>;

using TOnBrowserViewBrowserEvent = TCefBrowserViewEvent<const TRefPtr<ICefBrowserView>&, const TRefPtr<ICefBrowser>&>;
using TOnGetDelegateForPopupBrowserViewEvent =
    TCefBrowserViewEvent<const TRefPtr<ICefBrowserView>&, const TCefBrowserSettings&, const TRefPtr<ICefClient>&,
                         bool /*IsDevTools*/, TRefPtr<ICefBrowserViewDelegate>& /*Result*/>;
using TOnPopupBrowserViewCreatedEvent =
    TCefBrowserViewEvent<const TRefPtr<ICefBrowserView>&, const TRefPtr<ICefBrowserView>& /*Popup*/,
                         bool /*IsDevTools*/, bool& /*Result*/>;
using TOnGetChromeToolbarTypeEvent = TCefBrowserViewEvent<TCefChromeToolbarType& /*Result*/>;

class TCEFBrowserViewComponent : public TCEFViewComponent, public virtual ICefBrowserViewDelegateEvents {
 public:
  TCEFBrowserViewComponent();
  // Cuts the delegate off (a delegate the runtime still calls answers its defaults)
  // and lets go of the browser view.
  ~TCEFBrowserViewComponent() override;

  // A browser view over a new browser for aClient at aUrl, with the component's
  // delegate (made once, then reused). Only on the runtime's UI thread and with a
  // client; true when the runtime made the view.
  [[nodiscard]] bool CreateBrowserView(const TRefPtr<ICefClient>& aClient, const QString& aUrl,
                                       const TCefBrowserSettings& aSettings,
                                       const TRefPtr<ICefDictionaryValue>& aExtraInfo,
                                       const TRefPtr<ICefRequestContext>& aRequestContext);
  // Stands for the browser view of aBrowser from now on (none when it has none).
  // Only on the runtime's UI thread and with a browser; else false and nothing changes.
  [[nodiscard]] bool GetForBrowser(const TRefPtr<ICefBrowser>& aBrowser);
  void DestroyView() override;

  [[nodiscard]] bool Initialized() const override;
  [[nodiscard]] TRefPtr<ICefView> AsView() const override;
  [[nodiscard]] TRefPtr<ICefBrowserView> AsBrowserView() const override;
  [[nodiscard]] TRefPtr<ICefBrowser> Browser() const;
  void SetPreferAccelerators(bool aPreferAccelerators);

  // --- Events (each raised only when assigned) ------------------------------------
  TOnBrowserViewBrowserEvent OnBrowserCreated;
  TOnBrowserViewBrowserEvent OnBrowserDestroyed;
  TOnGetDelegateForPopupBrowserViewEvent OnGetDelegateForPopupBrowserView;
  TOnPopupBrowserViewCreatedEvent OnPopupBrowserViewCreated;
  TOnGetChromeToolbarTypeEvent OnGetChromeToolbarType;

  // --- ICefBrowserViewDelegateEvents --------------------------------------------------
  void DoOnBrowserCreated(const TRefPtr<ICefBrowserView>& aBrowserView, const TRefPtr<ICefBrowser>& aBrowser) override;
  void DoOnBrowserDestroyed(const TRefPtr<ICefBrowserView>& aBrowserView,
                            const TRefPtr<ICefBrowser>& aBrowser) override;
  void DoOnGetDelegateForPopupBrowserView(const TRefPtr<ICefBrowserView>& aBrowserView,
                                          const TCefBrowserSettings& aSettings, const TRefPtr<ICefClient>& aClient,
                                          bool aIsDevTools, TRefPtr<ICefBrowserViewDelegate>& aResult) override;
  void DoOnPopupBrowserViewCreated(const TRefPtr<ICefBrowserView>& aBrowserView,
                                   const TRefPtr<ICefBrowserView>& aPopupBrowserView, bool aIsDevTools,
                                   bool& aResult) override;
  void DoOnGetChromeToolbarType(TCefChromeToolbarType& aToolbarType) override;

 private:
  // The delegate, made at the first call.
  [[nodiscard]] TRefPtr<TCustomBrowserViewDelegate> ViewDelegate();

  const TCefBrowserViewEventsCellRef FEvents;
  // Guards FBrowserView and FBrowserViewDlg: they are set on the runtime's UI thread
  // and let go wherever the component goes. Never held while the runtime is called.
  mutable std::mutex FViewCS;
  TRefPtr<ICefBrowserView> FBrowserView;
  TRefPtr<TCustomBrowserViewDelegate> FBrowserViewDlg;
};
