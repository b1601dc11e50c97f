#pragma once
// What the Views wrappers' tests share: delegates that answer nothing (the runtime
// then answers itself) for each kind of view, a fixture that runs work on the
// runtime's UI thread, where Views objects live, and the scripted copy's record of
// the Views calls.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <functional>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/component/uCEFBrowserViewDelegate.h"
#include "chromium/component/uCEFViewDelegate.h"

// The program's view delegate, which answers nothing, as the delegate of a kind of
// view whose delegate adds no callback of its own.
template <class TInterface, class TStruct>
class TSilentViewDelegate : public TCefViewDelegateOwn, public virtual TInterface {
 public:
  TSilentViewDelegate() : TCefViewDelegateOwn(sizeof(TStruct)) {}
};

using TSilentPanelDelegate = TSilentViewDelegate<ICefPanelDelegate, cef_panel_delegate_t>;
using TSilentWindowDelegate = TSilentViewDelegate<ICefWindowDelegate, cef_window_delegate_t>;
using TSilentButtonDelegate = TSilentViewDelegate<ICefButtonDelegate, cef_button_delegate_t>;
using TSilentMenuButtonDelegate = TSilentViewDelegate<ICefMenuButtonDelegate, cef_menu_button_delegate_t>;
using TSilentTextfieldDelegate = TSilentViewDelegate<ICefTextfieldDelegate, cef_textfield_delegate_t>;
using TSilentPlainViewDelegate = TCefViewDelegateOwn;
using TSilentBrowserViewDelegate = TCefBrowserViewDelegateOwn;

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
