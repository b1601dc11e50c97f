#pragma once
// What the Views wrappers' tests share: delegates that answer nothing (the runtime
// then answers itself), a fixture that runs work on the runtime's UI thread, where
// Views objects live, and the scripted copy's record of the Views calls.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <functional>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/component/uCEFViewsDelegateInterfaces.h"
#include "chromium/wrappers/uCEFBaseRefCounted.h"

template <class TInterface, class TStruct>
class TSilentViewDelegate : public TCefBaseRefCountedOwn, public virtual TInterface {
 public:
  TSilentViewDelegate() : TCefBaseRefCountedOwn(sizeof(TStruct)) {}
  void OnGetPreferredSize(const TRefPtr<ICefView>&, TCefSize&) override {}
  void OnGetMinimumSize(const TRefPtr<ICefView>&, TCefSize&) override {}
  void OnGetMaximumSize(const TRefPtr<ICefView>&, TCefSize&) override {}
  void OnGetHeightForWidth(const TRefPtr<ICefView>&, int, int&) override {}
  void OnParentViewChanged(const TRefPtr<ICefView>&, bool, const TRefPtr<ICefView>&) override {}
  void OnChildViewChanged(const TRefPtr<ICefView>&, bool, const TRefPtr<ICefView>&) override {}
  void OnWindowChanged(const TRefPtr<ICefView>&, bool) override {}
  void OnLayoutChanged(const TRefPtr<ICefView>&, const TCefRect&) override {}
  void OnFocus(const TRefPtr<ICefView>&) override {}
  void OnBlur(const TRefPtr<ICefView>&) override {}
};

using TSilentPanelDelegate = TSilentViewDelegate<ICefPanelDelegate, cef_panel_delegate_t>;
using TSilentWindowDelegate = TSilentViewDelegate<ICefWindowDelegate, cef_window_delegate_t>;
using TSilentButtonDelegate = TSilentViewDelegate<ICefButtonDelegate, cef_button_delegate_t>;
using TSilentMenuButtonDelegate = TSilentViewDelegate<ICefMenuButtonDelegate, cef_menu_button_delegate_t>;
using TSilentTextfieldDelegate = TSilentViewDelegate<ICefTextfieldDelegate, cef_textfield_delegate_t>;
using TSilentPlainViewDelegate = TSilentViewDelegate<ICefViewDelegate, cef_view_delegate_t>;

class TSilentBrowserViewDelegate : public TSilentViewDelegate<ICefBrowserViewDelegate, cef_browser_view_delegate_t> {
 public:
  void OnBrowserCreated(const TRefPtr<ICefBrowserView>&, const TRefPtr<ICefBrowser>&) override {}
  void OnBrowserDestroyed(const TRefPtr<ICefBrowserView>&, const TRefPtr<ICefBrowser>&) override {}
  void OnGetDelegateForPopupBrowserView(const TRefPtr<ICefBrowserView>&, const TCefBrowserSettings&,
                                        const TRefPtr<ICefClient>&, bool,
                                        TRefPtr<ICefBrowserViewDelegate>&) override {}
  bool OnPopupBrowserViewCreated(const TRefPtr<ICefBrowserView>&, const TRefPtr<ICefBrowserView>&, bool) override {
    return false;
  }
  TCefChromeToolbarType GetChromeToolbarType() override { return CEF_CTT_NONE; }
};

class TCefViewsFixture : public TCefComponentFixture {
 protected:
  // Runs aWork on the runtime's UI thread; a failed expectation there is the test's.
  static void OnUi(const std::function<void()>& aWork);
};

// The scripted copy's recorded Views calls: the creation exports ("object" "export")
// and each structure function ("object" the structure of the object's own kind,
// "id" the object, "member", "index" from the first member after the counted base,
// "arguments" with views as {"view": id}, "kept" the references the runtime kept).
[[nodiscard]] QJsonArray ViewsCalls();
// The id the scripted copy gave the object its last aExport call made; 0 for none.
[[nodiscard]] int MadeBy(const QString& aExport);
