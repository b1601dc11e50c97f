#pragma once
// A control's page over the web engine: a view filling the host window the control
// sits in, on the legacy engine's profile (or the off-the-record one of the private
// pages). The engine's navigation question is answered at once by the control's
// before-navigate; the page's signals become its other events. Lives on the engine's
// (main) thread.
#include "platform/runtimes/qtwebengine/uQtAdoptedLoad.h"
#include "platform/runtimes/qtwebengine/uQtHeldPage.h"
#include "platform/runtimes/webbrowser/library/uPageEngine.h"

#include <QObject>
#include <memory>

class QWebEngineLoadingInfo;
class QWebEngineProfile;
class QWebEngineView;

namespace qtengine {
class TQtBrowserPage;
class TQtBrowserWindow;
class TQtUserInput;
}  // namespace qtengine

namespace webbrowser::runtime {

class TQtPageEngine final : public IPageEngine {
 public:
  // aProfile outlives the page.
  TQtPageEngine(const TPageStart& aStart, IPageEvents& aEvents, QWebEngineProfile& aProfile);
  ~TQtPageEngine() override;
  TQtPageEngine(const TQtPageEngine&) = delete;
  TQtPageEngine& operator=(const TQtPageEngine&) = delete;

  void Navigate(const TPageRequest& aRequest) override;
  void GoBack() override;
  void GoForward() override;
  void Reload(bool aFromServer) override;
  void Stop() override;
  void Apply(const TPageSettings& aSettings) override;
  [[nodiscard]] HRESULT SetParentWindow(HWND aParent) override;
  void SetVisible(bool aVisible) override;
  void Focus() override;
  void SetZoom(std::int32_t aPercent) override;
  void SetTextSize(std::int32_t aSize) override;
  [[nodiscard]] bool CommandEnabled(TPageCommand aCommand) const override;
  void RunCommand(TPageCommand aCommand) override;
  [[nodiscard]] QString Source() const override { return fSource; }
  void RunScript(const QString& aScript, std::function<void(const QJsonValue&)> aDone) override;
  [[nodiscard]] bool Snapshot(std::int32_t aWidth, std::int32_t aHeight, std::uint32_t* aPixels) const override;
  void Adopt(const std::shared_ptr<IHeldPage>& aPage, const QString& aUrl) override;

 private:
  // The hooks of the page the view shows now (its first, or one it adopted).
  void Connect(qtengine::TQtBrowserPage& aPage);
  // Its loads: begun, ended (the source fetched first), failed.
  void ConnectLoads(qtengine::TQtBrowserPage& aPage);
  void LoadChanged(const QWebEngineLoadingInfo& aInfo);
  // What the page asks of the user and of its window.
  void ConnectPageRequests(qtengine::TQtBrowserPage& aPage);
  // The view's own: its context menu, its keys, the profile's downloads.
  void ConnectView(QWebEngineProfile& aProfile);
  // The downloads of the profile of the page shown (an adopted page keeps its opener's).
  void ConnectDownloads(QWebEngineProfile& aProfile);
  QMetaObject::Connection fDownloads;
  // Null once the host deleted its window, and the page with it.
  [[nodiscard]] QWebEngineView* View() const;
  void TellHistory();

  IPageEvents& fEvents;
  std::unique_ptr<qtengine::TQtBrowserWindow> fWindow;
  qtengine::TQtUserInput* fInput = nullptr;  // owned by the view
  bool fVisible = true;
  // The settings applied last, which a page adopted later takes too.
  TPageSettings fSettings;
  // The source of the page shown, fetched as its load ended.
  QString fSource;
  // The load under way met a certificate error (refused): its page is no secure one.
  bool fCertificateRefused = false;
  // A page opened for a window, held until the engine is done opening it.
  qtengine::TQtHeldPageWait fHeldPage;
  void TakeAdopted(std::unique_ptr<qtengine::TQtBrowserPage> aPage, const QString& aUrl);
  // The address the control heard of last: an adopted page's load has no change of its own.
  QString fToldUrl;
  // The first load of a page adopted for a window, loaded again when the engine drops it.
  qtengine::TQtAdoptedLoad fAdoptedLoad;
  // Expires with the engine, which the control may let go inside any of its events:
  // each hook of the page looks before it touches the engine, and again after telling.
  const std::shared_ptr<int> fAlive = std::make_shared<int>(0);
  [[nodiscard]] std::weak_ptr<int> Alive() const { return fAlive; }
};

// The legacy engine's profiles, one each per process: the normal one on the storage
// folder the host named (off the record without one), and the private pages' one;
// each made when first asked for (IfMade: null before).
[[nodiscard]] QWebEngineProfile& LegacyProfile(bool aPrivate);
[[nodiscard]] QWebEngineProfile* LegacyProfileIfMade(bool aPrivate);
// The agent of every legacy page, of a profile made later too. Only a changed agent is
// handed on: the engine hands it to every page of the profile, a page it has just opened
// for a window among them, which cannot take it yet.
void SetLegacyUserAgent(const QString& aAgent);

}  // namespace webbrowser::runtime
