#pragma once
// The Chromium tab's tests: a Chromium tab page on a shown form makes its panel
// through the page factory, over a real service object in a temporary profile
// (its settings database runs for real) and the scripted copy of the runtime,
// whose browsers report back on the runtime's own threads. The application's
// main form stands in for the main data module.
#include <QStringList>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "ManagerTestDoubles.h"
#include "chromium/component/CefComponentFixture.h"
#include "chromium/wrappers/uCEFRequestContext.h"
#include "foundation/TestDialogService.h"
#include "platform/vcl/Forms.h"
#include "support/manager/ManagerFixture.h"
#include "support/web/PageModuleForm.h"
#include "web/chromium/uHTTPCEFPanel.h"

class QColor;
class THTTPCEFTabPage;
class TImageResourceElement;

// The main data module as the tab sees it: the page module's stand-in, with the
// private context it shares and the new windows it is asked for.
class TCEFModuleForm final : public TPageModuleForm, public ICEFPanelModule {
 public:
  using TPageModuleForm::TPageModuleForm;
  bool RequestNewTabbedForm_URL(const QString& aURL, bool aPrivateMode) override {
    NewWindows << (aPrivateMode ? QStringLiteral("private ") : QString()) + aURL;
    return NewWindowAccepted;
  }
  // A context ShareFrom finds (as the main data module asks its windows' tab
  // bodies), else PrivateContext, when there is one.
  bool CreateSharedPrvCtxt(std::shared_ptr<ICefRequestContextLink>& aContext,
                           const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler) override;

  // Records "address frame disposition width x height private" and answers PopupAccepted.
  bool RequestCEFPopupParams(const QString& aTargetUrl, const QString& aTargetFrameName, int aTargetDisposition,
                             const TCefPopupFeaturesLink& aFeatures, ICefWindowInfoLink&,
                             std::shared_ptr<ICefClientLink>&, ICefBrowserSettingsLink&, bool aPrivateMode) override {
    PopupRequests << QStringLiteral("%1 %2 %3 %4x%5 %6")
                         .arg(aTargetUrl, aTargetFrameName)
                         .arg(aTargetDisposition)
                         .arg(aFeatures.Width)
                         .arg(aFeatures.Height)
                         .arg(aPrivateMode);
    return PopupAccepted;
  }

  void StartTor() override { ModuleCalls << QStringLiteral("StartTor"); }
  void ShutdownTor() override { ModuleCalls << QStringLiteral("ShutdownTor"); }
  void RefreshAllBrowsers() override { ModuleCalls << QStringLiteral("RefreshAllBrowsers"); }
  bool RequestURL(const QString& aURL, int aPageID) override {
    ModuleCalls << QStringLiteral("RequestURL %1 %2").arg(aURL).arg(aPageID);
    return true;
  }

  QStringList NewWindows;
  // The Tor switches and refreshes asked, in order.
  QStringList ModuleCalls;
  bool NewWindowAccepted = true;
  QStringList PopupRequests;
  bool PopupAccepted = false;
  TRefPtr<ICefRequestContext> PrivateContext;
  std::function<bool(std::shared_ptr<ICefRequestContextLink>&, const std::shared_ptr<ICefRequestContextHandlerLink>&)>
      ShareFrom;
  int ContextRequests = 0;
  // Whether the last request carried the handler of the asking browser.
  bool HandlerGiven = false;
};

// The tab as the tests watch it: the messages its window served, the thread
// that served them, and the reloads the gestures ask for.
class TWatchedCEFPanel final : public THTTPCEFPanel {
 public:
  using THTTPCEFPanel::THTTPCEFPanel;
  // A tab whose browser closed for good destroys its page and this panel with it.
  ~TWatchedCEFPanel() override { Trail->Destroyed = true; }
  // What outlives the panel: the messages served and whether it is gone.
  struct TTrail {
    std::vector<win::UINT> Served;
    bool Destroyed = false;
  };
  std::shared_ptr<TTrail> Trail = std::make_shared<TTrail>();
  void BrowserRefresh(bool aIgnoreCache) override { Log << QStringLiteral("refresh %1").arg(aIgnoreCache); }
  // How often aMsg was served.
  int Served(win::UINT aMsg) const;
  // The runtime's find result as the browser's find-result event hands it over.
  void RaiseFindResult(const TCefFindResult& aResult) {
    RaisePendingTask(PT_FIND_RESULT, [&] { FSearchRslt = aResult; });
  }

  QStringList Log;
  std::vector<win::UINT> Messages;
  std::vector<std::thread::id> MessageThreads;

 protected:
  void WndProc(TMessage& aMessage) override;
};

class HTTPCEFPanelFixture : public TCefComponentFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A Chromium tab page (page type 25 when private) on a shown 800 x 500 form;
  // aBeforeCreation runs on the page before it makes its panel. The page makes a
  // TWatchedCEFPanel, or with RealFactory the program's panel.
  THTTPCEFPanel& MakePanel(bool aPrivate = false,
                           const std::function<void(THTTPCEFTabPage&)>& aBeforeCreation = {});
  // The tab starts working once its worker reports ready: the tests begin after
  // its ready message was served.
  void AwaitWorkerReady(THTTPCEFPanel& aPanel);
  // CreateBrowserIfNeeded, then the after-created message served; false when it
  // did not come within fifteen seconds.
  [[nodiscard]] bool CreateBrowserAndWait(THTTPCEFPanel& aPanel);
  // Serves the main thread's messages (the posted ones included).
  static void Pump();
  // Closes the tab's browsers and waits until they are gone, or the tab with them
  // (a browser closed for good takes its page and panel along), as aGone tells;
  // the tab is not touched once aGone holds.
  [[nodiscard]] static bool CloseTabBrowsers(THTTPCEFPanel& aPanel, const std::function<bool()>& aGone);
  // A decoded 16 x 16 favicon of one colour, as the worker thread hands one over
  // (null when it does not decode); aURI its address, when given.
  static std::unique_ptr<TImageResourceElement> DecodedFavIcon(const QColor& aColour, const QString& aURI = {});

  TDMSettings& Settings() const { return Service->Settings(); }
  TDownloadManager* Manager() const { return Service->Get(); }

  // No test meets a real modal window: boxes and dialogs are recorded (made once
  // the application object, which installs the real service, exists).
  std::unique_ptr<TInstalledDialogService> Boxes;
  TPrivateDataFolders Folders;
  TMainModuleDouble Owner;
  std::shared_ptr<TThreadLog> Threads = std::make_shared<TThreadLog>();
  std::unique_ptr<TManagerFixture> Service;
  std::unique_ptr<TCEFModuleForm> Module;
  std::unique_ptr<TCustomForm> Form;
  THTTPCEFTabPage* Page = nullptr;
  THTTPCEFPanel* Panel = nullptr;
  TWatchedCEFPanel* Watched = nullptr;
  std::shared_ptr<TWatchedCEFPanel::TTrail> WatchedTrail;
  bool RealFactory = false;
  // Set before SetUp: the history database runs for real.
  bool HistoryDatabase = false;
  // Set before SetUp: web.db (saved logins) runs for real in the profile's folder.
  bool WebDatabase = false;
  // Set before SetUp: the bookmarks database (with the profile's first bookmarks) runs for real.
  bool BookmarksDatabase = false;
};
