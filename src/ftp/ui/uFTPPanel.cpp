/*
 * Builds the FTP tab's controls, ties both explorers' events to a set of running tasks, and runs
 * the connection thread and a one-second repaint timer. Requests raise a task bit and post a
 * command to the thread; replies come back through WndProc, which hands them to the matching
 * handler. The task bits decide between busy and idle, and that status together with the
 * connection and the local selection enables the transfer buttons. The layout must be known before
 * CreateObjects runs. Both threads must have ended before the controls and the batch go.
 */
#include "ftp/ui/uFTPPanel.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <exception>

#include "ui/pages/uBrowserTabPage.h"
#include "bookmarks/uFTPBookmark.h"
#include "foundation/uDateTime.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uEventThread.h"
#include "ftp/uFTPLog.h"
#include "ftp/uFTPMessages.h"
#include "ftp/uFTPThread.h"
#include "ftp/ui/uFTPPanelAddress.h"
#include "ftp/ui/uFTPPanelDialogs.h"
#include "ftp/ui/uLocalDirectoryExplorer.h"
#include "ftp/ui/uRemoteDirectoryExplorer.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/EditMemo.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Messages.h"
#include "service/manager/uDownloadManager.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uListBoxEx.h"

namespace {

constexpr int kSlotUpload = 1189;
constexpr int kSlotDownload = 1190;
constexpr int kSlotConnected = 131;
constexpr int kSlotDisconnected = 120;
constexpr int kIconUpload = 23;
constexpr int kIconDownload = 118;

// Sizes before scaling; the code passes them through ScaleToScreen when it applies them. The strip
// is 27 wide and a button 23, which leaves 2 on either side.
constexpr int kLeftWidth = 500;
constexpr int kStripWidth = 27;
constexpr int kLowerHeight = 130;
constexpr int kLogHeight = 90;
constexpr int kSplitterSize = 5;
constexpr int kButtonWidth = 23;
constexpr int kButtonHeight = 22;

QString Tr(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// The owner frees the panel, while the parent only shows it and lays it out. The panel fields are
// therefore plain pointers that nothing here deletes.
TPanel* MakePanel(TComponent& aOwner, TWinControl* aParent, TAlign aAlign) {
  auto* Panel = TComponent::CreateOwned<TPanel>(aOwner);
  Panel->SetParent(aParent);
  Panel->SetAlign(aAlign);
  Panel->SetShowCaption(false);
  Panel->SetParentColor(true);
  Panel->SetTabStop(false);
  return Panel;
}

// Not owned, and null until SetFTPPanelDialogs is called, so users of FTPPanelDialogs test the
// pointer first, as UpdateCfg does.
IFTPPanelDialogs* gDialogs = nullptr;

}  // namespace

void SetFTPPanelDialogs(IFTPPanelDialogs* aDialogs) { gDialogs = aDialogs; }
IFTPPanelDialogs* FTPPanelDialogs() { return gDialogs; }

// The profile exists from construction on, so CreateObjects can fill it without a null test. The
// batch receives its clock as a function.
TFTPPanel::TFTPPanel(TComponent* AOwner)
    : TTabContentsPanel(AOwner), FConnectionInfo(std::make_unique<TFTPBookmark>()), FBatch(&NowUTC) {}

// The connection thread calls virtual methods of this object, so it must have ended while this
// class's part is still alive. After DestroyObjects the call finds both thread pointers empty and
// has nothing left to wait for.
TFTPPanel::~TFTPPanel() {
  // The base's destructor reaches only its own part.
  StopThreads();
}

// Call this before CreateObjects: the layout is taken over here as a bare number, and the controls
// get their parents from it when they are made. This call moves no control that already exists;
// SetPanelLayout does that.
void TFTPPanel::SetDownloadManager(TDownloadManager* aValue) {
  TTabContentsPanel::SetDownloadManager(aValue);
  if (aValue != nullptr) FPanelLayout = aValue->FTPLayout();
}

// --- Building -------------------------------------------------------------------------

void TFTPPanel::CreateObjects() {
  TTabContentsPanel::CreateObjects();
  {
    // The inner block releases the lock before the controls are built. If the lock is not
    // obtained, the profile keeps the values it had.
    TCSGuard Guard(&ConnectionInfoCS);
    if (Guard) {
      FConnectionInfo->SetUsername(kFTPAnonymousUser);
      FConnectionInfo->SetPassword(kFTPAnonymousPassword);
    }
  }
  // A failure here leaves the tab with the controls made so far and the rest null, which is why
  // the methods below test their control pointers. The threads are started even then.
  try {
    CreateTransferList();
    FGripSplitter1 = TComponent::CreateOwned<TGripSplitter>(*this);
    FGripSplitter1->SetParent(this);
    FGripSplitter1->SetDirection(sdHorizontal);
    FGripSplitter1->SetAlign(alBottom);
    FGripSplitter1->SetHeight(ScaleToScreen(kSplitterSize));
    // Controls aligned to the same edge are ordered by position, so a top one less than the lower
    // panel's puts the splitter directly above the transfer list rather than under it.
    FGripSplitter1->SetTop(FLowerPnl->Top() - 1);
    FGripSplitter1->SetDots(5);
    FGripSplitter1->SetBkgColor(clBtnFace);
    FGripSplitter1->SetTabStop(false);
    CreateUpperArea();
  } catch (const std::exception& E) {
    qCWarning(lcFtp) << "the FTP tab's controls could not be made:" << E.what();
  }
  // Comes after the controls, so that they exist by the time a reply or a tick is handled.
  StartThreads();
  UpdateTranslation();
  UpdateTransferButtons();
}

// Nests the panels: the upper panel holds the left panel, and the left panel holds the button
// strip at its right edge. One explorer fills what remains of the left panel and the other what
// remains of the upper panel, with the splitter between them. FPanelLayout decides which goes
// where.
void TFTPPanel::CreateUpperArea() {
  FUpperPnl = MakePanel(*this, this, alClient);
  FUpperPnl->SetTabOrder(1);
  FLeftPnl = MakePanel(*this, FUpperPnl, alLeft);
  FLeftPnl->SetWidth(ScaleToScreen(kLeftWidth));
  FLeftPnl->SetTabOrder(0);
  FCentralPnl = MakePanel(*this, FLeftPnl, alRight);
  FCentralPnl->SetWidth(ScaleToScreen(kStripWidth));
  // This can fire while the strip has no buttons yet; PlaceTransferButtons then returns at once.
  // The call at the end of this method places them when both exist.
  FCentralPnl->OnResize = [this](TObject*) { PlaceTransferButtons(); };
  const auto MakeButton = [this](void (TFTPPanel::*aClick)()) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*this);
    Button->SetParent(FCentralPnl);
    Button->SetFlat(true);
    Button->SetShowHint(true);
    Button->SetBounds(0, 0, ScaleToScreen(kButtonWidth), ScaleToScreen(kButtonHeight));
    Button->OnClick = [this, aClick](TObject*) { (this->*aClick)(); };
    return Button;
  };
  FUploadBtn = MakeButton(&TFTPPanel::UploadBtnClick);
  FDownloadBtn = MakeButton(&TFTPPanel::DownloadBtnClick);
  CreateRemotePanel();
  FGripSplitter2 = TComponent::CreateOwned<TGripSplitter>(*this);
  FGripSplitter2->SetParent(FUpperPnl);
  FGripSplitter2->SetDirection(sdVertical);
  FGripSplitter2->SetAlign(alLeft);
  FGripSplitter2->SetWidth(ScaleToScreen(kSplitterSize));
  // Starting at the left panel's width puts the splitter to the right of that panel, though both
  // are aligned left.
  FGripSplitter2->SetLeft(ScaleToScreen(kLeftWidth));
  FGripSplitter2->SetDots(5);
  FGripSplitter2->SetTabStop(false);
  CreateLocalExplorer();
  PlaceTransferButtons();
}

void TFTPPanel::CreateRemotePanel() {
  // Layout 0 keeps the server on the left; any other value at creation on the right.
  FRemotePnl = MakePanel(*this, FPanelLayout != 0 ? FUpperPnl : FLeftPnl, alClient);
  FRemotePnl->SetTabOrder(1);
  FLogMem = TComponent::CreateOwned<TEditMemo>(*this);
  FLogMem->SetParent(FRemotePnl);
  FLogMem->SetAlign(alBottom);
  FLogMem->SetHeight(ScaleToScreen(kLogHeight));
  FLogMem->SetScrollBars(ssVertical);
  FLogMem->SetTabStop(false);
  // Stops the user from typing only; AppendLogLines still adds text from code.
  FLogMem->Editor()->setReadOnly(true);
  FLogMem->Editor()->setFrameShape(QFrame::NoFrame);
  FGripSplitter3 = TComponent::CreateOwned<TGripSplitter>(*this);
  FGripSplitter3->SetParent(FRemotePnl);
  FGripSplitter3->SetDirection(sdHorizontal);
  FGripSplitter3->SetAlign(alBottom);
  FGripSplitter3->SetHeight(ScaleToScreen(kSplitterSize));
  // One above the log, so the splitter lands between the explorer and the log.
  FGripSplitter3->SetTop(FLogMem->Top() - 1);
  FGripSplitter3->SetTabStop(false);
  FRemoteDirectoryExplorer = TComponent::CreateOwned<TRemoteDirectoryExplorer>(*this);
  FRemoteDirectoryExplorer->SetParent(FRemotePnl);
  FRemoteDirectoryExplorer->SetAlign(alClient);
  FRemoteDirectoryExplorer->SetTabOrder(0);
  FRemoteDirectoryExplorer->SetTabStop(false);
  FRemoteDirectoryExplorer->SetDownloadManager(DownloadManager());
  // The handlers are set before AfterCreation, so that an event raised in there already reaches
  // the panel. The local explorer follows the same order.
  WireRemoteExplorer();
  FRemoteDirectoryExplorer->AfterCreation();
  FRemoteDirectoryExplorer->EnableComponents();
}

void TFTPPanel::CreateLocalExplorer() {
  FLocalDirectoryExplorer = TComponent::CreateOwned<TLocalDirectoryExplorer>(*this);
  FLocalDirectoryExplorer->SetParent(FPanelLayout != 0 ? FLeftPnl : FUpperPnl);
  FLocalDirectoryExplorer->SetAlign(alClient);
  FLocalDirectoryExplorer->SetTabOrder(1);
  FLocalDirectoryExplorer->SetTabStop(false);
  FLocalDirectoryExplorer->SetDownloadManager(DownloadManager());
  // Has to come before AfterCreation to take effect. Without a source set, the explorer keeps its
  // own.
  if (FLocalDriveSource) FLocalDirectoryExplorer->SetDriveSource(FLocalDriveSource);
  WireLocalExplorer();
  FLocalDirectoryExplorer->AfterCreation();
  FLocalDirectoryExplorer->EnableComponents();
}

// The local explorer does its file work itself; the panel only tracks it. Each operation has a
// start event that sets a task bit and an end event that clears it. An operation that never
// reported its end would leave the tab busy.
void TFTPPanel::WireLocalExplorer() {
  TLocalDirectoryExplorer& Local = *FLocalDirectoryExplorer;
  const auto Start = [this](int aTask) {
    return [this, aTask](TObject*) {
      StartTask(aTask);
      HideBookmarksExplorer();
    };
  };
  const auto End = [this](int aTask) {
    return [this, aTask](TObject*) { EndTask(aTask); };
  };
  Local.OnRequest = Start(FTP_TASK_LOCAL_LIST);
  Local.OnUpdated = End(FTP_TASK_LOCAL_LIST);
  // Deleting, creating and renaming use the same task numbers as the server's commands, so a local
  // delete sets the same bit as a remote one.
  Local.OnDeleteFile = Start(FTP_TASK_DELETE_FILES);
  Local.OnDeletedFile = End(FTP_TASK_DELETE_FILES);
  Local.OnDeleteFolder = Start(FTP_TASK_REMOVE_DIR);
  Local.OnDeletedFolder = End(FTP_TASK_REMOVE_DIR);
  Local.OnAddFolder = Start(FTP_TASK_MAKE_DIR);
  Local.OnAddedFolder = End(FTP_TASK_MAKE_DIR);
  Local.OnRenameFolder = Start(FTP_TASK_RENAME_DIR);
  Local.OnRenamedFolder = End(FTP_TASK_RENAME_DIR);
  Local.OnRenameFile = Start(FTP_TASK_RENAME_FILE);
  Local.OnRenamedFile = End(FTP_TASK_RENAME_FILE);
  // A double click names its source by itself, so it leads to an upload in either layout, unlike
  // the two buttons, whose direction follows the layout.
  Local.OnListDblClicked = [this](TObject*) { RequestUpload(); };
  Local.OnNodeClicked = [this](TObject*) { UpdateTransferButtons(); };
}

// The handlers that return a value tell the explorer whether its request was accepted. Removing
// and making a folder differ only in task and message, and both renames share one method that is
// told whether a folder is meant.
void TFTPPanel::WireRemoteExplorer() {
  TRemoteDirectoryExplorer& Remote = *FRemoteDirectoryExplorer;
  Remote.OnRequest = [this](TObject*, quint32 aID, const QString& aPath, bool aUpdated) {
    return RemoteRequest(aID, aPath, aUpdated);
  };
  Remote.OnDeleteFile = [this](TObject*, quint32 aID, const QStringList& aPaths) {
    return RemoteDeleteFiles(aID, aPaths);
  };
  Remote.OnDeleteFolder = [this](TObject*, quint32 aID, const QString& aPath) {
    return RemoteFolderCommand(FTP_TASK_REMOVE_DIR, FTP_REMOVE_DIR_MSG, aID, aPath);
  };
  Remote.OnAddFolder = [this](TObject*, quint32 aID, const QString& aPath) {
    return RemoteFolderCommand(FTP_TASK_MAKE_DIR, FTP_MAKE_DIR_MSG, aID, aPath);
  };
  Remote.OnRenameFolder = [this](TObject*, quint32 aID, const QString& aOld, const QString& aNew) {
    return RemoteRename(true, aID, aOld, aNew);
  };
  Remote.OnRenameFile = [this](TObject*, quint32 aID, const QString& aOld, const QString& aNew) {
    return RemoteRename(false, aID, aOld, aNew);
  };
  Remote.OnConnectClick = [this](TObject*) { ConnectClick(); };
  Remote.OnBookmarksClick = [this](TObject*) { BookmarksClick(); };
  Remote.OnConfigClick = [this](TObject*) { ConfigClick(); };
  Remote.OnListDblClicked = [this](TObject*) { RequestDownload(); };
  Remote.OnNodeClicked = [this](TObject*) { UpdateTransferButtons(); };
}

// Centres the buttons on the lines at one and two thirds of the strip's height; 11 is half a
// button's height. Unscaled, a strip 300 high and 27 wide gives a left of 2 and tops of 89 and
// 189.
void TFTPPanel::PlaceTransferButtons() {
  if (FCentralPnl == nullptr || FUploadBtn == nullptr || FDownloadBtn == nullptr) return;
  const int Third = FCentralPnl->Height() / 3;
  const int Left = (FCentralPnl->Width() - ScaleToScreen(kButtonWidth)) / 2;
  FUploadBtn->SetBounds(Left, Third - ScaleToScreen(11), FUploadBtn->Width(), FUploadBtn->Height());
  FDownloadBtn->SetBounds(Left, 2 * Third - ScaleToScreen(11), FDownloadBtn->Width(), FDownloadBtn->Height());
}

// Swaps the parents of the two explorers without recreating them, so they keep their state. Before
// the controls exist it returns without storing the value.
void TFTPPanel::SetPanelLayout(int aValue) {
  if (aValue == FPanelLayout || FRemotePnl == nullptr || FLocalDirectoryExplorer == nullptr || FLeftPnl == nullptr ||
      FUpperPnl == nullptr)
    return;
  FPanelLayout = aValue;
  if (aValue != 0 && aValue != 1) return;
  TWinControl* RemoteParent = aValue == 0 ? FLeftPnl : FUpperPnl;
  TWinControl* LocalParent = aValue == 0 ? FUpperPnl : FLeftPnl;
  // Both are taken out of the alignment first. Going from 0 to 1, the server's panel enters the
  // upper panel while the local explorer is still in it, and two controls that each fill the
  // parent would compete for the same space.
  FRemotePnl->SetAlign(alNone);
  FLocalDirectoryExplorer->SetAlign(alNone);
  FRemotePnl->SetParent(RemoteParent);
  FLocalDirectoryExplorer->SetParent(LocalParent);
  FRemotePnl->SetAlign(alClient);
  FLocalDirectoryExplorer->SetAlign(alClient);
  UpdateTransferButtonHints();
}

void TFTPPanel::UpdateTransferButtonHints() {
  // The hints tell what each button does in the layout of the moment.
  const bool Swapped = DownloadManager() != nullptr && DownloadManager()->FTPLayout() == 1;
  if (FUploadBtn != nullptr) FUploadBtn->SetHint(Tr(Swapped ? kSlotDownload : kSlotUpload));
  if (FDownloadBtn != nullptr) FDownloadBtn->SetHint(Tr(Swapped ? kSlotUpload : kSlotDownload));
}

// The button stays in its place when the explorers swap sides, so its action turns round: in
// layout 1 the left side is the local explorer's and the server's is on the right.
// DownloadBtnClick is the mirror image, and the hints must follow the same test.
void TFTPPanel::UploadBtnClick() {
  TDownloadManager* Manager = DownloadManager();
  if (Manager == nullptr) return;
  if (Manager->FTPLayout() == 1)
    RequestDownload();
  else
    RequestUpload();
}

void TFTPPanel::DownloadBtnClick() {
  TDownloadManager* Manager = DownloadManager();
  if (Manager == nullptr) return;
  if (Manager->FTPLayout() == 1)
    RequestUpload();
  else
    RequestDownload();
}

void TFTPPanel::LoadStatusImages() {
  TTabContentsPanel::LoadStatusImages();
  if (GlobalImgLibrary == nullptr) return;
  const TColor Background = DownloadManager() != nullptr && !DownloadManager()->DefaultStyle() && AreStylesEnabled()
                                ? TCustomUxTheme::GetToolBtnBkgColor()
                                : clBtnFace;
  if (FUploadBtn != nullptr) (void)GlobalImgLibrary->LoadImage(kIconUpload, FUploadBtn, Background, true, 16, 16);
  if (FDownloadBtn != nullptr)
    (void)GlobalImgLibrary->LoadImage(kIconDownload, FDownloadBtn, Background, true, 16, 16);
}

void TFTPPanel::UpdateTranslation() {
  if (FLocalDirectoryExplorer != nullptr) FLocalDirectoryExplorer->UpdateTranslation();
  if (FRemoteDirectoryExplorer != nullptr) FRemoteDirectoryExplorer->UpdateTranslation();
  UpdateTransferButtonHints();
  UpdateQueueTitles();
}

void TFTPPanel::UpdateCfg() {
  TDownloadManager* Manager = DownloadManager();
  if (Manager == nullptr) return;
  SetPanelLayout(Manager->FTPLayout());
  // SetPanelLayout returns early when the layout is unchanged, so the hints are refreshed here in
  // any case.
  UpdateTransferButtonHints();
  if (IFTPPanelDialogs* Dialogs = FTPPanelDialogs()) Dialogs->UpdateBookmarkExplorer(*this);
}

void TFTPPanel::SetFocusedComponent() {
  if (Showing() && FQueueLb != nullptr && FQueueLb->CanFocus()) FQueueLb->SetFocus();
}

// --- Threads --------------------------------------------------------------------------

void TFTPPanel::StartThreads() {
  FThread = std::make_unique<TFTPThread>(this);
  FThreadID = FThread->ThreadID();
  FThread->Start();
  FTimer = std::make_unique<TEventThread>(EVENT_THREAD_TASK_NONE);
  FTimer->SetPriority(win::TThreadPriority::tpLower);
  // In milliseconds: one tick a second to this window, where WndProc answers it by repainting the
  // transfer list.
  FTimer->SetInterval(1000);
  FTimer->SetCompHandle(Handle());
  FTimer->Start();
}

// Ends the timer first, then the connection thread, and may be called more than once because each
// pointer is reset after its wait. Terminate only sets the wish to stop; the posted WM_QUIT wakes
// a thread that is waiting for messages.
void TFTPPanel::StopThreads() {
  // Set before anything is waited for: messages handled during the wait below must already find
  // the tab closing, so that WndProc drops late replies.
  FClosing.store(true);
  if (FTimer) {
    FTimer->Terminate();
    (void)FTimer->StopTimer();
    win::PostThreadMessage(FTimer->ThreadID(), win::WM_QUIT, 0, 0);
    FTimer->WaitFor();
    FTimer.reset();
  }
  if (FThread) {
    FThread->Terminate();
    static_cast<void>(win::PostThreadMessage(FThread->ThreadID(), win::WM_QUIT, 0, 0));
    FThread->StopProcessing();
    FThreadID = 0;
    // A question the thread put to this thread just before is answered (No)
    // while waiting, so that neither waits for the other.
    static_cast<void>(win::RunUntil([this] { return FThread->Finished(); }, 0xFFFFFFFF));
    FThread->WaitFor();
    FThread.reset();
  }
  FBatch.MarkDestroyed();
}

void TFTPPanel::DestroyObjects() {
  StopThreads();
  // Only after StopThreads, since the connection thread reads and updates the batch's items.
  FBatch.Clear();
  TTabContentsPanel::DestroyObjects();
}

// --- Tasks and status ---------------------------------------------------------------

unsigned TFTPPanel::Tasks() { return FTasks; }

// Each task is one bit: deleting files (4) sets 0x10 and a remote listing (11) sets 0x800. It is a
// set, not a count, so starting a task twice is undone by a single EndTask.
void TFTPPanel::StartTask(int aTask) {
  if (FRemoteDirectoryExplorer == nullptr) return;
  if (aTask >= 0 && aTask <= 15) FTasks |= 1u << aTask;
  SetStatus(kPanelStatusBusy);
  FRemoteDirectoryExplorer->SetBusyParent(true);
  AfterStatusChange();
}

void TFTPPanel::EndTask(int aTask) {
  if (aTask >= 0 && aTask <= 15) FTasks &= ~(1u << aTask);
  // Idle only when the last bit is gone. With 0x810 set, the end of the delete leaves 0x800 and
  // the tab stays busy until the listing ends too.
  if (FTasks == 0) {
    SetStatus(kPanelStatusIdle);
    if (FRemoteDirectoryExplorer != nullptr) FRemoteDirectoryExplorer->SetBusyParent(false);
  }
  AfterStatusChange();
}

void TFTPPanel::ResetStatus() {
  SetStatus(FTasks == 0 ? kPanelStatusIdle : kPanelStatusBusy);
  AfterStatusChange();
}

void TFTPPanel::AfterStatusChange() {
  UpdateTransferButtons();
  RefreshTabs();
  SetScreenCursor();
}

// One condition serves both directions: even an upload needs a folder or drive selected in the
// local explorer. As a running task makes the tab busy, no second transfer can start beside it.
bool TFTPPanel::CanTransferFiles() {
  return Status() != kPanelStatusBusy && FRemoteDirectoryExplorer != nullptr &&
         FRemoteDirectoryExplorer->Connected() && FLocalDirectoryExplorer != nullptr &&
         (FLocalDirectoryExplorer->SelectedIsFolder() || FLocalDirectoryExplorer->SelectedIsDrive());
}

void TFTPPanel::UpdateTransferButtons() {
  const bool Enabled = CanTransferFiles();
  if (FUploadBtn != nullptr) FUploadBtn->SetEnabled(Enabled);
  if (FDownloadBtn != nullptr) FDownloadBtn->SetEnabled(Enabled);
}

// Store the arguments under RequestCS before calling this, because the thread may fetch them as
// soon as the message is posted. The message itself carries only aWParam.
bool TFTPPanel::PostCommand(int aTask, win::UINT aMsg, win::WPARAM aWParam) {
  StartTask(aTask);
  if (FThread && win::PostThreadMessage(FThread->ThreadID(), aMsg, aWParam, 0)) return true;
  qCWarning(lcFtp) << "the FTP tab could not post command" << Qt::hex << aMsg << "to its connection thread";
  EndTask(aTask);
  return false;
}

// --- Messages ---------------------------------------------------------------------------

void TFTPPanel::WndProc(TMessage& aMessage) {
  // StopThreads handles messages while it waits, so replies can still arrive then. They are
  // dropped here before they reach controls that are about to go.
  if (FClosing.load() && aMessage.Msg >= FTP_CONNECT_MSG && aMessage.Msg <= FTP_OPEN_PENDING_URI_MSG) return;
  try {
    switch (aMessage.Msg) {
      // The thread's first sign of life decides how the tab starts: run the pending action, check
      // the parameters, or simply end the start-up state.
      case FTP_THREAD_READY_MSG:
        ResetStatus();
        if (FRemoteDirectoryExplorer != nullptr) FRemoteDirectoryExplorer->SetBusyParent(false);
        switch (DefaultTask()) {
          case 1: RunPendingAction(); break;
          case 2: CheckParameters(); break;
          default: SetInitializing(false); break;
        }
        return;
      // Mind where the result sits: connecting and transfers report success in WParam, and
      // transfers add their failures in LParam. The folder replies carry the folder's ID in WParam
      // and success in LParam.
      case FTP_CONNECT_DONE_MSG: ConnectDone(aMessage.WParam == 1); return;
      case FTP_DELETE_FILES_DONE_MSG:
      case FTP_REMOVE_DIR_DONE_MSG:
      case FTP_MAKE_DIR_DONE_MSG:
      case FTP_RENAME_DIR_DONE_MSG:
      case FTP_RENAME_FILE_DONE_MSG: OperationDone(aMessage.Msg, aMessage.WParam, aMessage.LParam); return;
      case FTP_LIST_DIR_DONE_MSG:
        ListDirDone(static_cast<quint32>(aMessage.WParam), aMessage.LParam == 1);
        return;
      case FTP_CHANGE_DIR_DONE_MSG:
        ChangeDirDone(static_cast<quint32>(aMessage.WParam), aMessage.LParam == 1);
        return;
      case FTP_LOG_LINES_MSG:
        // The message is only a signal; the lines are fetched from the thread object, which may be
        // gone by the time the message is handled.
        if (FThread) {
          QStringList Lines;
          if (FThread->CopyLogLines(Lines)) AppendLogLines(Lines);
        }
        return;
      case FTP_CONNECTED_MSG:
        ClearTransferList();
        AppendLogLine(Tr(kSlotConnected));
        UpdateTransferButtons();
        return;
      case FTP_DISCONNECTED_MSG:
        AppendLogLine(Tr(kSlotDisconnected));
        UpdateTransferButtons();
        return;
      case FTP_DOWNLOAD_DONE_MSG:
        TransferDone(false, aMessage.WParam == 1, static_cast<int>(aMessage.LParam));
        return;
      case FTP_UPLOAD_DONE_MSG: TransferDone(true, aMessage.WParam == 1, static_cast<int>(aMessage.LParam)); return;
      case FTP_OPEN_PENDING_URI_MSG: static_cast<void>(OpenFTPURI(PendingURI())); return;
      case EVENT_THREAD_TICK_MSG:
        if (FQueueLb != nullptr) FQueueLb->Invalidate();
        return;
      default: break;
    }
  } catch (const std::exception& E) {
    // A message whose handler failed counts as handled and does not go on to the base class.
    qCWarning(lcFtp) << "the FTP tab failed on message" << Qt::hex << aMessage.Msg << ":" << E.what();
    return;
  }
  TTabContentsPanel::WndProc(aMessage);
}

// --- Log ----------------------------------------------------------------------------------

void TFTPPanel::AppendLogLine(const QString& aLine) {
  if (aLine.isEmpty()) return;
  AppendLogLines({aLine});
}

void TFTPPanel::AppendLogLines(const QStringList& aLines) {
  if (FLogMem == nullptr || aLines.isEmpty()) return;
  QPlainTextEdit* Editor = FLogMem->Editor();
  // Added as plain text, so markup in a server's reply is shown as it came and not interpreted.
  for (const QString& Line : aLines) Editor->appendPlainText(Line);
  Editor->moveCursor(QTextCursor::End);
  Editor->ensureCursorVisible();
}

QStringList TFTPPanel::LogLines() const { return FLogMem != nullptr ? FLogMem->Lines() : QStringList(); }

// --- Registration -----------------------------------------------------------------------

TTabContentsPanel* CreateFTPPanel(TBrowserTabPage& aPage) { return TComponent::CreateOwned<TFTPPanel>(aPage); }
