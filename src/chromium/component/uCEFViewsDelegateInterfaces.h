#pragma once
// The delegates the runtime's Views framework calls: the program's answers to a
// view's size questions and its notes of changes, and a browser view's notes of its
// browser. The button, menu-button, panel, text-field and window delegates add no
// callback of their own: each is a view delegate, nested as their views are.
#include "chromium/component/uCEFViewsInterfaces.h"
#include "chromium/wrappers/uCEFInterfaces.h"
#include "chromium/wrappers/uCEFTypes.h"

class ICefBrowser;
class ICefClient;

class ICefViewDelegate : public virtual ICefBaseRefCounted {
 public:
  // The size stays as it came (0 by 0) unless the delegate has an answer.
  virtual void OnGetPreferredSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) = 0;
  virtual void OnGetMinimumSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) = 0;
  virtual void OnGetMaximumSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) = 0;
  virtual void OnGetHeightForWidth(const TRefPtr<ICefView>& aView, int aWidth, int& aResult) = 0;
  virtual void OnParentViewChanged(const TRefPtr<ICefView>& aView, bool aAdded, const TRefPtr<ICefView>& aParent) = 0;
  virtual void OnChildViewChanged(const TRefPtr<ICefView>& aView, bool aAdded, const TRefPtr<ICefView>& aChild) = 0;
  virtual void OnWindowChanged(const TRefPtr<ICefView>& aView, bool aAdded) = 0;
  virtual void OnLayoutChanged(const TRefPtr<ICefView>& aView, const TCefRect& aNewBounds) = 0;
  virtual void OnFocus(const TRefPtr<ICefView>& aView) = 0;
  virtual void OnBlur(const TRefPtr<ICefView>& aView) = 0;

 protected:
  ~ICefViewDelegate() = default;
};

class ICefBrowserViewDelegate : public virtual ICefViewDelegate {
 public:
  virtual void OnBrowserCreated(const TRefPtr<ICefBrowserView>& aBrowserView, const TRefPtr<ICefBrowser>& aBrowser) = 0;
  virtual void OnBrowserDestroyed(const TRefPtr<ICefBrowserView>& aBrowserView,
                                  const TRefPtr<ICefBrowser>& aBrowser) = 0;
  virtual void OnGetDelegateForPopupBrowserView(const TRefPtr<ICefBrowserView>& aBrowserView,
                                                const TCefBrowserSettings& aSettings,
                                                const TRefPtr<ICefClient>& aClient, bool aIsDevTools,
                                                TRefPtr<ICefBrowserViewDelegate>& aResult) = 0;
  [[nodiscard]] virtual bool OnPopupBrowserViewCreated(const TRefPtr<ICefBrowserView>& aBrowserView,
                                                       const TRefPtr<ICefBrowserView>& aPopupBrowserView,
                                                       bool aIsDevTools) = 0;
  [[nodiscard]] virtual TCefChromeToolbarType GetChromeToolbarType() = 0;

 protected:
  ~ICefBrowserViewDelegate() = default;
};

class ICefButtonDelegate : public virtual ICefViewDelegate {
 protected:
  ~ICefButtonDelegate() = default;
};

class ICefMenuButtonDelegate : public virtual ICefButtonDelegate {
 protected:
  ~ICefMenuButtonDelegate() = default;
};

class ICefPanelDelegate : public virtual ICefViewDelegate {
 protected:
  ~ICefPanelDelegate() = default;
};

class ICefTextfieldDelegate : public virtual ICefViewDelegate {
 protected:
  ~ICefTextfieldDelegate() = default;
};

class ICefWindowDelegate : public virtual ICefPanelDelegate {
 protected:
  ~ICefWindowDelegate() = default;
};
