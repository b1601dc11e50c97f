#pragma once
// The contents of an IRC chat tab: a tool bar (Connect, Bookmarks,
// Configuration), the inner tab strip with its body (server, channel and
// private sub-tabs), and the IRC thread that talks to one server at a time.
// It accepts irc addresses, connects, and then joins the channel or opens the
// conversation the address names. Main thread, except the thread's calls of
// its IIRCThreadPanel side.
#include <QString>
#include <functional>
#include <memory>
#include <mutex>

#include "ui/pages/uPagePanelLinks.h"
#include "ui/pages/uTabContentsPanel.h"
#include "bookmarks/uIRCBookmark.h"
#include "irc/uIRCThreadPanel.h"
#include "irc/ui/uChatTabOwner.h"

class TBrowserTabPage;
class TChatTabBody;
class TChatTabHeader;
class TIRCThread;
class TPanel;
class TSpeedButton;
class TTabSplitter;

// The panel's own messages.
constexpr win::UINT IRC_CLOSE_ALL_TABS_MSG = 0x824A;
constexpr win::UINT IRC_OPEN_PENDING_URI_MSG = 0x824B;
constexpr win::UINT IRC_JOIN_PENDING_URI_MSG = 0x824C;

// The windows the chat tab opens but does not own: the program sets them.
// Each edits aProfile and answers whether the user confirmed.
struct TChatDialogs {
  // The connect dialog, without its name row.
  std::function<bool(TWinControl* aOwner, TIRCBookmark& aProfile)> Connect;
  // The saved servers at the Bookmarks button's corner.
  std::function<void(TWinControl* aOwner, int aX, int aY)> ShowBookmarks;
  // Slides the saved servers away (aImmediately: without the animation).
  std::function<void(TWinControl* aOwner, bool aImmediately)> HideBookmarks;
  // The saved servers take the settings again (their animation speeds).
  std::function<void(TWinControl* aOwner)> UpdateBookmarks;
};
void SetChatDialogs(TChatDialogs aDialogs);

class TChatPanel final : public TTabContentsPanel,
                         public IIRCThreadPanel,
                         public IAddressPanel,
                         public IChatPanel,
                         public IChatTabOwner {
 public:
  explicit TChatPanel(TComponent* AOwner);
  ~TChatPanel() override;

  // --- What the chat tab page calls
  QString URI() override;
  QString GetTabCaption(int aPageID) override;
  bool OpenURI(const QString& aURI, bool aLoadInitByUser) override;
  void CheckParameters() override;
  bool CloseQuery(bool aMustClose) override;
  void SetClosingTab() override;
  void SetFocusedComponent() override;
  void UpdateTranslation() override;
  void UpdateCfg() override;
  bool DrawIcon(gfx::HDC DestDC, int aPageID, const TRect& aRect, const TRect& aClipRect) override;

  // --- IIRCThreadPanel (the thread's calls)
  win::HWND Handle() override { return TWinControl::Handle(); }
  bool CopyToBookmark(TIRCBookmark& aBookmark) override;
  void IncludeTask(int aTask) override;
  void ExcludeTask(int aTask) override;
  bool Cert_CheckVerified(const X509* aCert, const QString& aHost, qint32 aPort) override;
  bool Cert_SetVerified(const X509* aCert, const QString& aHost, qint32 aPort) override;
  bool AskCertificateQuestion(const QString& aText) override;

  // --- IChatTabOwner (the inner strip and body)
  bool AddPendingMsg(std::unique_ptr<TIRCMessage>& aMessage) override;
  QString Nickname() override;
  void SetNickname(const QString& aNickname) override;
  int ChatStatus() override { return Status(); }
  void SetChatCursor() override { SetScreenCursor(); }
  void DisconnectIRC(bool aSendMsg) override;
  void PartChannel(const QString& aChannel) override;
  void HideAllPanels(bool aImmediately) override;
  bool PostCloseAllTabs() override;

  QString Server();
  bool Connected() const { return FConnected; }
  bool Initializing();
  QString PendingURI();
  void SetConnectionInfo(const TIRCBookmark& aProfile);
  // A connection with the current profile: an empty strip first.
  void RequestConnect();
  void ConnectIRC();

  // The controls and the thread, for the tests that play the user.
  TChatTabHeader* TabHeader() const { return FTabHeader; }
  TChatTabBody* TabBody() const { return FTabBody; }
  TTabSplitter* TabSplitter() const { return FTabSplitter; }
  TSpeedButton* ConnectBtn() const { return FConnectBtn; }
  TSpeedButton* BookmarksBtn() const { return FBookmarksBtn; }
  TSpeedButton* ConfigBtn() const { return FConfigBtn; }
  TIRCThread* Thread() const { return FThread.get(); }
  // Before AfterCreation: how the thread turns host names into addresses.
  void SetThreadSetUp(std::function<void(TIRCThread&)> aSetUp) { FThreadSetUp = std::move(aSetUp); }
  void ConnectBtnClick();
  // The chat settings dialog; on OK every tab takes the new look.
  void ConfigBtnClick();

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  void LoadStatusImages() override;
  void WndProc(TMessage& aMessage) override;

 private:
  void CreateToolButtons();
  void CreateTabs();
  void StartThread();
  void StopThread();
  bool PostToThread(win::UINT aMsg, win::WPARAM aWParam);
  void UpdateButtons();
  void SetPendingURI(const QString& aValue);
  bool ProcessPendingAction();
  bool OpenIRCAddress(const QString& aAddress);
  void JoinPendingURI();
  void RouteResults();
  void ProcessPendingDone(quint32 aID, bool aSent);
  void ThreadReady();
  // The strip's length that shows tabs, along its side.
  int AvailableTabLength() const;
  void TabScrollPosChanged();
  void TabListChanged();
  void TabSplitterChange();
  void TabSplitterResize();

  // Guards FConnectionInfo, FPendingURI, FPendingAction and FInitializing (the
  // thread copies the profile at each connection start). Never held together
  // with the status lock, nor while the thread's locks are taken.
  std::mutex ConnectionInfoCS;
  TIRCBookmark FConnectionInfo;
  QString FPendingURI;
  int FPendingAction = 0;
  bool FInitializing = true;
  // Guards FTasks, the running tasks: 0 disconnecting, 1 connecting, 2 sending
  // queued requests. The thread takes it inside AddPending and CheckPending
  // while it holds its request lock (that lock first, then this one). While
  // holding it the status is set, so that bits and status agree (the inherited
  // status lock comes last).
  std::mutex TasksCS;
  unsigned FTasks = 0;

  // Main thread only.
  bool FConnectPending = false;
  bool FConnected = false;
  TPanel* FButtonPnl = nullptr;
  TSpeedButton* FConnectBtn = nullptr;
  TSpeedButton* FBookmarksBtn = nullptr;
  TSpeedButton* FConfigBtn = nullptr;
  TChatTabHeader* FTabHeader = nullptr;
  TChatTabBody* FTabBody = nullptr;
  TTabSplitter* FTabSplitter = nullptr;
  // Set while the strip and the splitter's scroll bar are brought in step.
  bool FUpdatingTabScroll = false;
  std::function<void(TIRCThread&)> FThreadSetUp;
  std::unique_ptr<TIRCThread> FThread;
};

// Makes the chat tab's panel (page type 8) for aPage (owner and parent); the program's
// panel table names it.
TTabContentsPanel* CreateChatPanel(TBrowserTabPage& aPage);
