#pragma once
// The engine-independent base of the stand-alone windows that show a page another
// page opened: the address strip with its padlock, the warning page, the sliding
// info panel, the autofill list and its hover timers, the browser state under a
// named mutex, the pending-task mask through which engine callbacks on other
// threads reach the main thread, the command messages, full screen, closing, the
// search addresses and the requests a popup passes to the main data module. The
// engine windows derive from it and supply the browser through the virtual
// operations.
//
// Main thread, except the pending-task raisers, OpenURI, the Status, PendingURI,
// CurrentURI, CurrentTitle and ShowLock accessors and the main content type,
// which engine callbacks call on their own threads. Lock order: the base never
// holds BrowserInfoMutex and PendingTaskMutex at once; the main content type's lock alone.
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

#include "web/common/uPopupFormLinks.h"
#include "ui/dialogs/uResourcelessChildForm.h"
#include "ui/pages/uTabPageLinks.h"
#include "web/common/uWebPanel.h"

class IPopupModule;
class QIODevice;
class TMainContentType;
class TCriticalSectionWrapper;
class TEventThread;
class TGestureManager;
class TImage;
class TLabel;
class TListBoxEx;
class TMutexWrapper;
class TPanel;
class TPanelEx;
class TWarningPanel;

// To an engine window: run the bits of its pending-task mask.
constexpr win::UINT TAB_PENDING_TASK = 33254;
// A popup's own messages; its home, full-screen and bookmark messages are the web
// panel's (uWebPanel.h). The main data module's keyboard commands (WEB_PRINT to
// WEB_STOP, 33672-33681) reach the popup it activated last as they reach a web panel.
constexpr win::UINT WEB_PENDING_ACTION = 33569;
constexpr win::UINT WEB_FULL_SCREEN_CHANGED = 33578;

// The base's pending-task bits; all others belong to the engine windows.
constexpr quint32 PENDINGTASK_STATUS = 0x1;
constexpr quint32 PENDINGTASK_LOCK = 0x2;
constexpr quint32 PENDINGTASK_TITLE = 0x4;
constexpr quint32 PENDINGTASK_ERRORMSG = 0x200;
constexpr quint32 PENDINGTASK_OPENDEFAULTAPP = 0x4000000;
constexpr quint32 PENDINGTASK_INFOPANEL = 0x10000000;

class TPopUpBrowserFrm : public TResourcelessChildFormEx, public virtual IPopupBrowserForm {
 public:
  explicit TPopUpBrowserFrm(TComponent* AOwner);
  ~TPopUpBrowserFrm() override;
  void AfterConstruction() override;
  // Runs DisableWebBrowser and tells the main data module the popup goes, once.
  // An engine window calls it first in its destructor, while its own overrides
  // still run; the base's destructor calls it when nobody did.
  void BeforeDestruction();

  // --- IPopupBrowserForm and the inherited steps
  void SetPrivateMode(bool aValue) override;
  void AfterCreation() override;
  bool InitializedPopup() const override { return FInitializedPopup; }
  bool ClosingBrowser() const override { return FClosingBrowser; }
  void UpdateCfg() override {}
  void UpdateTranslation() override;
  void BrowserRefresh(bool /*aIgnoreCache*/) override {}
  // The zoom steps: nothing in the base.
  void IncZoomStep() override {}
  void DecZoomStep() override {}
  void IncZoomPct() override {}
  void DecZoomPct() override {}
  void SendBrowserHome() override;
  void SendBrowserSwitchToFullScreen(int aAction) override;
  void SendAddBookMark() override;
  bool SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) override;
  void HandleMouseWheelMsg(TMessage& /*aMessage*/, bool& aHandled) override { aHandled = false; }
  bool CanCloseForm(bool aMustClose) override;

  // --- Browser state (any thread)
  int Status();
  void SetStatus(int aValue);
  QString PendingURI();
  void SetPendingURI(const QString& aValue);
  QString CurrentURI();
  void SetCurrentURI(const QString& aValue);
  QString CurrentTitle();
  void SetCurrentTitle(const QString& aValue);
  QString AvailableTitle();
  bool ShowLock();
  void SetShowLock(bool aValue);
  // Loads aURI on the main thread after the caller returned; false when posting failed.
  virtual bool OpenURI(const QString& aURI);

  // --- Pending tasks (any thread): only the first raise before the handler posts.
  void PendingTaskStatus() { RaisePendingTask(PENDINGTASK_STATUS, nullptr); }
  void PendingTaskLock(int aIcon);
  void PendingTaskSecure(bool aSecure) { PendingTaskLock(aSecure ? 6 : 0); }
  void PendingTaskTitle() { RaisePendingTask(PENDINGTASK_TITLE, nullptr); }
  void PendingTaskErrorMsg(const QString& aTitle, const QString& aMessage, const QString& aFailedURL);
  void PendingTaskOpenDefaultApp(const QString& aURI);
  void PendingTaskInfoPanel(const QString& aTitle, const QString& aMessage, TColor aColor);
  // The mask and the data of its bits, as an engine window's handler takes them
  // (under PendingTaskMutex; the fields consumed are cleared, the mask set to 0).
  // aTakeOwn copies the engine window's own bits' data under the same hold.
  struct TPendingTasks {
    quint32 Mask = 0;
    int SecureLockIcon = 0;
    QString ErrorTitle, ErrorMsg, FailedURL, OpenDefAppURI, InfoTitle, InfoMessage;
    TColor InfoColor = 0;
  };
  TPendingTasks TakePendingTasks(const std::function<void(quint32 aMask)>& aTakeOwn = {});
  quint32 PendingTask();

  // --- Main-thread updates
  bool UpdateURILabel(const QString& aURI);
  void UpdateURIFromDocument();
  void UpdateCaption();
  void UpdateLockIcon();
  void UpdateCursor();
  void UpdateStatusFromPendingURI();
  void UpdateURIPanelHeight();
  void RequestForcedRefresh();

  // --- Main document type
  void ResetMainContentType();
  [[nodiscard]] bool SetMainContentType(const QString& aContentType);
  bool MainContentTypeHTML();
  bool ValidMainContentType();

  // --- Overlays (uPopUpBrowserFrmOverlays.cpp)
  void ShowWarning(const QString& aURL, quint32 aType);
  void HideWarning();
  void CenterWarningPanel();
  void ShowInfoPanel(const QString& aTitle, const QString& aMessage, TColor aColor);
  void HideInfoPanel();
  void ShowAutoFill(const TRect& aRect);
  void HideAutoFill(bool aClear);
  bool AutoFillVisible() const;
  bool AutoFillFocused() const;
  bool MouseTimerEnabled() const;
  void SetMouseTimerEnabled(bool aValue);
  bool ListBoxTimerEnabled() const;
  void SetListBoxTimerEnabled(bool aValue);
  // 1 enter, 2 leave, any other value toggles.
  virtual void SwitchToFullScreen(int aAction);
  bool IsFullScreen() const { return FIsFullScreen; }

  // --- Search and external protocols (uPopUpBrowserFrmRequests.cpp)
  [[nodiscard]] bool GetSearchEngineURL(QString& aURL, QString& aQueryKey);
  QString BuildSearchURL(const QString& aText);
  // True: hand the address to another program.
  [[nodiscard]] bool HandleExternalProtocolURI(const QString& aURI);

  // --- Bookmarks
  void BrowserAddBookmark();
  void AddBookmark(const QString& aURI, const QString& aTitle, quint64 aIconHash);

  // --- Requests to the main data module and the central service manager
  void SendOpenNewTab(int aType, bool aClosePresentTab);
  void ReopenClosedTab();
  bool RequestNewTab_URL(const QString& aURL);
  bool RequestNewTab_Whois(const QString& aDomain);
  bool RequestNewTab_DNS(const QString& aDomain);
  bool RequestNewTab_EmailMessageEditor(const QString& aURI, bool aAsk);
  bool RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer, const QString& aFrameName,
                         bool aBkgTab, bool aAsk, bool aDelayed, int aShowPageID);
  bool RequestNewTab_Text(const QStringList& aStrings, const QString& aTabCaption);
  // In this window's private mode.
  bool RequestNewTab_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp, bool aBkgTab);
  bool RequestNewPopup_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp);
  bool RequestNewPopup_Web_CEF(const QString& aURI, const QString& aReferer, const QString& aWindowName,
                               TPopUpInfo& aPopUpInfo);
  // 0 allowed (also when the check fails), otherwise the warning type.
  quint32 IsAllowedURI(const QString& aURI, QStringList& aHashes);
  bool AddAllowedURI(const QString& aURI);
  bool PostToMainDataModule(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  bool NotifyPopupDestroyed();
  bool RequestDestroyForm();
  bool PingDomain(const QString& aDomain);
  void FlashDownloadFormIfHidden();

  // --- Properties
  QString DocumentURL() { return GetDocumentURL(); }
  QString DocumentTitle() { return GetDocumentTitle(); }
  bool BrowserVisible() { return GetBrowserVisible(); }
  void SetBrowserVisibleProp(bool aValue) { SetBrowserVisible(aValue); }
  bool BrowserEnabled() { return GetBrowserEnabled(); }
  bool CanUnload() { return GetCanUnload(); }
  int ParentPageType() { return GetParentPageType(); }
  // The central service manager's choice; an engine window may pick its own.
  virtual int SelectedSearchEngine();
  int DefaultWebBrowserPageType();
  quint8 PopUpBlocker();
  bool PopUpsAsTabs();
  bool Resizable() const { return FResizable; }
  bool PrivateMode() const { return FPrivateMode; }
  bool DefaultMustClose() const { return FDefaultMustClose; }
  bool EndingSession() const;
  TGestureManager* GestureManager() const;
  // The main data module's popup calls; nullptr without it.
  IPopupModule* PopupModule() const;
  quint32 WebBrowserID() const { return FWebBrowserID; }
  bool SelectedPageIsBrowser() { return GetSelectedPageIsBrowser(); }
  bool SelectedPageIsCEFBrowser() { return GetSelectedPageIsCEFBrowser(); }
  bool SelectedPageIsMediaPlayer() { return GetSelectedPageIsMediaPlayer(); }
  bool SelectedPageCanShowDevTools() { return GetSelectedPageCanShowDevTools(); }
  bool SelectedPageCanZoom() { return GetSelectedPageCanZoom(); }

  // The pointer (screen pixels) and the system tick count, replaceable for tests.
  using TCursorSource = std::function<bool(TPoint&)>;
  using TTickSource = std::function<quint32()>;
  void SetCursorSource(TCursorSource aSource) { FCursorSource = std::move(aSource); }
  void SetTickSource(TTickSource aSource) { FTickSource = std::move(aSource); }
  // The program's own executable and whether it was started with parameters,
  // for the external-protocol decision; replaceable for tests.
  void SetProgramIdentity(const QString& aOwnPath, bool aStartedWithParameters);

  // The controls, for the engine windows and the tests; nullptr before CreateObjects.
  TPanelEx* URIPnl() const { return FURIPnl; }
  TLabel* URILbl() const { return FURILbl; }
  TImage* LockedPicture() const { return FLockedPicture; }
  TImage* UnlockedPicture() const { return FUnlockedPicture; }
  TPanelEx* WarningBkgPnl() const { return FWarningBkgPnl; }
  TWarningPanel* WarningPnl() const { return FWarningPnl; }
  TPanelEx* InfoPnl() const { return FInfoPnl; }
  TLabel* InfoTitleLbl() const { return FInfoTitleLbl; }
  TLabel* InfoMessageLbl() const { return FInfoMessageLbl; }
  TPanel* AutoFillPnl() const { return FAutoFillPnl; }
  TListBoxEx* AutoFillLbx() const { return FAutoFillLbx; }
  quint32 InfoTimerID() const { return FInfoTimerID; }
  quint32 MouseExitTimerID() const { return FMouseExitTimerID; }
  quint32 ListBoxTimerID() const { return FListBoxTimerID; }
  quint32 InfoTicks() const { return FInfoTicks; }
  quint32 WarningType() const { return FWarningType; }
  QString BlockedURI() const { return FBlockedURI; }

  // The three warning links and the two footers open these pages.
  static const char* const kAntiPhishingURL;
  static const char* const kBadwareURL;
  static const char* const kUnwantedSoftwareURL;
  static const char* const kPhishingListURL;
  static const char* const kSafeBrowsingURL;

 protected:
  void WndProc(TMessage& aMessage) override;
  void Activate() override;
  // A click on the saved-login list closes it; an engine's window fills the
  // picked login first.
  virtual void AutoFillListClick() { AutoFillClick(); }

  // --- The engine window's operations, in the order the engines fill them
  virtual QString GetDocumentURL() { return {}; }
  virtual QString GetDocumentTitle() { return {}; }
  virtual bool GetBrowserVisible() { return false; }
  virtual bool GetBrowserEnabled() { return false; }
  virtual bool GetCanUnload() { return true; }
  virtual int GetParentPageType() { return 0; }
  virtual bool GetSelectedPageIsBrowser() { return true; }
  virtual bool GetSelectedPageIsMediaPlayer() { return false; }
  virtual bool GetSelectedPageIsCEFBrowser() { return false; }
  virtual bool GetSelectedPageCanShowDevTools() { return false; }
  virtual bool GetSelectedPageCanZoom() { return false; }
  virtual void SetBrowserVisible(bool /*aValue*/) {}
  virtual void SetBrowserEnabled(bool /*aValue*/) {}
  virtual void SetResizable(bool aValue) { FResizable = aValue; }
  virtual void CreateObjects();
  virtual void DestroyObjects();
  virtual void DisableWebBrowser();
  virtual void LoadImages();
  virtual bool LoadNewURI(const QString& /*aURI*/) { return false; }
  virtual bool BrowserLoadURL(const QString& /*aURL*/) { return false; }
  virtual void StopNavigation() {}
  virtual void StopLoad() {}
  virtual bool BeforeNavigation(const QString& /*aURI*/, bool /*aLock*/) { return false; }
  virtual void UpdateStatus() {}
  virtual int GetExternalProtocolAction(const QString& aURI, QString& aAppPath);
  virtual void PendingTaskOpenURI(const QString& /*aURI*/) {}
  virtual void ClosePopup(TObject* aSender, TCloseAction& aAction);
  virtual bool SaveToStream(QIODevice& /*aStream*/) { return false; }
  virtual void HideWebBrowser() {}
  virtual void ShowWebBrowser() {}
  virtual void BrowserPrint() {}
  virtual void BrowserSearch() {}
  virtual void BrowserSearchNext() {}
  virtual void BrowserBack() {}
  virtual void BrowserFavorites() {}
  virtual void BrowserForward() {}
  virtual void BrowserStop() {}
  virtual void BrowserHome() {}
  virtual bool ResetZoomStep() { return false; }

  // --- Shared with the engine windows
  // The address the warning page holds back, set before ShowWarning.
  void SetBlockedURI(const QString& aURI) { FBlockedURI = aURI; }
  TEventThread* InfoTimer() const { return FInfoTimer.get(); }
  TEventThread* MouseExitTimer() const { return FMouseExitTimer.get(); }
  TEventThread* ListBoxTimer() const { return FListBoxTimer.get(); }
  void RaisePendingTask(quint32 aBit, const std::function<void()>& aStore);
  // The engine window's browser is closing (its runtime said so).
  void MarkClosingBrowser() { FClosingBrowser = true; }
  // The browser-state mutex, for the engine window's own records; nullptr
  // before CreateObjects and after DestroyObjects.
  TMutexWrapper* BrowserInfoLock() const { return BrowserInfoMutex.get(); }
  bool FStopping = false;
  bool FFirstCompleted = false;
  bool FInitializedPopup = false;
  TPoint FMousePoint;
  QString FStatusText;

 private:
  void TimerTick(quint32 aThreadID);
  void InfoTimerTick();
  void MouseExitTimerTick();
  void ListBoxTimerTick();
  void EnterFullScreen();
  void LeaveFullScreen();
  void FullScreenChanged();
  void WarningEvent(int aWhich);
  void AutoFillClick();
  std::unique_ptr<TEventThread> MakeTimer(quint32 aInterval, quint32& aThreadID);
  static void StopTimer(std::unique_ptr<TEventThread>& aTimer);
  int Scaled(int aSize) const;

  TPanelEx* FWarningBkgPnl = nullptr;
  TWarningPanel* FWarningPnl = nullptr;
  TImage* FUnlockedPicture = nullptr;
  TImage* FLockedPicture = nullptr;
  TPanelEx* FURIPnl = nullptr;
  TPanelEx* FFavIconPnl = nullptr;
  TLabel* FURILbl = nullptr;
  TPanelEx* FInfoPnl = nullptr;
  TLabel* FInfoTitleLbl = nullptr;
  TLabel* FInfoMessageLbl = nullptr;
  std::unique_ptr<TEventThread> FInfoTimer;
  quint32 FInfoTimerID = 0;
  TListBoxEx* FAutoFillLbx = nullptr;
  TPanel* FAutoFillPnl = nullptr;
  std::unique_ptr<TEventThread> FMouseExitTimer;
  std::unique_ptr<TEventThread> FListBoxTimer;
  quint32 FMouseExitTimerID = 0;
  quint32 FListBoxTimerID = 0;
  std::unique_ptr<TMainContentType> FMainContentType;
  std::unique_ptr<TMutexWrapper> PendingTaskMutex;         // FPendingTask and each bit's data
  std::unique_ptr<TMutexWrapper> BrowserInfoMutex;         // status, addresses, title, lock flag
  int FStatus = 0;                                         // under BrowserInfoMutex
  int FSecureLockIcon = 0;                                 // under PendingTaskMutex
  quint32 FWebBrowserID = 0;
  quint32 FPendingTask = 0;                                // under PendingTaskMutex
  QString FPendingURI;                                     // under BrowserInfoMutex
  QString FCurrentURI;                                     // under BrowserInfoMutex
  QString FCurrentTitle;                                   // under BrowserInfoMutex
  QString FBlockedURI;
  QString FOpenDefAppURI;                                  // under PendingTaskMutex
  QString FInfoPanelTitle, FInfoPanelMessage;              // under PendingTaskMutex
  TColor FInfoPanelColor = 0;                              // under PendingTaskMutex
  QString FPendingErrorTitle, FPendingErrorMsg, FFailedURL;  // under PendingTaskMutex
  std::unique_ptr<QStringList> FSuspiciousHashes;
  quint32 FWarningType = 0;
  bool FResizable = true;
  bool FIsFullScreen = false;
  quint32 FInfoTicks = 0;
  bool FPrivateMode = false;
  std::atomic<bool> FClosingBrowser{false};
  bool FDefaultMustClose = false;
  bool FShowLock = false;                                  // under BrowserInfoMutex
  quint32 FLastForcedRefresh = 0;
  TCursorSource FCursorSource;
  TTickSource FTickSource;
  QString FOwnProgramPath;
  bool FStartedWithParameters = false;
  bool FProgramIdentitySet = false;
  bool FDestructionBegun = false;
};
