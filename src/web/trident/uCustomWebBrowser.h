#pragma once
// The host of the legacy browser control: a windowed control of the window layer in
// which the control sits. It wraps the control's automation interface in calls that
// never raise and do nothing while the control is not connected, turns the control's
// 41 events into component events, gives the host interfaces their default answers
// (the browser wrapper overrides them in part), shows page message boxes through the
// dialog service under a custom style, and under such a style covers the control's
// own scroll bars with styled ones kept in step with the page. Main thread only: the
// control, its events and the host-interface calls all run on the window thread.
//
// Properties whose names the window layer already uses carry a trailing underscore
// (Parent_, Name_, Visible_), as type_ does.
#include <QString>
#include <functional>
#include <memory>

#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webbrowser/api/uWebBrowser.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserDocument.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserHost.h"
#include "platform/vcl/Controls.h"

class TScrollBar;
class TWinContainer;

namespace trident {
class TWebBrowserSite;
class TWebBrowserEventSink;
class TWindowTimer;
}  // namespace trident

// The class library's style elements a control lets the style reach.
enum TStyleElement : unsigned { seFont = 0x1, seClient = 0x2, seBorder = 0x4 };
using TStyleElements = unsigned;

class TCustomWebBrowser : public TWinControl {
 public:
  using HRESULT = webbrowser::HRESULT;
  using IDispatch = webbrowser::IDispatch;
  using IUnknown = webbrowser::IUnknown;
  using TVariant = webbrowser::TVariant;
  template <typename... Args>
  using TEvent = std::function<void(TObject* Sender, Args...)>;

  explicit TCustomWebBrowser(TComponent* AOwner);
  ~TCustomWebBrowser() override;

  // A new parent re-creates the control's window (the page shown is loaded again);
  // none destroys it.
  void SetParent(TWinControl* aParent) override;
  void SetVisible(bool aValue) override;

  // --- The automation interface: connected first when it is not.
  [[nodiscard]] com::TComPtr<webbrowser::IWebBrowser2> ControlInterface();
  [[nodiscard]] com::TComPtr<webbrowser::IWebBrowser2> DefaultInterface() { return ControlInterface(); }
  // The control's window; 0 when not connected or when it has none.
  [[nodiscard]] win::HWND HWND();

  // --- Operations: nothing happens while not connected, and no failure of the
  // control reaches the caller. Arguments left out reach the control as "not given".
  void GoBack();
  void GoForward();
  virtual void GoHome();
  void GoSearch();
  void Navigate(const QString& URL);
  void Navigate(const QString& URL, const QString& Headers);
  void Navigate(const QString& URL, const TVariant& Flags, const TVariant& TargetFrameName = TVariant::NotGiven(),
                const TVariant& PostData = TVariant::NotGiven(), const TVariant& Headers = TVariant::NotGiven());
  void Navigate2(const TVariant& URL, const TVariant& Flags = TVariant::NotGiven(),
                 const TVariant& TargetFrameName = TVariant::NotGiven(),
                 const TVariant& PostData = TVariant::NotGiven(), const TVariant& Headers = TVariant::NotGiven());
  void Refresh();
  void Refresh2(const TVariant& Level = TVariant::NotGiven());
  void NormalRefresh();
  void Stop();
  void Quit();
  void ClientToWindow(int& pcx, int& pcy);
  void PutProperty(const QString& Property_, const TVariant& vtValue);
  // Null when not connected or on failure.
  [[nodiscard]] TVariant GetProperty(const QString& Property_);
  // 0 when not connected or on failure.
  [[nodiscard]] int QueryStatusWB(int cmdID);
  void ExecWB(int cmdID, int cmdexecopt);
  void ExecWB(int cmdID, int cmdexecopt, const TVariant& pvaIn);
  // True when the control accepted the command.
  [[nodiscard]] bool ExecWB(int cmdID, int cmdexecopt, const TVariant& pvaIn, TVariant& pvaOut);
  void ShowBrowserBar(const TVariant& pvaClsid, const TVariant& pvarShow = TVariant::NotGiven(),
                      const TVariant& pvarSize = TVariant::NotGiven());

  // --- The control's properties by dispatch id (empty, false or 0 while not connected).
  [[nodiscard]] com::TComPtr<IDispatch> Application();
  [[nodiscard]] com::TComPtr<IDispatch> Parent_();
  [[nodiscard]] com::TComPtr<IDispatch> Container();
  [[nodiscard]] com::TComPtr<IDispatch> Document();
  [[nodiscard]] bool TopLevelContainer();
  [[nodiscard]] QString type_();
  [[nodiscard]] QString LocationName();
  [[nodiscard]] QString LocationURL();
  [[nodiscard]] bool Busy();
  [[nodiscard]] QString Name_();
  [[nodiscard]] QString FullName();
  [[nodiscard]] QString Path();
  [[nodiscard]] webbrowser::TReadyState ReadyState();
  [[nodiscard]] bool Visible_();
  void SetVisible_(bool aValue);
  [[nodiscard]] bool StatusBar();
  void SetStatusBar(bool aValue);
  [[nodiscard]] QString StatusText();
  void SetStatusText(const QString& aValue);
  [[nodiscard]] int ToolBar();
  void SetToolBar(int aValue);
  [[nodiscard]] bool MenuBar();
  void SetMenuBar(bool aValue);
  [[nodiscard]] bool FullScreen();
  void SetFullScreen(bool aValue);
  [[nodiscard]] bool Offline();
  void SetOffline(bool aValue);
  [[nodiscard]] bool Silent();
  void SetSilent(bool aValue);
  [[nodiscard]] bool RegisterAsBrowser();
  void SetRegisterAsBrowser(bool aValue);
  [[nodiscard]] bool RegisterAsDropTarget();
  void SetRegisterAsDropTarget(bool aValue);
  [[nodiscard]] bool TheaterMode();
  void SetTheaterMode(bool aValue);
  [[nodiscard]] bool AddressBar();
  void SetAddressBar(bool aValue);
  [[nodiscard]] bool Resizable();
  void SetResizable(bool aValue);

  // The style elements the active style reaches; the styled scroll bars need the border.
  TStyleElements StyleElements() const { return FStyleElements; }
  void SetStyleElements(TStyleElements aValue);

  // --- Default answers of the host interfaces.
  virtual HRESULT ShowContextMenu(std::uint32_t dwID, const webbrowser::POINT* ppt, IUnknown* pcmdtReserved,
                                  IDispatch* pdispReserved);
  // Size, flags 0x40004 (no 3D border, themed); runs the scroll-bar update.
  virtual HRESULT GetHostInfo(webbrowser::DOCHOSTUIINFO* pInfo);
  virtual HRESULT ShowUI(std::uint32_t dwID, IUnknown* pActiveObject, IUnknown* pCommandTarget, IUnknown* pFrame,
                         IUnknown* pDoc);
  virtual HRESULT HideUI();
  virtual HRESULT UpdateUI();
  virtual HRESULT EnableModeless(bool fEnable);
  virtual HRESULT OnDocWindowActivate(bool fActivate);
  virtual HRESULT OnFrameWindowActivate(bool fActivate);
  virtual HRESULT ResizeBorder(const TRect* prcBorder, IUnknown* pUIWindow, bool fRameWindow);
  virtual HRESULT TranslateAccelerator(const webbrowser::TKeyMessage* lpMsg, const webbrowser::GUID* pguidCmdGroup,
                                       std::uint32_t nCmdID);
  virtual HRESULT GetOptionKeyPath(webbrowser::LPWSTR* pchKey, std::uint32_t dw);
  virtual HRESULT GetDropTarget(IUnknown* pDropTarget, IUnknown** ppDropTarget);
  virtual HRESULT GetExternal(IDispatch** ppDispatch);
  virtual HRESULT TranslateUrl(std::uint32_t dwTranslate, webbrowser::LPCWSTR pchURLIn,
                               webbrowser::LPWSTR* ppchURLOut);
  virtual HRESULT FilterDataObject(IUnknown* pDO, IUnknown** ppDORet);
  // A styled message dialog under a custom style whose hooks reach dialogs; else
  // E_NOTIMPL, and the control shows its own box.
  virtual HRESULT ShowMessage(webbrowser::HWND hwnd, webbrowser::LPCWSTR lpstrText, webbrowser::LPCWSTR lpstrCaption,
                              std::uint32_t dwType, webbrowser::LPCWSTR lpstrHelpFile, std::uint32_t dwHelpContext,
                              std::int32_t* plResult);
  virtual HRESULT ShowHelp(webbrowser::HWND hwnd, webbrowser::LPCWSTR pszHelpFile, std::uint32_t uCommand,
                           std::uint32_t dwData, webbrowser::POINT ptMouse, IDispatch* pDispatchObjectHit);
  virtual HRESULT QueryStatus(const webbrowser::GUID* CmdGroup, webbrowser::ULONG cCmds, webbrowser::OLECMD* prgCmds,
                              void* CmdText);
  // The script-error command of the host's command group.
  virtual HRESULT Exec(const webbrowser::GUID* CmdGroup, std::uint32_t nCmdID, std::uint32_t nCmdexecopt,
                       TVariant* pvaIn, TVariant* pvaOut);
  // An ambient property the control reads of its site; DISP_E_MEMBERNOTFOUND here.
  virtual HRESULT AmbientProperty(webbrowser::DISPID aDispId, TVariant& aValue);
  // A service the control asks of its site; none here (E_NOINTERFACE).
  virtual HRESULT QueryService(const webbrowser::GUID& aService, const webbrowser::IID& aIid, void** aObject);

  // --- The control's events, with its own names and parameters.
  TEvent<const QString& /*Text*/> OnStatusTextChange;
  TEvent<int /*Progress*/, int /*ProgressMax*/> OnProgressChange;
  TEvent<int /*Command*/, bool /*Enable*/> OnCommandStateChange;
  TNotifyEvent OnDownloadBegin;
  TNotifyEvent OnDownloadComplete;
  TEvent<const QString& /*Text*/> OnTitleChange;
  TEvent<const QString& /*szProperty*/> OnPropertyChange;
  TEvent<IDispatch* /*pDisp*/, const TVariant& /*URL*/, const TVariant& /*Flags*/, const TVariant& /*TargetFrameName*/,
         const TVariant& /*PostData*/, const TVariant& /*Headers*/, bool& /*Cancel*/>
      OnBeforeNavigate2;
  TEvent<com::TComPtr<IDispatch>& /*ppDisp*/, bool& /*Cancel*/> OnNewWindow2;
  TEvent<IDispatch* /*pDisp*/, const TVariant& /*URL*/> OnNavigateComplete2;
  TEvent<IDispatch* /*pDisp*/, const TVariant& /*URL*/> OnDocumentComplete;
  TNotifyEvent OnQuit;
  TEvent<bool /*Visible*/> OnVisible;
  TEvent<bool /*ToolBar*/> OnToolBar;
  TEvent<bool /*MenuBar*/> OnMenuBar;
  TEvent<bool /*StatusBar*/> OnStatusBar;
  TEvent<bool /*FullScreen*/> OnFullScreen;
  TEvent<bool /*TheaterMode*/> OnTheaterMode;
  TEvent<bool /*Resizable*/> OnWindowSetResizable;
  TEvent<int /*Left*/> OnWindowSetLeft;
  TEvent<int /*Top*/> OnWindowSetTop;
  TEvent<int /*Width*/> OnWindowSetWidth;
  TEvent<int /*Height*/> OnWindowSetHeight;
  TEvent<bool /*IsChildWindow*/, bool& /*Cancel*/> OnWindowClosing;
  TEvent<int& /*CX*/, int& /*CY*/> OnClientToHostWindow;
  TEvent<int /*SecureLockIcon*/> OnSetSecureLockIcon;
  TEvent<bool /*ActiveDocument*/, bool& /*Cancel*/> OnFileDownload;
  TEvent<IDispatch* /*pDisp*/, const TVariant& /*URL*/, const TVariant& /*Frame*/, const TVariant& /*StatusCode*/,
         bool& /*Cancel*/>
      OnNavigateError;
  TEvent<IDispatch* /*pDisp*/> OnPrintTemplateInstantiation;
  TEvent<IDispatch* /*pDisp*/> OnPrintTemplateTeardown;
  TEvent<IDispatch* /*pDisp*/, const TVariant& /*nPage*/, const TVariant& /*fDone*/> OnUpdatePageStatus;
  TEvent<bool /*bImpacted*/> OnPrivacyImpactedStateChange;
  TEvent<com::TComPtr<IDispatch>& /*ppDisp*/, bool& /*Cancel*/, std::uint32_t /*dwFlags*/,
         const QString& /*bstrUrlContext*/, const QString& /*bstrUrl*/>
      OnNewWindow3;
  TEvent<int /*PhishingFilterStatus*/> OnSetPhishingFilterStatus;
  TEvent<std::uint32_t /*dwWindowStateFlags*/, std::uint32_t /*dwValidFlagsMask*/> OnWindowStateChanged;
  TEvent<int /*lCauseFlag*/, IDispatch* /*pWB2*/, bool& /*Cancel*/> OnNewProcess;
  TEvent<const TVariant& /*URL*/, std::uint32_t /*dwCount*/> OnThirdPartyUrlBlocked;
  TEvent<IDispatch* /*pDisp*/, const TVariant& /*StartURL*/, const TVariant& /*RedirectURL*/,
         const TVariant& /*Frame*/, const TVariant& /*StatusCode*/>
      OnRedirectXDomainBlocked;
  TEvent<IDispatch* /*pDispWindow*/> OnBeforeScriptExecute;
  TEvent<std::uint32_t /*dwUniqueID*/, const QString& /*bstrWorkerLabel*/> OnWebWorkerStarted;
  TEvent<std::uint32_t /*dwUniqueID*/> OnWebWorkerFinsihed;
  // Raised by the script-error command.
  TEvent<const TVariant& /*AErrorLine*/, const TVariant& /*AErrorCharacter*/, const TVariant& /*AErrorMessage*/,
         const TVariant& /*AErrorCode*/, const TVariant& /*AErrorUrl*/, TVariant& /*AOut*/, bool& /*AHandled*/>
      OnShowScriptError;

  // --- The styled scroll bars (for the window layer's tests and the wrapper).
  TScrollBar* VScrollBar() const { return FVScrollBar; }
  TScrollBar* HScrollBar() const { return FHScrollBar; }
  TWinContainer* VScrollBarContainer() const { return FVScrollBarContainer; }
  TWinContainer* HScrollBarContainer() const { return FHScrollBarContainer; }
  TWinContainer* ScrollCornerContainer() const { return FScrollCornerContainer; }
  // Whether timer 10 (the bars' second look after they showed) is running.
  bool ScrollBarTimerActive() const { return FScrollBarTimer != nullptr; }

 protected:
  void WndProc(TMessage& aMessage) override;
  void PaintWindow(gfx::HDC aDC) override;
  void Resize() override;

  // The scroll-bar update: the bars' extents, pages and visibility from the page.
  void UpdateScrollBars();
  // The bars' positions from the page's scroll offsets, then the update.
  void UpdateScrollPositions();

 private:
  friend class trident::TWebBrowserEventSink;

  // Window creation and destruction keep the page shown.
  void CreateWnd();
  void DestroyWnd();
  // Makes the control through its class id and sits it in the window.
  void CreateControl();
  void DestroyControl();
  void Connect();
  [[nodiscard]] bool Connected() const { return static_cast<bool>(FIntf); }

  [[nodiscard]] TVariant ReadProperty(webbrowser::DISPID aDispId);
  void WriteProperty(webbrowser::DISPID aDispId, TVariant aValue);
  [[nodiscard]] bool BoolProperty(webbrowser::DISPID aDispId);
  [[nodiscard]] int IntProperty(webbrowser::DISPID aDispId);
  [[nodiscard]] QString TextProperty(webbrowser::DISPID aDispId);
  [[nodiscard]] com::TComPtr<IDispatch> DispatchProperty(webbrowser::DISPID aDispId);

  // The control's event: its handler, then what the event does to the bars.
  HRESULT InvokeEvent(webbrowser::DISPID aDispId, TVariant* aArgs, std::int32_t aCount);
  void RaiseEvent(webbrowser::DISPID aDispId, TVariant* aArgs);

  // The styled scroll bars (uCustomWebBrowserScrollBars.cpp).
  [[nodiscard]] bool CustomStyleActive() const;
  // Under a custom style with the border element, over pages that do not draw their
  // own bars (the web engine's do: its bars are never covered).
  [[nodiscard]] bool StyledScrollBarsWanted() const;
  [[nodiscard]] bool ScrollBarsActive() const;
  void SetupScrollBars();
  void LayoutScrollBars(bool aBringToFront);
  void ScrollBarChanged();
  void ScrollBarTimerFired();
  [[nodiscard]] com::TComPtr<webbrowser::IHTMLDocument> HtmlDocument();
  [[nodiscard]] bool HasServerWindow() const;

  // The script-error command (uCustomWebBrowserHost.cpp).
  HRESULT ShowScriptError(TVariant* pvaIn, TVariant* pvaOut);

  int FLSM_CXHTHUMB = 0;
  int FLSM_CYVTHUMB = 0;
  TScrollBar* FVScrollBar = nullptr;  // owned as a component
  TScrollBar* FHScrollBar = nullptr;  // owned as a component
  TWinContainer* FVScrollBarContainer = nullptr;  // owned as a component
  TWinContainer* FHScrollBarContainer = nullptr;  // owned as a component
  TWinContainer* FScrollCornerContainer = nullptr;  // owned as a component
  TWinControl* FScrollParent = nullptr;
  QString FLastUrl;
  com::TComPtr<webbrowser::IWebBrowser2> FIntf;

  // What the control holds of the host, and the control as its host made it.
  com::TComPtr<trident::TWebBrowserSite> FSite;
  com::TComPtr<trident::TWebBrowserEventSink> FSink;
  com::TComPtr<IUnknown> FOleObject;
  std::uint32_t FCookie = 0;
  bool FWindowCreated = false;
  TStyleElements FStyleElements = seFont | seClient | seBorder;
  std::unique_ptr<trident::TWindowTimer> FScrollBarTimer;  // timer 10
  // Gone with the browser: a handler that freed it is noticed.
  std::shared_ptr<int> FAlive = std::make_shared<int>(0);
};
