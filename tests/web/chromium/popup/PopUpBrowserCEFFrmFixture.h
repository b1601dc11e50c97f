#pragma once
// The Chromium popup window as the main data module makes it, over the scripted
// copy of the runtime (whose browsers report back on the runtime's own threads),
// a real service object in a temporary profile and a recording main data module
// that gives the window its ids and its gesture manager. (The Chromium tab's
// fixture cannot be included here: the popup's and the tab's message numbers
// share names.)
#include <functional>
#include <memory>
#include <vector>

#include "ManagerTestDoubles.h"
#include "chromium/component/CefComponentFixture.h"
#include "foundation/TestDialogService.h"
#include "support/manager/ManagerFixture.h"
#include "support/web/RecordingPopUpBrowserFrm.h"
#include "web/chromium/uHTTPCEFPanelLinks.h"
#include "web/chromium/uPopUpBrowserCEFFrm.h"

// The window with what the tests look into: its messages and the protected steps.
class TTestCEFPopup final : public TPopUpBrowserCEFFrm {
 public:
  using TPopUpBrowserCEFFrm::TPopUpBrowserCEFFrm;
  // As the engines' popups do: the timers, whose threads call into this window, stop
  // before its destruction begins (the window's own overrides end with this destructor).
  ~TTestCEFPopup() override {
    BeforeDestruction();
    DestroyObjects();
  }
  using TPopUpBrowserCEFFrm::BeforeNavigation;
  using TPopUpBrowserCEFFrm::BrowserBack;
  using TPopUpBrowserCEFFrm::ClosePopup;
  using TPopUpBrowserCEFFrm::MarkClosingBrowser;
  using TPopUpBrowserCEFFrm::SetBlockedURI;
  using TPopUpBrowserCEFFrm::WebBrowserAddressChange;
  using TPopUpBrowserCEFFrm::WebBrowserAfterCreated;
  using TPopUpBrowserCEFFrm::WebBrowserCertificateError;
  using TPopUpBrowserCEFFrm::WebBrowserJsdialog;
  using TPopUpBrowserCEFFrm::WebBrowserTitleChange;
  using TPopUpBrowserCEFFrm::WebBrowserBeforeBrowse;
  using TPopUpBrowserCEFFrm::WebBrowserBeforeResourceLoad;
  using TPopUpBrowserCEFFrm::WebBrowserBeforePopup;
  using TPopUpBrowserCEFFrm::WebBrowserLoadError;
  using TPopUpBrowserCEFFrm::WebBrowserRenderProcessTerminated;
  using TPopUpBrowserCEFFrm::WebBrowserProcessMessageReceived;
  using TPopUpBrowserCEFFrm::WebBrowserFullScreenModeChange;
  using TPopUpBrowserCEFFrm::WebBrowserSelectClientCertificate;
  using TPopUpBrowserCEFFrm::WebBrowserCursorChange;
  using TPopUpBrowserCEFFrm::WebBrowserPreKeyEvent;
  using TPopUpBrowserCEFFrm::WebBrowserFileDialog;
  using TPopUpBrowserCEFFrm::WebBrowserBeforeContextMenu;
  using TPopUpBrowserCEFFrm::WebBrowserContextMenuCommand;
  using TPopUpBrowserCEFFrm::WebBrowserContainerGesture;
  void SetInitializedPopup(bool aValue) { FInitializedPopup = aValue; }
  void SetCanUnloadForTest(bool aValue) { FCanUnload = aValue; }
  // How often aMsg reached the window.
  int Served(win::UINT aMsg) const;
  int CloseRequests = 0;

 protected:
  void WndProc(TMessage& aMessage) override;
  void CloseBrowser(bool aForceClose) override;

 private:
  std::vector<win::UINT> FServed;
};

// The main data module as the Chromium popup window asks it for a hidden tab
// that takes a page's new browser: the test's TabParams answers (none: no tabbed
// window has one), and each new web tab's page to show is recorded.
class TCEFPopupModuleForm final : public TRecordingPopupModuleForm, public ICEFPopupTabModule {
 public:
  using TRecordingPopupModuleForm::TRecordingPopupModuleForm;
  using TTabParams = std::function<bool(const TCefPopupFeaturesLink&, ICefWindowInfoLink&,
                                        std::shared_ptr<ICefClientLink>&, int&, int, bool)>;
  TTabParams TabParams;
  std::vector<int> ShownPageIDs;

  bool RequestCEFTabParams(const TCefPopupFeaturesLink& aFeatures, ICefWindowInfoLink& aWindowInfo,
                           std::shared_ptr<ICefClientLink>& aClient, int& aPageID, int aPageType,
                           bool aPrivateMode) override {
    return TabParams && TabParams(aFeatures, aWindowInfo, aClient, aPageID, aPageType, aPrivateMode);
  }
  bool RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer, const QString& aFrameName,
                         bool aBkgTab, bool aAsk, bool aDelayed, int aShowPageID) override {
    ShownPageIDs.push_back(aShowPageID);
    return TRecordingPopupModuleForm::RequestNewTab_Web(aPageType, aURI, aReferer, aFrameName, aBkgTab, aAsk,
                                                        aDelayed, aShowPageID);
  }
};

class PopUpBrowserCEFFrmFixture : public TCefComponentFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A window made, named and built as the main data module makes it, not shown;
  // aBeforeCreation runs before AfterCreation. Without aWithModule the window has
  // no main data module (and so no gesture manager).
  TTestCEFPopup& MakePopup(bool aPrivate = false, const std::function<void(TTestCEFPopup&)>& aBeforeCreation = {},
                           bool aWithModule = true);
  // A shown window that opened aURL in its own browser, once the page is there.
  TTestCEFPopup& PopupAt(const QString& aURL);
  static void Pump();

  TDMSettings& Settings() const { return Service->Settings(); }
  TDownloadManager* Manager() const { return Service->Get(); }

  std::unique_ptr<TInstalledDialogService> Boxes;
  TPrivateDataFolders Folders;
  TMainModuleDouble Owner;
  std::shared_ptr<TThreadLog> Threads = std::make_shared<TThreadLog>();
  std::unique_ptr<TManagerFixture> Service;
  std::unique_ptr<TCEFPopupModuleForm> Module;
  // Windows made without the module.
  std::unique_ptr<TCustomForm> Orphans;
  std::vector<TTestCEFPopup*> Popups;
  int NextFormID = 40;
  // Set before SetUp: the service runs its web database (saved logins).
  bool WebDatabase = false;
};
