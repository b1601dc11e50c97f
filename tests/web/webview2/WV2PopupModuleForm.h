#pragma once
// The main data module as the WebView2 tab and its popup window ask it: it records
// the new tabs and popups it is asked for, answers each through a hook the test sets
// (refused without one), says which addresses the phishing list holds, and records
// the windows asked to go.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "support/web/PageModuleForm.h"
#include "web/common/uPopUpModuleLinks.h"
#include "web/common/uPopupFormLinks.h"

class TWV2PopupModuleForm final : public TPageModuleForm, public IPopupModule {
 public:
  using TWindowHook = std::function<bool(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs, bool aPrivateMode)>;
  using TPageModuleForm::TPageModuleForm;

  bool RequestNewPopup_Web_WV2(std::shared_ptr<IWV2NewWindowArgsLink> aArgs, bool aPrivateMode) override {
    Popups.emplace_back(aArgs != nullptr, aPrivateMode);
    return OnPopup && OnPopup(aArgs, aPrivateMode);
  }
  bool RequestNewTab_Web_WV2(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs, bool aBkgTab,
                             bool aPrivateMode) override {
    Tabs.emplace_back(aBkgTab, aPrivateMode);
    return OnTab && OnTab(aArgs, aPrivateMode);
  }
  std::vector<std::pair<bool, bool>> Popups;  // (arguments given, private)
  std::vector<std::pair<bool, bool>> Tabs;    // (background, private)
  TWindowHook OnPopup;
  TWindowHook OnTab;
  // The address the phishing list holds (answered 1), and the windows asked to go.
  QString Phishing;
  std::vector<int> DestroyedForms;
  int FormIDs = 0;

  void SetLastFormID(int) override {}
  quint32 NextWebBrowserID() const override { return 7; }
  bool EndingSession() const override { return false; }
  TGestureManager* GestureManager() const override { return nullptr; }
  win::HWND ModuleHandle() const override { return 0; }
  quint32 AllowedURI(const QString& aURI) override { return !Phishing.isEmpty() && aURI == Phishing ? 1 : 0; }
  bool AddAllowedURI(const QString&) override { return false; }
  bool SendPopupDestroyed() override { return false; }
  bool SendDestroyForm(int aFormID) override {
    DestroyedForms.push_back(aFormID);
    return true;
  }
  bool SendOpenNewTab(int, bool) override { return false; }
  void ReopenClosedTab() override {}
  bool RequestNewTab_URL(const QString&) override { return false; }
  bool RequestNewTab_Whois(const QString&) override { return false; }
  bool RequestNewTab_DNS(const QString&) override { return false; }
  bool RequestNewTab_EmailMessageEditor(const QString&, bool) override { return false; }
  bool RequestNewTab_Web(int, const QString&, const QString&, const QString&, bool, bool, bool, int) override {
    return false;
  }
  bool RequestNewTab_Text(const QStringList&, const QString&) override { return false; }
  bool RequestNewTab_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>&, bool, bool) override { return false; }
  bool RequestNewPopup_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>&, bool) override { return false; }
  bool RequestNewPopup_Web_CEF(const QString&, const QString&, const QString&, TPopUpInfo&) override {
    return false;
  }
};
