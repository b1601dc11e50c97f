#pragma once
// A core web view's page over the web engine: a view inside a container under the
// controller's parent window, its bounds, visibility and zoom the controller's. The
// engine's navigation question is answered at once by the view's NavigationStarting;
// its signals become the view's other events. Lives on the engine's (main) thread.
#include "platform/runtimes/webview2/library/uPageEngine.h"

#include <memory>
#include <vector>

class QWebEngineProfile;
class QWebEngineView;

namespace qtengine {
class TQtBrowserPage;
class TQtBrowserWindow;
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
  void Adopt(IHeldPage& aPage, const QString& aUri) override;

 private:
  // The hooks of the page the view shows now (its first, or one it adopted).
  void Connect(qtengine::TQtBrowserPage& aPage);
  // Null once the host deleted its window, and the page with it.
  [[nodiscard]] QWebEngineView* View() const;
  [[nodiscard]] TPageHistory History() const;

  IPageEvents& fEvents;
  // Declared before the window, so that the page goes before its profile.
  std::unique_ptr<QWebEngineProfile> fOwnProfile;
  std::unique_ptr<qtengine::TQtBrowserWindow> fWindow;
  qtengine::TQtUserInput* fInput = nullptr;  // owned by the view
  bool fVisible = true;
  QByteArray fUserAgent;  // the requests' header; empty: the engine's own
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
  static void Inside(const std::shared_ptr<TCalls>& aCalls, Tell aTell);
};

}  // namespace webview2::runtime
