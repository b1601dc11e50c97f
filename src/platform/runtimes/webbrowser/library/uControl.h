#pragma once
// The control: the automation interface over the scripted pages or the engine's, its
// embedding in a host window with the host's site and event sinks, and its own
// command target.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webbrowser/api/uWebBrowser.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserEvents.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserHost.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserDocument.h"
#include "platform/runtimes/webbrowser/library/uControlWindows.h"
#include "platform/runtimes/webbrowser/library/uDocument.h"
#include "platform/runtimes/webbrowser/library/uEngineControl.h"
#include "platform/runtimes/webbrowser/library/uEngineDocumentPage.h"
#include "platform/runtimes/webbrowser/library/uFrame.h"
#include "platform/runtimes/webbrowser/library/uLater.h"
#include "platform/runtimes/webbrowser/library/uPageEngine.h"
#include "platform/runtimes/webbrowser/library/uScriptedPage.h"

#include <QJsonObject>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>
#include <vector>

namespace webbrowser::runtime {

class TControl final
    : public com::TComObject<TControl, IWebBrowser2, IWebBrowserEmbedding, IOleCommandTarget, IViewObject,
                             IScriptedPage, IEngineControl>,
      public IPageEvents {
 public:
  explicit TControl(std::uint64_t aOwner);
  ~TControl();

  HRESULT QueryInterface(REFIID aIid, void** aObject) override;

  // IDispatch: the properties.
  HRESULT GetIDOfName(LPCWSTR aName, DISPID* aDispId) override;
  HRESULT Invoke(DISPID aDispId, std::uint16_t aFlags, TVariant* aArgs, std::int32_t aCount,
                 TVariant* aResult) override;

  // IWebBrowser2
  HRESULT GoBack() override;
  HRESULT GoForward() override;
  HRESULT GoHome() override;
  HRESULT GoSearch() override;
  HRESULT Navigate(LPCWSTR aUrl, const TVariant* aFlags, const TVariant* aTargetFrameName, const TVariant* aPostData,
                   const TVariant* aHeaders) override;
  HRESULT Navigate2(const TVariant* aUrl, const TVariant* aFlags, const TVariant* aTargetFrameName,
                    const TVariant* aPostData, const TVariant* aHeaders) override;
  HRESULT Refresh() override;
  HRESULT Refresh2(const TVariant* aLevel) override;
  HRESULT Stop() override;
  HRESULT Quit() override;
  HRESULT ClientToWindow(std::int32_t* aCx, std::int32_t* aCy) override;
  HRESULT PutProperty(LPCWSTR aProperty, const TVariant* aValue) override;
  HRESULT GetProperty(LPCWSTR aProperty, TVariant* aValue) override;
  HRESULT QueryStatusWB(std::int32_t aCmdId, std::int32_t* aFlags) override;
  HRESULT ExecWB(std::int32_t aCmdId, std::int32_t aCmdExecOpt, const TVariant* aIn, TVariant* aOut) override;
  HRESULT ShowBrowserBar(const TVariant* aClsid, const TVariant* aShow, const TVariant* aSize) override;
  HRESULT get_HWND(HWND* aWindow) override;

  // IWebBrowserEmbedding
  HRESULT SetClientSite(IUnknown* aSite) override;
  HRESULT InPlaceActivate(HWND aParent) override;
  HRESULT Advise(IDispatch* aSink, std::uint32_t* aCookie) override;
  HRESULT Unadvise(std::uint32_t aCookie) override;
  HRESULT OnAmbientPropertyChange(DISPID aDispId) override;
  HRESULT Close() override;

  // IOleCommandTarget
  HRESULT QueryStatus(const GUID* aGroup, ULONG aCount, OLECMD* aCommands, void* aText) override;
  HRESULT Exec(const GUID* aGroup, std::uint32_t aCmdId, std::uint32_t aCmdExecOpt, TVariant* aIn,
               TVariant* aOut) override;

  // IViewObject: the page drawn as the stand-in draws it, a plain white sheet.
  HRESULT Draw(std::uint32_t aAspect, std::int32_t aWidth, std::int32_t aHeight, std::uint32_t* aPixels) override;

  // IScriptedPage (uPageActions.cpp)
  HRESULT PageAction(const QJsonObject& aAction) override;

  // IEngineControl (uControlEngine.cpp)
  HRESULT AdoptPage(const std::shared_ptr<IHeldPage>& aPage, const QString& aUrl,
                    const std::optional<QRect>& aGeometry) override;

  // IPageEvents: what the engine's page tells the control (uControlEngine.cpp, the
  // page's requests of the host in uControlEngineRequests.cpp).
  bool PageNavigationStarting(const TPageNavigation& aNavigation) override;
  void PageLoadStarted() override;
  void PageNavigated(const QString& aUrl) override;
  void PageTitleChanged(const QString& aTitle) override;
  void PageStatusText(const QString& aText) override;
  void PageProgress(std::int32_t aPercent) override;
  void PageHistoryChanged(bool aCanGoBack, bool aCanGoForward) override;
  void PageCommandsChanged() override;
  void PageFrameComplete(const TPageFrame& aFrame) override;
  void PageLoadEnded(const TPageLoadEnd& aEnd) override;
  void PageSecure(bool aSecure) override;
  void PageNewWindow(const TPageNewWindow& aRequest, std::shared_ptr<IHeldPage> aPage) override;
  void PageCloseRequested() override;
  void PageGeometryRequested(const QRect& aGeometry, bool aMoved, bool aResized) override;
  bool PageMessageBox(TPageMessageKind aKind, const QString& aText) override;
  void PageDownloadRequested(const TPageDownload& aDownload) override;
  void PageContextMenu(const QPoint& aScreen, const QJsonObject& aTarget) override;
  bool PageKey(std::uint32_t aMessage, std::uint32_t aVirtualKey, std::uint32_t aShift) override;

 private:
  struct TRequest {
    QString Url;
    std::int32_t Flags = 0;
    QString TargetFrame;
    QString Headers;
    bool IntoHistory = true;
    QByteArray PostData;
  };
  // A load of a page the control has shown (back, forward, refresh).
  [[nodiscard]] static TRequest WithoutHistory(const QString& aUrl);
  // One step of a navigation; false ends it.
  using TStep = std::function<bool()>;

  [[nodiscard]] IDispatch* Self() { return static_cast<IWebBrowser2*>(this); }
  void Record(const QString& aMember, const QJsonObject& aArguments = {}) const;
  void RecordHost(const QString& aMember, const QJsonObject& aArguments = {}) const;
  // Calls every sink with the event; the arguments stay the caller's.
  void Fire(DISPID aDispId, std::vector<TVariant>& aArgs);
  void FireLater(DISPID aDispId, std::function<std::vector<TVariant>()> aArgs);
  // Fires an event with one "var" Boolean that starts false; true when a sink set it.
  [[nodiscard]] bool FireCancellable(DISPID aDispId, std::vector<TVariant> aArgs);

  [[nodiscard]] HRESULT StartNavigation(TRequest aRequest);
  void PlanNavigation(const TRequest& aRequest);
  void PlanFrame(const QString& aUrl);
  void RunSteps(std::uint64_t aGeneration);
  void EndNavigation();
  void ReadAmbientProperties();
  // The page's actions, each run from the loop (uPageActions.cpp).
  [[nodiscard]] bool RunPageAction(const QJsonObject& aAction);
  void OpenWindow(const QJsonObject& aAction);
  // Asks the host for a new window's control (NewWindow2, then NewWindow3 unless
  // cancelled): the control it handed over, null when none or cancelled; aLogged gets
  // what the host answered.
  [[nodiscard]] com::TComPtr<IDispatch> AskNewWindow(const QString& aUrl, std::uint32_t aFlags, QJsonObject& aLogged);
  // The host's answer (IDOK 1 for OK), the control's own OK without a host box.
  std::int32_t ShowPageMessage(const QJsonObject& aAction);
  void CloseWindow(const QJsonObject& aAction);
  void SetWindow(const QJsonObject& aAction);
  void DownloadFile(const QJsonObject& aAction);
  void AskHost(const QJsonObject& aAction);
  // Any of the events, its arguments given by the action; the "var" values the
  // sinks left go to the call log.
  void FireAnyEvent(const QJsonObject& aAction);
  void PrintPage();
  template <typename Interface>
  [[nodiscard]] com::TComPtr<Interface> HostService(const GUID& aService);
  void AskHostInfo();
  [[nodiscard]] std::intptr_t OnWindowMessage(const char* aClassName, std::uint32_t aMessage, std::uintptr_t aWParam,
                                              std::intptr_t aLParam);

  // The engine's pages (uControlEngine.cpp): whether this copy shows them, the engine
  // made at the first navigation (off the record for a private one) when it does;
  // aError the failure of a copy that shows them but cannot here.
  [[nodiscard]] bool UsesEngine(bool aPrivate, HRESULT& aError);
  [[nodiscard]] HRESULT EngineNavigate(const TRequest& aRequest);
  // The ambient download-control flags and agent, as the engine's settings.
  void ApplyEngineSettings();
  // An ExecWB command the engine's page carries out; false for the control's own.
  [[nodiscard]] bool EngineCommand(std::int32_t aCmdId);
  // Whether the engine's page can carry out that command now; none for the control's own.
  [[nodiscard]] std::optional<bool> EngineCommandEnabled(std::int32_t aCmdId) const;
  // The document of the engine's page (uControlEngineDocument.cpp): made as the page
  // at aUrl replaces the one before, following it; completed as its load ended with
  // the page's source and what the page's script gathers.
  void FollowEngineDocument(const QString& aUrl);
  void CompleteEngineDocument(const QString& aUrl);

  // What the engine's page tells comes from the engine's own signals: the control is
  // held while it answers (a sink may drop the last reference inside), and nothing
  // thrown reaches the engine's loop. A body that failed answers false.
  template <typename Body>
  auto HearPage(const char* aEvent, Body aBody) -> decltype(aBody()) {
    const auto hold = com::TComPtr<TControl>::Retain(this);
    if constexpr (std::is_void_v<decltype(aBody())>) {
      (void)Guarded(aEvent, [&] {
        aBody();
        return com::S_OK;
      });
    } else {
      decltype(aBody()) answer{};
      (void)Guarded(aEvent, [&] {
        answer = aBody();
        return com::S_OK;
      });
      return answer;
    }
  }

  [[nodiscard]] HRESULT ReadProperty(DISPID aDispId, TVariant& aValue);
  [[nodiscard]] HRESULT WriteProperty(DISPID aDispId, const TVariant& aValue);

  TLater fLater;
  TControlWindows fWindows;
  com::TComPtr<IUnknown> fSite;
  std::map<std::uint32_t, com::TComPtr<IDispatch>> fSinks;
  std::uint32_t fNextCookie = 1;

  // Navigation: the steps left of the one running, and its generation (a new
  // navigation, Stop or Close ends the old one's steps).
  std::deque<TStep> fSteps;
  std::uint64_t fGeneration = 0;
  bool fBusy = false;
  TReadyState fReadyState = READYSTATE_UNINITIALIZED;
  QString fLocationUrl;
  QString fLocationName;
  bool fSecure = false;
  QList<QString> fHistory;
  qsizetype fHistoryIndex = -1;
  std::vector<com::TComPtr<TFrame>> fFrames;
  // The document of the page shown; its frames' documents hang below it.
  com::TComPtr<TDocument> fDocument;

  // Read from the site's ambient properties at each navigation.
  std::int32_t fDownloadControl = 0;
  QString fAmbientUserAgent;

  // The writable properties, by dispatch id (Booleans as 0/1, the tool bar an integer).
  std::map<DISPID, std::int32_t> fFlags;
  QString fStatusText;
  struct TNamedValue {
    TVarType Type = VT_EMPTY;
    std::int32_t Value = 0;
    QString Text;
  };
  std::map<QString, TNamedValue> fNamedProperties;
  std::int32_t fZoom = 100;
  std::int32_t fTextZoom = 2;

  // The engine's page, while this copy shows real pages; the window it sits in.
  std::unique_ptr<IPageEngine> fEngine;
  // What the document of the engine's page shown asks of the page; its documents hold
  // it weakly (uControlEngineDocument.cpp).
  std::shared_ptr<TEngineDocumentPage> fDocumentPage;
  bool fScriptedPages = false;  // this copy has no engine: known from the first ask
  HWND fParent = 0;
  // The title the engine told for the load under way (empty: none yet).
  QString fLoadTitle;
  // The host's navigation the engine has not asked about yet: its flags and target.
  std::optional<TRequest> fHostNavigation;
  // The frames of the page shown asked about before their documents loaded, by address.
  std::deque<com::TComPtr<TFrame>> fStartingFrames;
  // The control shows a page another page opened: its closing is a child window's.
  bool fOpenedByPage = false;
  TLiveObject fLive;
};

}  // namespace webbrowser::runtime
