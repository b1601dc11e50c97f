#pragma once
// What the Views delegates hand to the component that stands for their view: the
// view component answers the view delegate's questions and hears its notes, the
// browser-view component also those of its browser. The delegates reach their
// component through a cell of its own events interface, which the component clears
// before it goes away (see uCEFEventsCell.h).
#include "chromium/component/uCEFViewsDelegateInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"

class ICefViewDelegateEvents {
 public:
  virtual void DoOnGetPreferredSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) = 0;
  virtual void DoOnGetMinimumSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) = 0;
  virtual void DoOnGetMaximumSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) = 0;
  virtual void DoOnGetHeightForWidth(const TRefPtr<ICefView>& aView, int aWidth, int& aResult) = 0;
  virtual void DoOnParentViewChanged(const TRefPtr<ICefView>& aView, bool aAdded,
                                     const TRefPtr<ICefView>& aParent) = 0;
  virtual void DoOnChildViewChanged(const TRefPtr<ICefView>& aView, bool aAdded, const TRefPtr<ICefView>& aChild) = 0;
  virtual void DoOnWindowChanged(const TRefPtr<ICefView>& aView, bool aAdded) = 0;
  virtual void DoOnLayoutChanged(const TRefPtr<ICefView>& aView, const TCefRect& aNewBounds) = 0;
  virtual void DoOnFocus(const TRefPtr<ICefView>& aView) = 0;
  virtual void DoOnBlur(const TRefPtr<ICefView>& aView) = 0;
  // Runs on the runtime's UI thread, where a component makes its own view.
  virtual void DoCreateCustomView() = 0;

 protected:
  ~ICefViewDelegateEvents() = default;
};

class ICefBrowserViewDelegateEvents : public virtual ICefViewDelegateEvents {
 public:
  virtual void DoOnBrowserCreated(const TRefPtr<ICefBrowserView>& aBrowserView,
                                  const TRefPtr<ICefBrowser>& aBrowser) = 0;
  virtual void DoOnBrowserDestroyed(const TRefPtr<ICefBrowserView>& aBrowserView,
                                    const TRefPtr<ICefBrowser>& aBrowser) = 0;
  virtual void DoOnGetDelegateForPopupBrowserView(const TRefPtr<ICefBrowserView>& aBrowserView,
                                                  const TCefBrowserSettings& aSettings,
                                                  const TRefPtr<ICefClient>& aClient, bool aIsDevTools,
                                                  TRefPtr<ICefBrowserViewDelegate>& aResult) = 0;
  virtual void DoOnPopupBrowserViewCreated(const TRefPtr<ICefBrowserView>& aBrowserView,
                                           const TRefPtr<ICefBrowserView>& aPopupBrowserView, bool aIsDevTools,
                                           bool& aResult) = 0;
  virtual void DoOnGetChromeToolbarType(TCefChromeToolbarType& aToolbarType) = 0;

 protected:
  ~ICefBrowserViewDelegateEvents() = default;
};

using TCefViewEventsCellRef = TCefEventsCellRefOf<ICefViewDelegateEvents>;
using TCefBrowserViewEventsCellRef = TCefEventsCellRefOf<ICefBrowserViewDelegateEvents>;
