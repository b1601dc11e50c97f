#pragma once
// A popup window of a test engine: every virtual operation of the popup base it
// overrides only records its name (and its address where it has one), its own
// pending-task bit opens an address in a new tab, and its TAB_PENDING_TASK
// handler takes the mask as an engine window does. Beside it, a main form whose
// main data module records what popups ask of it.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/vcl/Forms.h"
#include "platform/vcl/Gestures.h"
#include "ui/dialogs/uMainDataModuleLink.h"
#include "ui/pages/uPageModuleLinks.h"
#include "web/common/uPopUpBrowserFrm.h"
#include "web/common/uPopUpModuleLinks.h"

// The engine's own bit: open PendingNewTabURI in a new tab.
constexpr quint32 PENDINGTASK_TEST_NEWTAB = 0x8000;

class TRecordingPopUpBrowserFrm : public TPopUpBrowserFrm {
 public:
  explicit TRecordingPopUpBrowserFrm(TComponent* AOwner) : TPopUpBrowserFrm(AOwner) {}
  // As the engines' popups do: the timers, whose threads post to this window, stop
  // before its destruction begins.
  ~TRecordingPopUpBrowserFrm() override {
    BeforeDestruction();
    DestroyObjects();
  }

  QStringList Calls;
  // Each handler run's mask and the address each LoadNewURI got.
  std::vector<quint32> HandledMasks;
  QStringList LoadedURIs;
  QString PendingNewTabURI;
  bool CanUnloadAnswer = false;

  // The overlays' and the bits' shared state, for the tests.
  using TPopUpBrowserFrm::Activate;
  using TPopUpBrowserFrm::SetBlockedURI;
  void SetStopping(bool aValue) { FStopping = aValue; }
  // -1: the central service manager's engine.
  int SearchEngine = -1;
  int SelectedSearchEngine() override {
    return SearchEngine >= 0 ? SearchEngine : TPopUpBrowserFrm::SelectedSearchEngine();
  }
  using TPopUpBrowserFrm::RaisePendingTask;
  // Tests post the timers' ticks themselves: the threads tick no more.
  void HoldTimers();
  // The three timers' threads run their loops.
  bool TimersReady() const;

 protected:
  void WndProc(TMessage& aMessage) override;
  bool GetCanUnload() override { return Record("GetCanUnload"), CanUnloadAnswer; }
  void SetBrowserVisible(bool aValue) override { Record(aValue ? "SetBrowserVisible(true)" : "SetBrowserVisible(false)"); }
  void SetBrowserEnabled(bool aValue) override { Record(aValue ? "SetBrowserEnabled(true)" : "SetBrowserEnabled(false)"); }
  bool LoadNewURI(const QString& aURI) override;
  void PendingTaskOpenURI(const QString& aURI) override;
  void HideWebBrowser() override { Record("HideWebBrowser"); }
  void ShowWebBrowser() override { Record("ShowWebBrowser"); }
  void BrowserPrint() override { Record("BrowserPrint"); }
  void BrowserSearch() override { Record("BrowserSearch"); }
  void BrowserSearchNext() override { Record("BrowserSearchNext"); }
  void BrowserBack() override { Record("BrowserBack"); }
  void BrowserFavorites() override { Record("BrowserFavorites"); }
  void BrowserForward() override { Record("BrowserForward"); }
  void BrowserRefresh(bool aIgnoreCache) override { Record(aIgnoreCache ? "BrowserRefresh(true)" : "BrowserRefresh(false)"); }
  void BrowserStop() override { Record("BrowserStop"); }
  void BrowserHome() override { Record("BrowserHome"); }
  void IncZoomStep() override { Record("IncZoomStep"); }
  void DecZoomStep() override { Record("DecZoomStep"); }
  bool ResetZoomStep() override { return Record("ResetZoomStep"), true; }

 public:
  void SwitchToFullScreen(int aAction) override;

 private:
  void Record(const char* aCall) { Calls << QString::fromLatin1(aCall); }
  void HandlePendingTasks();
};

// The application's main form for a test: it is its own main data module, with
// the service object a test gives it, and hands out the windows a test makes for
// the legacy engine's new windows.
class TRecordingPopupModuleForm : public TCustomForm,
                                        public IMainDataModuleForm,
                                        public IMainDataModule,
                                        public IPopupModule,
                                        public IPageModule {
 public:
  explicit TRecordingPopupModuleForm(TComponent* AOwner) : TCustomForm(AOwner) {}

  int LastFormID = -1;
  quint32 NextID = 7;
  bool Ending = false;
  TGestureManager Gestures;
  quint32 AllowedAnswer = 0;
  QStringList Allowed;
  int PopupsDestroyed = 0;
  std::vector<int> DestroyedForms;
  QStringList Requests;
  TDownloadManager* Manager = nullptr;
  int LastWebPageType = 0;
  bool LastWebTabInBackground = false;
  QStringList LastTextTab;
  // The control a new legacy tab or popup would have (private mode given); none without.
  using TNewWindow = std::function<std::shared_ptr<IWebBrowserDispatchLink>(bool aPrivateMode)>;
  TNewWindow NewLegacyTab, NewLegacyPopup;

  IMainDataModule* MainDataModule() const override { return const_cast<TRecordingPopupModuleForm*>(this); }
  TDownloadManager* DownloadManager() const override { return Manager; }
  void UpdateAllCfg() override {}

  void SetLastFormID(int aFormID) override { LastFormID = aFormID; }
  quint32 NextWebBrowserID() const override { return NextID; }
  bool EndingSession() const override { return Ending; }
  TGestureManager* GestureManager() const override { return const_cast<TGestureManager*>(&Gestures); }
  win::HWND ModuleHandle() const override { return Handle(); }
  quint32 AllowedURI(const QString& aURI) override { return Requests << QStringLiteral("AllowedURI ") + aURI, AllowedAnswer; }
  bool AddAllowedURI(const QString& aURI) override { return Allowed << aURI, true; }
  bool SendPopupDestroyed() override { return ++PopupsDestroyed, true; }
  bool SendDestroyForm(int aFormID) override { return DestroyedForms.push_back(aFormID), true; }
  bool SendOpenNewTab(int, bool) override { return Request("SendOpenNewTab"); }
  void ReopenClosedTab() override { (void)Request("ReopenClosedTab"); }
  bool RequestNewTab_URL(const QString& aURL) override { return Request("RequestNewTab_URL " + aURL); }
  bool RequestNewTab_Whois(const QString&) override { return Request("RequestNewTab_Whois"); }
  bool RequestNewTab_DNS(const QString&) override { return Request("RequestNewTab_DNS"); }
  bool RequestNewTab_EmailMessageEditor(const QString& aURI, bool) override {
    return Request("RequestNewTab_Email " + aURI);
  }
  bool RequestNewTab_Web(int aPageType, const QString& aURI, const QString&, const QString&, bool aBkgTab, bool,
                         bool, int) override {
    LastWebPageType = aPageType;
    LastWebTabInBackground = aBkgTab;
    return Request("RequestNewTab_Web " + aURI);
  }
  bool RequestNewTab_Text(const QStringList& aStrings, const QString& aTabCaption) override {
    LastTextTab = aStrings;
    return Request("RequestNewTab_Text " + aTabCaption);
  }
  bool RequestNewTab_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp, bool aBkgTab,
                            bool aPrivateMode) override {
    if (NewLegacyTab) ppDisp = NewLegacyTab(aPrivateMode);
    return Request(QStringLiteral("RequestNewTab_Web_IE %1 %2").arg(aBkgTab).arg(aPrivateMode));
  }
  bool RequestNewPopup_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp, bool aPrivateMode) override {
    if (NewLegacyPopup) ppDisp = NewLegacyPopup(aPrivateMode);
    return Request(aPrivateMode ? "RequestNewPopup_Web_IE private" : "RequestNewPopup_Web_IE");
  }
  bool RequestNewPopup_Web_CEF(const QString&, const QString&, const QString&, TPopUpInfo&) override {
    return Request("RequestNewPopup_Web_CEF");
  }

  QString GetParameters(int) const override { return {}; }
  int ParameterCount() const override { return 0; }
  bool UsedParameters() const override { return false; }
  void SetUsedParameters(bool) override {}
  bool RequestNewTabbedForm_URL(const QString& aURL, bool aPrivateMode) override {
    return Request(QStringLiteral("RequestNewTabbedForm_URL %1 %2").arg(aURL).arg(aPrivateMode));
  }
  bool SendCompMessage(win::UINT, win::WPARAM, win::LPARAM) override { return false; }

 private:
  bool Request(const QString& aWhat) { return Requests << aWhat, true; }
};
