#pragma once
// A core web view's page over the web engine: a view inside a container under the
// controller's parent window, its bounds, visibility and zoom the controller's. The
// engine's navigation question is answered at once by the view's NavigationStarting;
// its signals become the view's other events. Lives on the engine's (main) thread.
#include "platform/runtimes/qtwebengine/uQtAdoptedLoad.h"
#include "platform/runtimes/qtwebengine/uQtHeldPage.h"
#include "platform/runtimes/qtwebengine/uQtPermissionQuestion.h"
#include "platform/runtimes/webview2/library/uPageEngine.h"

#include <QJsonObject>
#include <map>
#include <memory>
#include <vector>

class QWebEngineDownloadRequest;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

namespace qtengine {
class TQtBrowserPage;
class TQtBrowserWindow;
class TQtFindBar;
class TQtUserInput;
}  // namespace qtengine

namespace webview2::runtime {

class TQtPageEngine final : public IPageEngine {
 public:
  // aProfile outlives the page; a private page brings its own (aOwnProfile).
  TQtPageEngine(const TPageStart& aStart, IPageEvents& aEvents, QWebEngineProfile* aProfile,
                std::unique_ptr<QWebEngineProfile> aOwnProfile);
  ~TQtPageEngine() override;
  TQtPageEngine(const TQtPageEngine&) = delete;
  TQtPageEngine& operator=(const TQtPageEngine&) = delete;

  void Load(const QString& aUri) override;
  void LoadHtml(const QString& aHtml) override;
  void Reload() override;
  void ReloadIgnoringCache() override;
  void Stop() override;
  void GoBack() override;
  void GoForward() override;
  void Apply(const TPageSettings& aSettings) override;
  void RunScript(const QString& aScript, std::function<void(const QString& aJson)> aDone) override;
  void SetBounds(const RECT& aBounds) override;
  void SetVisible(bool aVisible) override;
  void SetZoomFactor(double aFactor) override;
  [[nodiscard]] HRESULT SetParentWindow(HWND aParent) override;
  void SetMuted(bool aMuted) override;
  void Html(std::function<void(const QString&)> aDone) override;
  [[nodiscard]] engine::TBrowserData Entries() const override;
  [[nodiscard]] QImage Picture() const override;
  void ClearCache() override;
  void Adopt(const std::shared_ptr<IHeldPage>& aPage, const QString& aUri) override;
  void ShowMenu(const POINT& aLocation, const std::vector<TPageMenuEntry>& aEntries,
                std::function<void(std::int32_t)> aChosen) override;
  void RunMenuCommand(std::int32_t aCommandId) override;
  void PrintToPdf(const QString& aPath, const TPrintValues& aLayout, std::function<void(bool)> aDone) override;
  void AddDocumentScript(const QString& aId, const QString& aScript) override;
  void RemoveDocumentScript(const QString& aId) override;
  void Print() override;
  void OpenFindBar() override;
  void OpenDevTools() override;
  void SetOffline(bool aOffline) override;
  void SaveMhtml(std::function<void(const QByteArray&)> aDone) override;
  // In the page the view shows now (uQtPageSiteData.cpp).
  void ClearSiteStores(const QUrl& aOrigin, const QList<engine::TSiteStore>& aStores,
                       std::function<void(const QStringList&)> aDone) override;
  [[nodiscard]] std::shared_ptr<IEngineCookies> Cookies() override;
  [[nodiscard]] QString OwnUserAgent() const override { return fOwnUserAgent; }

 private:
  // The hooks of the page the view shows now (its first, or one it adopted).
  void Connect(qtengine::TQtBrowserPage& aPage);
  // Null once the host deleted its window, and the page with it.
  [[nodiscard]] QWebEngineView* View() const;
  [[nodiscard]] TPageHistory History() const;
  // What the page asks of the user: the owner hears of it, then the runtime asks
  // (uQtPageQuestions.cpp).
  void ConnectQuestions(qtengine::TQtBrowserPage& aPage);
  // The view's own requests: its context menu goes to the view's events, a page's
  // print asks for a printer (uQtPageMenus.cpp).
  void ConnectView();

  IPageEvents& fEvents;
  // Declared before the window, so that the page goes before its profile.
  std::unique_ptr<QWebEngineProfile> fOwnProfile;
  std::unique_ptr<qtengine::TQtBrowserWindow> fWindow;
  qtengine::TQtUserInput* fInput = nullptr;  // owned by the view
  bool fVisible = true;
  // The owner's document scripts by id, which every page the view shows runs.
  std::map<QString, QString> fDocumentScripts;
  void InstallDocumentScripts(qtengine::TQtBrowserPage& aPage) const;
  bool fOffline = false;
  bool fDefaultScriptDialogs = true;
  qtengine::TPermissionQuestions fPermissions{false};
  qtengine::TQtFindBar* fFindBar = nullptr;  // owned by the view, made when first asked for
  // The developer tools' own window, made when first asked for; closing it only hides it.
  std::unique_ptr<QWebEngineView> fDevTools;
  // A page opened for a window, held until the engine is done opening it.
  qtengine::TQtHeldPageWait fHeldPage;
  void TakeAdopted(std::unique_ptr<qtengine::TQtBrowserPage> aPage, const QString& aUri);
  // The first load of a page adopted for a window, loaded again when the engine drops it.
  qtengine::TQtAdoptedLoad fAdoptedLoad;
  QJsonObject fMenuParams;  // the engine's parameters of the last context-menu request
  QByteArray fUserAgent;  // the requests' header; empty: the engine's own
  QString fOwnUserAgent;  // the engine's, as the page's profile sends it
  // The engine keeps one agent per profile, which the browsers on it share: another
  // agent reaches the page's scripts through a document script of its own.
  void ShowAgentToScripts(QWebEnginePage& aPage) const;
  std::vector<std::weak_ptr<IPageDownload>> fWaitingDownloads;  // asked about, not answered yet
  // Expires with the engine: a script's late answer finds nobody to tell.
  const std::shared_ptr<int> fAlive = std::make_shared<int>(0);
  // Shared with the page's hooks: how deep the engine's calls into them are, and
  // whether the engine went meanwhile (they tell nobody then).
  struct TCalls {
    int depth = 0;
    bool gone = false;
  };
  const std::shared_ptr<TCalls> fCalls = std::make_shared<TCalls>();
  // Runs aTell for one of the page's hooks, unless the engine has gone.
  template <typename Tell>
  static void Inside(const std::shared_ptr<TCalls>& aCalls, Tell aTell) {
    const std::shared_ptr<TCalls> calls = aCalls;  // the engine may go inside
    if (calls->gone) return;
    ++calls->depth;
    aTell();
    --calls->depth;
  }
};

}  // namespace webview2::runtime
