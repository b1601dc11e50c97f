/*
 * Runs one chat tab: a button bar, a strip of sub-tabs with its splitter and body, and the IRC
 * thread that talks to the server. Requests reach the thread as posted thread messages or as
 * pending IRC messages; answers come back as window messages, which WndProc hands to the methods
 * here on the main thread. A new connection first closes the sub-tabs, with FConnectPending
 * carrying the wish until ConnectIRC runs. TasksCS guards the task bits; ConnectionInfoCS guards
 * the profile, the pending address and action, and the initializing flag.
 */
#include "irc/ui/uChatPanel.h"

#include <QCoreApplication>
#include <QThread>
#include <exception>

#include "ui/pages/uBrowserTabPage.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uShell.h"
#include "foundation/uTextHelpers.h"
#include "irc/uIRCLog.h"
#include "irc/uIRCMessage.h"
#include "irc/uIRCThread.h"
#include "irc/uIRCThreadMessages.h"
#include "irc/ui/uChatAddress.h"
#include "irc/ui/uChatConfigDlg.h"
#include "irc/ui/uChatTabBody.h"
#include "irc/ui/uChatTabHeader.h"
#include "irc/ui/uChatUiHelpers.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Messages.h"
#include "service/manager/uDownloadManager.h"
#include "ui/dialogs/uMainDataModuleLink.h"
#include "ui/tabs/uTabBody.h"
#include "ui/tabs/uTabPage.h"
#include "ui/tabs/uTabSplitter.h"
#include "ui/uDrawBitmaps.h"

namespace {

// The kSlot numbers are keys for ChatText, which supplies the text shown to the user.
constexpr int kSlotNewTab = 67;
constexpr int kSlotBookmarks = 118;
constexpr int kSlotConfiguration = 116;
constexpr int kSlotUserInfo = 232;
constexpr int kSlotConfigUpdated = 233;
constexpr int kSlotConfigUpdatedText = 241;
constexpr int kSlotNextTabText = 242;
constexpr int kSlotNoPublicInfo = 240;
constexpr int kSlotConnectError = 250;
constexpr int kSlotDisconnectError = 251;
constexpr int kSlotSayError = 252;
constexpr int kSlotStatusError = 253;
constexpr int kSlotNicknameError = 254;
constexpr int kSlotTopicError = 255;
constexpr int kSlotPrivateError = 256;
constexpr int kSlotJoinError = 257;
constexpr int kSlotListError = 258;
constexpr int kSlotConnect = 1138;
constexpr int kSlotNetworkError = 1044;
constexpr int kIconConnect = 42;
constexpr int kIconBookmarks = 28;
constexpr int kIconConfiguration = 41;
// The inner strip at 96 dots per inch.
constexpr int kTabWidth = 180;
constexpr int kTabHeight = 28;
constexpr int kSplitterSize = 5;
constexpr std::uint8_t kSplitterDots = 5;

// The two tasks are bit numbers in FTasks, not masks: connecting alone makes FTasks 2, both
// together make it 3.
constexpr int kTaskDisconnect = 0;
constexpr int kTaskConnect = 1;
// Values of FPendingAction; 0 means that nothing waits.
constexpr int kPendingOpenURI = 2;
constexpr int kPendingJoinURI = 5;
// The values of DefaultTask that ThreadReady acts on; any other value just ends the initializing
// phase.
constexpr int kDefaultTaskPending = 1;
constexpr int kDefaultTaskParameters = 2;
// To itself, from a task change on the IRC thread: the buttons follow the status.
constexpr win::UINT kTasksChangedMsg = 0x824D;

// One set of dialog callbacks shared by the chat panels, built on first use. A callback may be
// empty, so it is tested before each call.
TChatDialogs& Dialogs() {
  static TChatDialogs Instance;
  return Instance;
}

// Without an application object the answer is false, which sends the callers down the posting
// path.
bool OnMainThread() {
  const QCoreApplication* App = QCoreApplication::instance();
  return App != nullptr && QThread::currentThread() == App->thread();
}

}  // namespace

void SetChatDialogs(TChatDialogs aDialogs) { Dialogs() = std::move(aDialogs); }

TChatPanel::TChatPanel(TComponent* AOwner) : TTabContentsPanel(AOwner) {}

// The thread holds a pointer to this panel, so it must have ended before the members go. After
// DestroyObjects there is no thread left and StopThread just returns.
TChatPanel::~TChatPanel() { StopThread(); }

// --- Building -------------------------------------------------------------------------

void TChatPanel::CreateObjects() {
  TTabContentsPanel::CreateObjects();
  // A failure is logged and the tab goes on with the controls made so far. Buttons, strip,
  // splitter and body can therefore stay null, and the later methods test them.
  try {
    CreateToolButtons();
    CreateTabs();
  } catch (const std::exception& E) {
    qCWarning(lcIrc) << "the chat tab's controls could not be made:" << E.what();
  }
  UpdateTranslation();
  HideAllPanels(true);
  // Started only after the controls are made, because its messages lead to calls on them.
  StartThread();
  UpdateButtons();
}

void TChatPanel::CreateToolButtons() {
  FButtonPnl = MakeChatBar(*this, this, alTop, ChatScaled(28));
  FButtonPnl->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  // The left edges 3, 29 and 55 step by 26: a button 23 wide and a gap of 3, before scaling.
  const auto Button = [this](int aLeft) {
    TSpeedButton* B = MakeChatButton(*this, FButtonPnl);
    B->SetBounds(ChatScaled(aLeft), ChatScaled(3), ChatScaled(23), ChatScaled(22));
    return B;
  };
  FConnectBtn = Button(3);
  FConnectBtn->OnClick = [this](TObject*) { ConnectBtnClick(); };
  FBookmarksBtn = Button(29);
  FBookmarksBtn->OnClick = [this](TObject*) {
    // The place handed over is the button's lower left corner, moved by the bar's own offset
    // because the button's position counts from the bar.
    if (Dialogs().ShowBookmarks)
      Dialogs().ShowBookmarks(this, FBookmarksBtn->Left() + FButtonPnl->Left(),
                              FBookmarksBtn->Top() + FBookmarksBtn->Height() + FButtonPnl->Top());
  };
  FConfigBtn = Button(55);
  FConfigBtn->OnClick = [this](TObject*) { ConfigBtnClick(); };
}

void TChatPanel::CreateTabs() {
  FTabHeader = TComponent::CreateOwned<TChatTabHeader>(*this);
  FTabHeader->SetName(QStringLiteral("IRCTabHeader"));
  FTabHeader->SetParent(this);
  FTabHeader->SetAlign(alLeft);
  FTabHeader->SetWidth(ChatScaled(kTabWidth));
  FTabHeader->SetTabStop(true);
  FTabHeader->SetAllowTabAdd(false);
  FTabHeader->SetTabWidth(ChatScaled(kTabWidth));
  FTabHeader->SetTabHeight(ChatScaled(kTabHeight));
  FTabHeader->SetAddTabWidth(ChatScaled(kTabHeight));
  FTabHeader->SetAddTabHeight(ChatScaled(kTabHeight));
  FTabHeader->SetScrollSpeed(10);
  FTabHeader->SetTabPosition(tpLeft);
  FTabHeader->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  FTabHeader->OnScrollPosChanged = [this](TObject*) { TabScrollPosChanged(); };
  FTabHeader->OnTabInfoListChanged = [this](TObject*) { TabListChanged(); };

  FTabSplitter = TComponent::CreateOwned<TTabSplitter>(*this);
  FTabSplitter->SetParent(this);
  // Set before the left alignment, so that the splitter starts to the right of the strip, which is
  // aligned to the same side.
  FTabSplitter->SetLeft(FTabHeader->Left() + FTabHeader->Width());
  FTabSplitter->SetWidth(ChatScaled(kSplitterSize));
  FTabSplitter->SetTabPosition(tpLeft);
  FTabSplitter->SetAlign(alLeft);
  FTabSplitter->SetTabStop(false);
  FTabSplitter->SetDots(kSplitterDots);
  FTabSplitter->SetBkgColor(clBtnFace);
  FTabSplitter->SetMinSize(FTabHeader->TabWidth());
  FTabSplitter->OnChange = [this](TObject*) { TabSplitterChange(); };
  FTabSplitter->OnResize = [this](TObject*) { TabSplitterResize(); };
  if (TDownloadManager* Manager = DownloadManager())
    FTabSplitter->SetUseThemes(AreStylesEnabled() && !Manager->DefaultStyle());

  FTabBody = TComponent::CreateOwned<TChatTabBody>(*this);
  FTabBody->SetParent(this);
  FTabBody->SetLeft(FTabSplitter->Left() + FTabSplitter->Width());
  FTabBody->SetAlign(alClient);
  FTabBody->SetTabStop(false);
  FTabBody->SetTabOrder(1);
  FTabBody->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  // Strip and body are linked both ways before either AfterCreation runs, so each finds its
  // partner there. DestroyObjects later takes back the strip's link to the splitter.
  FTabHeader->SetTabBody(FTabBody);
  FTabBody->SetTabHeader(FTabHeader);
  FTabBody->SetDownloadManager(DownloadManager());
  FTabBody->AfterCreation();
  FTabHeader->SetSplitter(FTabSplitter);
  FTabHeader->AfterCreation();
  FTabHeader->RefreshTabs(true);
  FTabSplitter->Invalidate();
}

// --- The strip and its splitter's scroll bar mirror each other.

int TChatPanel::AvailableTabLength() const {
  // The length is measured along the strip: its width at the top or bottom, otherwise its height,
  // as with the tpLeft set in CreateTabs.
  const TTabPosition Side = FTabHeader->TabPosition();
  return Side == tpTop || Side == tpBottom ? FTabHeader->ClipRectWidth() : FTabHeader->ClipRectHeight();
}

void TChatPanel::TabScrollPosChanged() {
  if (FUpdatingTabScroll || FTabHeader == nullptr || FTabSplitter == nullptr) return;
  // While the flag is set, the handlers of strip and splitter ignore the changes they cause in
  // each other. Without it a position set here could come back through TabSplitterChange and be
  // written to the strip again.
  FUpdatingTabScroll = true;
  FTabSplitter->SetAvlblTabSize(AvailableTabLength());
  FTabSplitter->SetTotalTabSize(FTabHeader->TotalVisibleTabSize());
  FTabSplitter->SetShowScrollBar(FTabHeader->CanScroll());
  FTabSplitter->SetScrollPosPct(FTabHeader->ScrollPosPct());
  FTabSplitter->Recalculate();
  FTabSplitter->ForceRefresh(true);
  FUpdatingTabScroll = false;
}

void TChatPanel::TabListChanged() {
  if (FUpdatingTabScroll || FTabHeader == nullptr || FTabSplitter == nullptr || !Visible()) return;
  // Nothing is recomputed while the outer strip, which holds this panel's own tab, is closing or
  // destroying tabs.
  if (const TTabPage* Page = ParentPage())
    if (const TTabBody* Body = Page->ParentBody())
      if (const TTabHeader* Main = Body->TabHeader(); Main != nullptr && (Main->ClosingTabs() || Main->DestroyingTabs()))
        return;
  // A changed list alters the sizes and the need for a scroll bar; the scroll position is left to
  // TabScrollPosChanged.
  FUpdatingTabScroll = true;
  FTabSplitter->SetAvlblTabSize(AvailableTabLength());
  FTabSplitter->SetTotalTabSize(FTabHeader->TotalVisibleTabSize());
  FTabSplitter->SetShowScrollBar(FTabHeader->CanScroll());
  FTabSplitter->Recalculate();
  FTabSplitter->ForceRefresh(false);
  FUpdatingTabScroll = false;
}

void TChatPanel::TabSplitterChange() {
  if (FUpdatingTabScroll || FTabHeader == nullptr || FTabSplitter == nullptr) return;
  FUpdatingTabScroll = true;
  // The way back: here the splitter leads and the strip follows, then redraws its tabs at the new
  // position.
  FTabHeader->SetScrollPosPct(FTabSplitter->ScrollPosPct());
  FTabHeader->RefreshTabs(true);
  FUpdatingTabScroll = false;
}

void TChatPanel::TabSplitterResize() {
  if (FTabHeader == nullptr || FTabSplitter == nullptr) return;
  // A resize changes how much of the strip is visible, so the length, the position and the need
  // for a scroll bar are all read anew from the strip.
  FTabSplitter->SetAvlblTabSize(AvailableTabLength());
  FTabSplitter->SetScrollPosPct(FTabHeader->ScrollPosPct());
  FTabSplitter->SetShowScrollBar(FTabHeader->CanScroll());
  FTabSplitter->Recalculate();
  FTabSplitter->ForceRefresh(false);
}

void TChatPanel::LoadStatusImages() {
  TTabContentsPanel::LoadStatusImages();
  LoadChatGlyph(FConnectBtn, kIconConnect, DownloadManager());
  LoadChatGlyph(FBookmarksBtn, kIconBookmarks, DownloadManager());
  LoadChatGlyph(FConfigBtn, kIconConfiguration, DownloadManager());
}

void TChatPanel::UpdateTranslation() {
  TTabContentsPanel::UpdateTranslation();
  // CreateObjects calls this even when making the controls failed, so each of them may be null.
  if (FConnectBtn != nullptr) FConnectBtn->SetHint(ChatText(kSlotConnect));
  if (FBookmarksBtn != nullptr) FBookmarksBtn->SetHint(ChatText(kSlotBookmarks));
  if (FConfigBtn != nullptr) FConfigBtn->SetHint(ChatText(kSlotConfiguration));
  if (FTabHeader != nullptr) FTabHeader->UpdateTranslation();
}

void TChatPanel::UpdateCfg() {
  TTabContentsPanel::UpdateCfg();
  if (FTabBody != nullptr) FTabBody->UpdateCfg();
  if (Dialogs().UpdateBookmarks) Dialogs().UpdateBookmarks(this);
}

void TChatPanel::SetFocusedComponent() {
  if (FTabHeader != nullptr) FTabHeader->SetFocusedComponent();
}

bool TChatPanel::DrawIcon(gfx::HDC DestDC, int, const TRect& aRect, const TRect& aClipRect) {
  // Never the busy animation: the chat tab is busy whenever requests wait.
  TTabPage* Page = ParentPage();
  return Page != nullptr && Page->TabBitmap() != nullptr &&
         DrawTransparentBitmapClipped(DestDC, aRect, aClipRect, Page->TabBitmap());
}

// --- The thread -------------------------------------------------------------------------

void TChatPanel::StartThread() {
  FThread = std::make_unique<TIRCThread>(this);
  // The hook sees the thread object before Start, while nothing runs on it yet.
  if (FThreadSetUp) FThreadSetUp(*FThread);
  FThread->Start();
}

// Ends the thread in a fixed order: Terminate asks it to stop, WM_QUIT ends a message loop that is
// waiting, StopProcessing follows, and WaitFor blocks until the thread is gone. Only then is the
// object freed, since the thread still works with it until that point. A second call finds no
// thread and returns.
void TChatPanel::StopThread() {
  if (!FThread) return;
  FThread->Terminate();
  static_cast<void>(PostToThread(win::WM_QUIT, 0));
  FThread->StopProcessing();
  FThread->WaitFor();
  FThread.reset();
}

void TChatPanel::DestroyObjects() {
  // The thread goes first, because its calls reach into this panel; then the strip drops its
  // pointer to the splitter before the base class destroys the objects.
  StopThread();
  if (FTabHeader != nullptr) FTabHeader->SetSplitter(nullptr);
  TTabContentsPanel::DestroyObjects();
}

// False when there is no thread as well as when the post fails; DisconnectIRC relies on this to
// end its task itself.
bool TChatPanel::PostToThread(win::UINT aMsg, win::WPARAM aWParam) {
  return FThread && win::PostThreadMessage(FThread->ThreadID(), aMsg, aWParam, 0);
}

// --- The thread's calls ---------------------------------------------------------------

bool TChatPanel::CopyToBookmark(TIRCBookmark& aBookmark) {
  // Copied as a whole under the lock, so a profile being replaced on another thread is never read
  // half changed.
  const std::lock_guard<std::mutex> Lock(ConnectionInfoCS);
  aBookmark.CopyBookmark(&FConnectionInfo);
  return true;
}

// Marks a task as running, from the main thread or the IRC thread. Tasks 0 to 7 have a bit;
// kTaskConnect sets 1 << 1, so an empty FTasks becomes 2.
void TChatPanel::IncludeTask(int aTask) {
  {
    const std::lock_guard<std::mutex> Lock(TasksCS);
    if (aTask >= 0 && aTask <= 7) FTasks |= 1u << aTask;
    // Changed inside the lock, so that the status and FTasks stay in step when two threads start
    // and end tasks at the same time.
    SetStatus(kPanelStatusBusy);
  }
  // Controls may be touched on the main thread only, so another thread posts and WndProc updates
  // the buttons. The lock is already released here.
  if (OnMainThread()) UpdateButtons(); else win::PostMessage(Handle(), kTasksChangedMsg, 0, 0);
}

// Clears one task; the panel turns idle only with the last one. With both tasks running FTasks is
// 3: ending the disconnect leaves 2 and the panel stays busy, ending the connect leaves 0 and it
// turns idle.
void TChatPanel::ExcludeTask(int aTask) {
  {
    const std::lock_guard<std::mutex> Lock(TasksCS);
    if (aTask >= 0 && aTask <= 7) FTasks &= ~(1u << aTask);
    if (FTasks == 0) SetStatus(kPanelStatusIdle);
  }
  if (OnMainThread()) UpdateButtons(); else win::PostMessage(Handle(), kTasksChangedMsg, 0, 0);
}

// This call and the two after it go on to the download manager. Without a manager they return
// false, so no certificate is reported as verified, stored or agreed to.
bool TChatPanel::Cert_CheckVerified(const X509* aCert, const QString& aHost, qint32 aPort) {
  TDownloadManager* Manager = DownloadManager();
  return Manager != nullptr && Manager->Cert_CheckVerified(aCert, aHost, aPort);
}

bool TChatPanel::Cert_SetVerified(const X509* aCert, const QString& aHost, qint32 aPort) {
  TDownloadManager* Manager = DownloadManager();
  return Manager != nullptr && Manager->Cert_SetVerified(aCert, aHost, aPort);
}

bool TChatPanel::AskCertificateQuestion(const QString& aText) {
  TDownloadManager* Manager = DownloadManager();
  return Manager != nullptr && Manager->AskCertificateQuestion(aText);
}

// --- Status and the profile ---------------------------------------------------------

void TChatPanel::UpdateButtons() {
  // One running task is enough to disable the whole bar and the buttons in the sub-tabs, so no
  // second connection can be asked for from the bar meanwhile.
  const bool Enabled = Status() != kPanelStatusBusy;
  for (TSpeedButton* Button : {FConnectBtn, FBookmarksBtn, FConfigBtn})
    if (Button != nullptr) Button->SetEnabled(Enabled);
  if (FTabBody != nullptr) FTabBody->EnableButtons(Enabled);
  RefreshTabs();
  SetScreenCursor();
}

QString TChatPanel::Nickname() {
  const std::lock_guard<std::mutex> Lock(ConnectionInfoCS);
  return FConnectionInfo.Nickname();
}

void TChatPanel::SetNickname(const QString& aNickname) {
  // An empty name is ignored and the profile keeps the one it has.
  if (aNickname.isEmpty()) return;
  const std::lock_guard<std::mutex> Lock(ConnectionInfoCS);
  FConnectionInfo.SetNickname(aNickname);
}

QString TChatPanel::Server() {
  const std::lock_guard<std::mutex> Lock(ConnectionInfoCS);
  return FConnectionInfo.Host();
}

bool TChatPanel::Initializing() {
  const std::lock_guard<std::mutex> Lock(ConnectionInfoCS);
  return FInitializing;
}

QString TChatPanel::PendingURI() {
  const std::lock_guard<std::mutex> Lock(ConnectionInfoCS);
  return FPendingURI;
}

// Clearing the address also drops the waiting action, since both actions read the address when
// they run. A new address leaves the action alone; OpenURI and OpenIRCAddress set it themselves.
void TChatPanel::SetPendingURI(const QString& aValue) {
  const std::lock_guard<std::mutex> Lock(ConnectionInfoCS);
  FPendingURI = aValue;
  if (aValue.isEmpty()) FPendingAction = 0;
}

void TChatPanel::SetConnectionInfo(const TIRCBookmark& aProfile) {
  const std::lock_guard<std::mutex> Lock(ConnectionInfoCS);
  FConnectionInfo.CopyBookmark(&aProfile);
}

QString TChatPanel::URI() { return FThread ? FThread->URI() : QString(); }

QString TChatPanel::GetTabCaption(int) {
  const QString Host = Server();
  // The profile names the host before the connection stands, so FConnected must hold as well;
  // until then the tab keeps the new-tab text.
  return FConnected && !Host.isEmpty() ? Host : ChatText(kSlotNewTab);
}

bool TChatPanel::CloseQuery(bool aMustClose) {
  // The strip learns of the closing before the base class decides on it.
  SetClosingTab();
  return TTabContentsPanel::CloseQuery(aMustClose);
}

void TChatPanel::SetClosingTab() {
  if (FTabHeader != nullptr) FTabHeader->SetClosingTab(true);
}

void TChatPanel::HideAllPanels(bool aImmediately) {
  if (Dialogs().HideBookmarks) Dialogs().HideBookmarks(this, aImmediately);
}

// --- Connecting ---------------------------------------------------------------------

void TChatPanel::ConnectBtnClick() {
  if (!Dialogs().Connect) return;
  // The dialog works on a copy taken under the lock, and the lock is released before it opens;
  // otherwise the IRC thread could wait on the profile for as long as the dialog is up. Only an
  // accepted dialog writes the copy back and connects.
  TIRCBookmark Profile;
  {
    const std::lock_guard<std::mutex> Lock(ConnectionInfoCS);
    Profile.CopyBookmark(&FConnectionInfo);
  }
  if (!Dialogs().Connect(this, Profile)) return;
  SetConnectionInfo(Profile);
  RequestConnect();
}

void TChatPanel::ConfigBtnClick() {
  TDownloadManager* Manager = DownloadManager();
  if (Manager == nullptr) return;
  TChatConfigDlgViewer Viewer;
  Viewer.IRCConfig = Manager->GetIRCConfig();
  // Cancelling leaves the manager's settings as they were, because the viewer worked on its own
  // record.
  if (!Viewer.Execute(GetParentForm(this), Manager)) return;
  Manager->SetIRCConfig(Viewer.IRCConfig);
  // When the main form offers a data module, the update goes through it; otherwise this panel at
  // least takes over the new settings itself.
  auto* Module = dynamic_cast<IMainDataModuleForm*>(Application() ? Application()->MainForm() : nullptr);
  if (Module != nullptr && Module->MainDataModule() != nullptr)
    Module->MainDataModule()->UpdateAllCfg();
  else
    UpdateCfg();
  ShowInfoMsg(ChatText(kSlotConfigUpdated),
              ChatText(kSlotConfigUpdatedText) + QStringLiteral("\r\n\r\n") + ChatText(kSlotNextTabText));
}

// Begins a new connection by closing the open sub-tabs. The flag must be set before the message is
// handled, as WndProc reads it there: if CloseAllTabs returns false, ConnectIRC runs at once,
// otherwise it runs when IRC_DISCONNECT_DONE_MSG arrives.
void TChatPanel::RequestConnect() {
  FConnectPending = true;
  win::PostMessage(Handle(), IRC_CLOSE_ALL_TABS_MSG, 0, 0);
}

void TChatPanel::ConnectIRC() {
  // Cleared first, so that a later disconnect answer does not start the connection a second time.
  FConnectPending = false;
  if (FTabHeader != nullptr) FTabHeader->AddServerTab(Server());
  // The task lasts until IRC_CONNECT_DONE_MSG, which keeps the buttons disabled for the whole
  // attempt.
  IncludeTask(kTaskConnect);
  static_cast<void>(PostToThread(IRC_CONNECT_MSG, 0));
}

void TChatPanel::DisconnectIRC(bool aSendMsg) {
  IncludeTask(kTaskDisconnect);
  // Set on the thread object directly, so the wish does not depend on the thread reaching the
  // posted message first.
  if (FThread) FThread->SetMustDisconnect(true);
  // Without a thread (the tab is going) nothing answers: the task ends here.
  if (!PostToThread(IRC_DISCONNECT_MSG, aSendMsg ? 1 : 0)) ExcludeTask(kTaskDisconnect);
}

bool TChatPanel::PostCloseAllTabs() { return win::PostMessage(Handle(), IRC_CLOSE_ALL_TABS_MSG, 0, 0); }

// The pointer comes by reference, so a caller still owns its message when there is no thread to
// take it.
bool TChatPanel::AddPendingMsg(std::unique_ptr<TIRCMessage>& aMessage) {
  return FThread && aMessage != nullptr && FThread->AddPending(aMessage);
}

void TChatPanel::PartChannel(const QString& aChannel) {
  if (aChannel.isEmpty()) return;
  auto Part = std::make_unique<TIRCMessagePart>();
  Part->Nickname = Nickname();
  Part->Channel = aChannel;
  // AddPendingMsg needs a reference to a pointer of the base type, which the derived pointer
  // cannot bind to, hence the move. A message that is not taken is freed with Request.
  std::unique_ptr<TIRCMessage> Request = std::move(Part);
  static_cast<void>(AddPendingMsg(Request));
}

// --- Addresses ------------------------------------------------------------------------

bool TChatPanel::OpenURI(const QString& aURI, bool) {
  const std::lock_guard<std::mutex> Lock(ConnectionInfoCS);
  FPendingURI = aURI;
  // Posted rather than called: OpenIRCAddress locks ConnectionInfoCS again, which is held here and
  // is not recursive. During initialization nothing is posted; the address waits for
  // ProcessPendingAction.
  if (!FInitializing) return win::PostMessage(Handle(), IRC_OPEN_PENDING_URI_MSG, 0, 0);
  FPendingAction = kPendingOpenURI;
  return true;
}

void TChatPanel::CheckParameters() {
  if (WaitingDestruction()) return;
  {
    // The lock has its own scope because OpenURI below takes it again. The flag must be false by
    // then, or OpenURI would only store the address instead of posting.
    const std::lock_guard<std::mutex> Lock(ConnectionInfoCS);
    FInitializing = false;
  }
  if (UsedParameters() || ParameterCount() == 0) return;
  // Only the last parameter is opened, without its quotes. It counts as used once the post has
  // worked, so it is not opened twice.
  if (OpenURI(RemoveQuotes(Parameters(ParameterCount() - 1)), false)) SetUsedParameters(true);
}

// Posts the one waiting action, if there is one, and forgets it. An address with a path passes
// through here twice: at thread start action 2 posts the opening, OpenIRCAddress then sets action
// 5, and after IRC_CONNECTED_MSG that posts the join.
bool TChatPanel::ProcessPendingAction() {
  const std::lock_guard<std::mutex> Lock(ConnectionInfoCS);
  FInitializing = false;
  if (WaitingDestruction()) return false;
  bool Posted = false;
  if (FPendingAction == kPendingOpenURI) Posted = win::PostMessage(Handle(), IRC_OPEN_PENDING_URI_MSG, 0, 0);
  if (FPendingAction == kPendingJoinURI) Posted = win::PostMessage(Handle(), IRC_JOIN_PENDING_URI_MSG, 0, 0);
  FPendingAction = 0;
  return Posted;
}

bool TChatPanel::OpenIRCAddress(const QString& aAddress) {
  if (WaitingDestruction()) return false;
  TChatAddress Address;
  // An address that cannot be parsed leaves the profile and the current connection untouched.
  if (!ParseChatAddress(aAddress, Address)) return false;
  TIRCBookmark Profile;
  MakeChatProfile(Address, GetWindowsUserName(), Profile);
  SetConnectionInfo(Profile);
  RequestConnect();
  // RequestConnect has only posted a message, so setting the action after it is still in time.
  // With a path, the address stays in FPendingURI for JoinPendingURI; without one it has done its
  // work and is cleared.
  if (Address.HasPath) {
    const std::lock_guard<std::mutex> Lock(ConnectionInfoCS);
    FPendingAction = kPendingJoinURI;
  } else {
    SetPendingURI(QString());
  }
  return true;
}

void TChatPanel::JoinPendingURI() {
  const QString Address = PendingURI();
  if (WaitingDestruction() || Address.isEmpty() || FTabHeader == nullptr) return;
  const TChatAddressTarget Target = ChatAddressTarget(Address);
  if (!Target.Name.isEmpty()) {
    int PageID = IRC_NO_PAGE_ID;
    // A nickname needs just its private tab. A channel also needs a join request, sent only if the
    // tab could be added; it carries the tab's PageID, by which ProcessPendingDone finds that tab
    // again.
    if (Target.IsNick) {
      FTabHeader->AddPrivChannelTab(Target.Name, PageID);
    } else if (FTabHeader->AddChannelTab(Target.Name, PageID)) {
      auto Join = std::make_unique<TIRCMessageJoin>();
      Join->Channel = Target.Name;
      Join->PageID = PageID;
      std::unique_ptr<TIRCMessage> Request = std::move(Join);
      static_cast<void>(AddPendingMsg(Request));
    }
  }
  // Cleared even when the address gave no name, so that the next connection does not try to join
  // again.
  SetPendingURI(QString());
}

// --- Results --------------------------------------------------------------------------

void TChatPanel::RouteResults() {
  if (!FThread || FTabBody == nullptr) return;
  TIRCMessageList Results;
  if (!FThread->CopyToResultList(Results)) return;
  for (int I = 0; I < Results.Count(); ++I) {
    const TIRCMessage* Message = Results[I];
    // Each type is cast to its own class to reach its Channel field, so the case and the cast must
    // match. A type without a case here goes to the server tab's log.
    switch (Message->MsgType()) {
      case IRC_MSG_JOIN:
        FTabBody->ProcessChannelMessage(Message, static_cast<const TIRCMessageJoin*>(Message)->Channel);
        break;
      case IRC_MSG_CHANNEL_MODE:
        FTabBody->ProcessChannelMessage(Message, static_cast<const TIRCMessageChannelMode*>(Message)->Channel);
        break;
      case IRC_MSG_TOPIC:
        FTabBody->ProcessChannelMessage(Message, static_cast<const TIRCMessageTopic*>(Message)->Channel);
        break;
      case IRC_MSG_KICK:
        FTabBody->ProcessChannelMessage(Message, static_cast<const TIRCMessageKick*>(Message)->Channel);
        break;
      case IRC_MSG_PART:
        FTabBody->ProcessChannelMessage(Message, static_cast<const TIRCMessagePart*>(Message)->Channel);
        break;
      case IRC_MSG_WHO:
        FTabBody->ProcessChannelMessage(Message, static_cast<const TIRCMessageWho*>(Message)->Channel);
        break;
      case IRC_MSG_NICKNAMES_LIST:
        FTabBody->ProcessChannelMessage(Message, static_cast<const TIRCMessageNicknamesList*>(Message)->Channel);
        break;
      case IRC_MSG_QUIT:
        // Quitting leaves the server and not one channel, so no channel can be named and "*" is
        // passed instead.
        FTabBody->ProcessChannelMessage(Message, QStringLiteral("*"));
        break;
      case IRC_MSG_USER_MODE:
        FTabBody->ProcessChannelMessage(Message);
        break;
      case IRC_MSG_PRIVATE_MESSAGE:
        FTabBody->ProcessPrivChannelMessage(Message);
        break;
      case IRC_MSG_NICKNAME_CHANGE: {
        // Another user's new name reaches every list, so that later parts and
        // quits of the new name are found; the server log shows the line too.
        const auto* Change = static_cast<const TIRCMessageNicknameChange*>(Message);
        FTabBody->UpdateNickname(Change->OldNickname, Change->NewNickname);
        FTabBody->ProcessServerMessage(Message);
        break;
      }
      case IRC_MSG_WHOIS: {
        const auto* WhoIs = static_cast<const TIRCMessageWhoIs*>(Message);
        ShowInfoMsg(ChatText(kSlotUserInfo),
                    WhoIs->WhoIsResults.isEmpty() ? ChatText(kSlotNoPublicInfo) : WhoIs->WhoIsResults.join('\n'));
        break;
      }
      default:
        FTabBody->ProcessServerMessage(Message);
        break;
    }
  }
  RefreshTabs();
}

// Finishes a request once the thread reports it as sent or failed: a failure shows an error, a
// success is shown in the tabs. It works on a copy of the pending message, made by creating an
// empty message of the same kind and letting the thread fill it.
void TChatPanel::ProcessPendingDone(quint32 aID, bool aSent) {
  if (!FThread || FTabBody == nullptr) return;
  const qint32 Kind = FThread->GetPendingType(aID);
  std::unique_ptr<TIRCMessage> Copy = Kind != 0 ? CreateIRCMessage(Kind) : nullptr;
  // False for kind 0, an unknown kind or a failed copy; the branches that read the message are
  // then skipped.
  const bool Copied = Copy != nullptr && FThread->CopyPendingMsg(aID, *Copy);
  const auto Fail = [this](int aSlot) { ShowErrorMsg(ChatText(kSlotNetworkError), ChatText(aSlot)); };
  switch (Kind) {
    case IRC_MSG_SERVER_LIST:
      if (!aSent) Fail(kSlotListError);
      break;
    case IRC_MSG_JOIN:
      // Failure needs the copy too: its PageID names the tab that was opened ahead of the join and
      // is now closed again. After a sent join the same tab is highlighted.
      if (Copied) {
        const int PageID = static_cast<const TIRCMessageJoin*>(Copy.get())->PageID;
        int ListIndex = -1;
        if (!aSent) {
          FTabBody->ClosePageID(PageID, true);
          Fail(kSlotJoinError);
        } else if (TTabPage* Page = FTabBody->SearchPageID(PageID, ListIndex)) {
          Page->SetHighlighted(true);
        }
      }
      break;
    case IRC_MSG_PRIVATE_MESSAGE:
      // An IRC server does not echo a private message to its sender, so the user's own text is
      // shown from this copy. The same holds for IRC_MSG_SAY below.
      if (!aSent) Fail(kSlotPrivateError);
      else if (Copied) FTabBody->PostProcessPrivChannelMessage(Copy.get());
      break;
    case IRC_MSG_TOPIC:
      if (!aSent) Fail(kSlotTopicError);
      else if (Copied) FTabBody->ProcessChannelMessage(Copy.get(), static_cast<const TIRCMessageTopic*>(Copy.get())->Channel);
      break;
    case IRC_MSG_AWAY:
      if (!aSent) Fail(kSlotStatusError);
      else if (Copied) {
        const auto* Away = static_cast<const TIRCMessageAway*>(Copy.get());
        FTabBody->SetAwayStatus(Away->Nickname, Away->UserAway);
      }
      break;
    case IRC_MSG_NICKNAME_CHANGE:
      if (!aSent) Fail(kSlotNicknameError);
      else if (Copied) {
        const auto* Change = static_cast<const TIRCMessageNicknameChange*>(Copy.get());
        // The profile takes the new name only once the change is sent; until then PartChannel,
        // which reads it, goes on using the old one.
        SetNickname(Change->NewNickname);
        FTabBody->UpdateNickname(Change->OldNickname, Change->NewNickname);
      }
      break;
    case IRC_MSG_SAY:
      if (!aSent) Fail(kSlotSayError);
      else if (Copied) FTabBody->ProcessChannelMessage(Copy.get(), static_cast<const TIRCMessageSay*>(Copy.get())->Channel);
      break;
    default:
      break;
  }
  // Reached after failures and for kinds without a case too, so that no finished request stays
  // unmarked. The mark is set before the thread looks at its pending requests again and frees the
  // processed ones.
  static_cast<void>(FThread->SetPostProcessed(aID));
  FThread->CheckPending();
  FThread->FreePostProcessed();
}

// --- Messages -------------------------------------------------------------------------

void TChatPanel::ThreadReady() {
  {
    // A task may have been started before the thread was ready, so the status follows the task
    // bits instead of simply turning idle.
    const std::lock_guard<std::mutex> Lock(TasksCS);
    SetStatus(FTasks == 0 ? kPanelStatusIdle : kPanelStatusBusy);
  }
  UpdateButtons();
  // The initializing phase ends here, after which OpenURI posts at once instead of storing.
  // CheckParameters leaves the flag alone when the panel already waits for its destruction.
  switch (DefaultTask()) {
    case kDefaultTaskPending: ProcessPendingAction(); break;
    case kDefaultTaskParameters: CheckParameters(); break;
    default: {
      const std::lock_guard<std::mutex> Lock(ConnectionInfoCS);
      FInitializing = false;
      break;
    }
  }
}

// Receives the answers of the IRC thread and the panel's own posted messages. Handled messages
// return here; the others go on to the base class. An exception is logged and ends just that
// message, so it does not leave the window procedure.
void TChatPanel::WndProc(TMessage& aMessage) {
  try {
    switch (aMessage.Msg) {
      case IRC_THREAD_READY_MSG: ThreadReady(); return;
      case IRC_CONNECT_DONE_MSG:
        // A WParam of 0 means failure. The pending address is dropped with it, or a later
        // connection to another server would still try the join.
        if (aMessage.WParam == 0) {
          SetPendingURI(QString());
          ShowErrorMsg(ChatText(kSlotNetworkError), ChatText(kSlotConnectError));
        }
        ExcludeTask(kTaskConnect);
        return;
      case IRC_DISCONNECT_DONE_MSG:
        // A failure while a new connection waits shows nothing: it starts anyway.
        if (aMessage.WParam == 0 && !FConnectPending) {
          SetPendingURI(QString());
          ShowErrorMsg(ChatText(kSlotNetworkError), ChatText(kSlotDisconnectError));
        }
        ExcludeTask(kTaskDisconnect);
        // The last step of a reconnect: the old connection is gone, and ConnectIRC starts the one
        // RequestConnect asked for.
        if (FConnectPending) ConnectIRC();
        return;
      case IRC_CONNECTED_MSG:
        FConnected = true;
        // A join kept back by OpenIRCAddress can go out now that the server is connected.
        ProcessPendingAction();
        RefreshTabs();
        return;
      case IRC_DISCONNECTED_MSG:
        FConnected = false;
        RefreshTabs();
        return;
      case IRC_MSG_AVAILABLE_MSG: RouteResults(); return;
      case IRC_PENDING_DONE_MSG:
        // WParam carries the request's id, and LParam is non-zero when it was sent.
        ProcessPendingDone(static_cast<quint32>(aMessage.WParam), aMessage.LParam != 0);
        return;
      case IRC_SERVER_LIST_MSG:
        if (FTabBody != nullptr) FTabBody->CopyServerList(FThread.get());
        return;
      case IRC_CLOSE_ALL_TABS_MSG:
        // PostCloseAllTabs sends the same message just to close the tabs, so only a pending
        // connection goes on from here.
        if ((FTabHeader == nullptr || !FTabHeader->CloseAllTabs()) && FConnectPending) ConnectIRC();
        return;
      case IRC_OPEN_PENDING_URI_MSG: static_cast<void>(OpenIRCAddress(PendingURI())); return;
      case IRC_JOIN_PENDING_URI_MSG: JoinPendingURI(); return;
      case kTasksChangedMsg: UpdateButtons(); return;
      default: break;
    }
  } catch (const std::exception& E) {
    qCWarning(lcIrc) << "the chat tab failed on message" << aMessage.Msg << ":" << E.what();
    return;
  }
  TTabContentsPanel::WndProc(aMessage);
}

// --- Registration -----------------------------------------------------------------------

TTabContentsPanel* CreateChatPanel(TBrowserTabPage& aPage) { return TComponent::CreateOwned<TChatPanel>(aPage); }
