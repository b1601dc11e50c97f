#pragma once
// The browser-view delegate the program hands to the runtime: the view delegate's
// callbacks and a browser view's own (Own), and the form that hands every callback
// to its browser-view component (Custom).
#include "chromium/component/uCEFViewDelegate.h"
#include "chromium/component/uCEFViewDelegateEvents.h"

class TCefBrowserViewDelegateOwn : public TCefViewDelegateOwn, public virtual ICefBrowserViewDelegate {
 public:
  TCefBrowserViewDelegateOwn();
  void OnBrowserCreated(const TRefPtr<ICefBrowserView>&, const TRefPtr<ICefBrowser>&) override {}
  void OnBrowserDestroyed(const TRefPtr<ICefBrowserView>&, const TRefPtr<ICefBrowser>&) override {}
  void OnGetDelegateForPopupBrowserView(const TRefPtr<ICefBrowserView>&, const TCefBrowserSettings&,
                                        const TRefPtr<ICefClient>&, bool,
                                        TRefPtr<ICefBrowserViewDelegate>&) override {}
  bool OnPopupBrowserViewCreated(const TRefPtr<ICefBrowserView>&, const TRefPtr<ICefBrowserView>&, bool) override {
    return false;
  }
  // The runtime's value for no toolbar.
  TCefChromeToolbarType GetChromeToolbarType() override { return CEF_CTT_NONE; }
};

// Every operation goes to the component while it is there; a failure of the
// component is reported under the operation's name and goes no further.
class TCustomBrowserViewDelegate final : public TCefBrowserViewDelegateOwn {
 public:
  explicit TCustomBrowserViewDelegate(TCefBrowserViewEventsCellRef aEvents);
  ~TCustomBrowserViewDelegate() override;
  void OnGetPreferredSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) override;
  void OnGetMinimumSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) override;
  void OnGetMaximumSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) override;
  void OnGetHeightForWidth(const TRefPtr<ICefView>& aView, int aWidth, int& aResult) override;
  void OnParentViewChanged(const TRefPtr<ICefView>& aView, bool aAdded, const TRefPtr<ICefView>& aParent) override;
  void OnChildViewChanged(const TRefPtr<ICefView>& aView, bool aAdded, const TRefPtr<ICefView>& aChild) override;
  void OnWindowChanged(const TRefPtr<ICefView>& aView, bool aAdded) override;
  void OnLayoutChanged(const TRefPtr<ICefView>& aView, const TCefRect& aNewBounds) override;
  void OnFocus(const TRefPtr<ICefView>& aView) override;
  void OnBlur(const TRefPtr<ICefView>& aView) override;
  void OnBrowserCreated(const TRefPtr<ICefBrowserView>& aBrowserView, const TRefPtr<ICefBrowser>& aBrowser) override;
  void OnBrowserDestroyed(const TRefPtr<ICefBrowserView>& aBrowserView, const TRefPtr<ICefBrowser>& aBrowser) override;
  void OnGetDelegateForPopupBrowserView(const TRefPtr<ICefBrowserView>& aBrowserView,
                                        const TCefBrowserSettings& aSettings, const TRefPtr<ICefClient>& aClient,
                                        bool aIsDevTools, TRefPtr<ICefBrowserViewDelegate>& aResult) override;
  bool OnPopupBrowserViewCreated(const TRefPtr<ICefBrowserView>& aBrowserView,
                                 const TRefPtr<ICefBrowserView>& aPopupBrowserView, bool aIsDevTools) override;
  TCefChromeToolbarType GetChromeToolbarType() override;
  // The component let the delegate go: later calls reach nobody.
  void RemoveReferences() { FEvents.RemoveReferences(); }

 private:
  TCefEventsLinkOf<ICefBrowserViewDelegateEvents> FEvents;
};
