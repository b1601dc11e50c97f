/*
 * Drives a modal dialog whose folder and subscription work runs on a second thread. A command puts
 * its data into fields guarded by InfoCS, or into the message itself, posts it to the worker and
 * marks the form busy. The worker reads those fields through the copy methods, and WndProc
 * receives its reply. A successful folder change requests a fresh load, a successful load rebuilds
 * the tree, and the reply to a save ends the dialog. The launcher keeps the setup order: manager
 * first, then AfterCreation, which starts the worker, then ShowModal, whose show event posts the
 * first load.
 */
#include "news/ui/uFeedFolderSelector.h"

#include <exception>

#include "foundation/uDisplayMetrics.h"
#include "foundation/uMessageBoxes.h"
#include "i18n/uTranslations.h"
#include "news/feeds/uFeedMessages.h"
#include "news/feeds/uFeedsLog.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Screens.h"
#include "platform/win/Messages.h"
#include "service/manager/uManagerSettings.h"
#include "storage/messages/uMessageDBMessages.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uTreeViewEx.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {

constexpr int kSlotCaption = 452;
constexpr int kSlotName = 104, kSlotURI = 119, kSlotOk = 187, kSlotCancel = 186;
constexpr int kSlotAddFolder = 1156, kSlotRemoveFolder = 1157;
constexpr int kSlotAddCaption = 483, kSlotAddLabel = 484;
constexpr int kSlotDeleteQuestion = 458, kSlotDeleteTitle = 457;
constexpr int kSlotDeleteFailed = 453, kSlotAddFailed = 454, kSlotEditFailed = 455, kSlotInsertFailed = 456;
constexpr int kIconFolder = 111, kIconAdd = 10, kIconRemove = 184;
// The form's status is either 0 or this value, and here it decides only the shape of the pointer.
// What holds the window open during a command is FSaving.
constexpr int kStatusBusy = 2;
// The worker's queue comes up within moments; a selector whose worker never
// starts shows an empty tree rather than hanging.
constexpr int kQueueWaitMs = 5000;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// The primary screen's whole rectangle.
TRect ScreenRect() {
  for (const TMonitorInfo& Monitor : Monitors())
    if (Monitor.Primary) return Monitor.Bounds;
  return PrimaryWorkArea();
}

}  // namespace

// The record is initialised before the controls exist because their change handlers write into it.
// The worker is not started here, since the manager it needs is set only after construction.
TFeedFolderSelectorForm::TFeedFolderSelectorForm(TComponent* AOwner) : TResourcelessChildFormEx(AOwner) {
  InitFeedSubscription(FFeedSubscription);
  CreateControls();
  // There are two ways through: FClosing, set by code that is done with the dialog, or a plain
  // title-bar close with nothing pending. With FSaving true and FClosing still false, the
  // title-bar close is refused.
  OnCloseQuery = [this](TObject*, bool& CanClose) { CanClose = FClosing || (!FButtonClicked && !FSaving); };
  OnShow = [this](TObject*) { RequestFolders(); };
}

TFeedFolderSelectorForm::~TFeedFolderSelectorForm() {
  // The worker is joined first, and without InfoCS held: a command still running may be inside a
  // copy method waiting for that lock, and holding it here would deadlock. The fields and locks it
  // uses are retired only after it has ended.
  DestroyThread();
  {
    const TCSGuard Guard(&InfoCS);
    FRootFolder.reset();
  }
  InfoCS.MarkDestroyed();
  StatusCS.MarkDestroyed();
}

// --- Building -------------------------------------------------------------------------------

void TFeedFolderSelectorForm::CreateControls() {
  FImageList = TComponent::CreateOwned<TImageList>(*this);
  FImageList->SetSize(16, 16);
  {
    const TCSGuard Guard(&InfoCS);
    FRootFolder = std::make_unique<TFeedFolder>();
  }
  CreateBottomButtonPanel();
  CreateFoldersButtonPanel();
  LoadImages();
  // The tree fills what the two panels leave free. UpdateButtons uses this pointer unchecked, so
  // the address box, whose change handler calls it, must not receive text before the tree exists.
  FFoldersTV = TComponent::CreateOwned<TTreeViewEx>(*this);
  FFoldersTV->SetParent(this);
  FFoldersTV->SetAlign(alClient);
  FFoldersTV->SetTabStop(false);
  FFoldersTV->SetImages(FImageList);
  FFoldersTV->SetItemHeight(ScaleToScreen(20));
  FFoldersTV->SetDoubleBuffered(true);
  FFoldersTV->OnClick = [this](TObject*) { FoldersTVClick(); };
  FFoldersTV->OnMouseMove = [this](TObject*, TShiftState, int, int) { UpdateCursor(); };
}

void TFeedFolderSelectorForm::CreateBottomButtonPanel() {
  FBottomButtonPnl = TComponent::CreateOwned<TPanel>(*this);
  FBottomButtonPnl->SetParent(this);
  FBottomButtonPnl->SetAlign(alBottom);
  FBottomButtonPnl->SetShowCaption(false);
  FBottomButtonPnl->SetDoubleBuffered(true);
  FBottomButtonPnl->SetTabOrder(0);
  const auto Moved = [this](TObject*, TShiftState, int, int) { UpdateCursor(); };
  FBottomButtonPnl->OnMouseMove = Moved;
  // Enter and Escape in the two boxes neither confirm nor cancel.
  const auto Swallow = [](TObject*, QChar& aKey) {
    if (aKey == QChar(13) || aKey == QChar(27)) aKey = QChar();
  };
  FNameLbl = TComponent::CreateOwned<TLabel>(*this);
  FNameLbl->SetParent(FBottomButtonPnl);
  FNameLbl->SetLeft(ScaleToScreen(6));
  FNameLbl->SetTop(ScaleToScreen(4));
  FNameEdt = TComponent::CreateOwned<TEdit>(*this);
  FNameEdt->SetParent(FBottomButtonPnl);
  FNameEdt->SetBounds(ScaleToScreen(100), ScaleToScreen(3), ScaleToScreen(300), ScaleToScreen(22));
  FNameEdt->SetTabOrder(0);
  FNameEdt->OnChange = [this](TObject*) {
    const TCSGuard Guard(&InfoCS);
    if (Guard) FFeedSubscription.name = FNameEdt->Text();
  };
  FNameEdt->OnKeyPress = Swallow;
  FNameEdt->OnMouseMove = Moved;
  FURILbl = TComponent::CreateOwned<TLabel>(*this);
  FURILbl->SetParent(FBottomButtonPnl);
  FURILbl->SetLeft(ScaleToScreen(6));
  FURILbl->SetTop(FNameEdt->Top() + FNameEdt->Height() + ScaleToScreen(4));
  FURIEdt = TComponent::CreateOwned<TEdit>(*this);
  FURIEdt->SetParent(FBottomButtonPnl);
  FURIEdt->SetBounds(ScaleToScreen(100), FURILbl->Top() - ScaleToScreen(1), FNameEdt->Width(), FNameEdt->Height());
  FURIEdt->SetTabOrder(1);
  // Unlike the name, the address decides whether OK is available, so each change also refreshes
  // the buttons.
  FURIEdt->OnChange = [this](TObject*) {
    {
      const TCSGuard Guard(&InfoCS);
      if (Guard) FFeedSubscription.Link = FURIEdt->Text();
    }
    UpdateButtons();
  };
  FURIEdt->OnKeyPress = Swallow;
  FURIEdt->OnMouseMove = Moved;
  // Each row is placed from the one above. Unscaled, with boxes 22 high, the name box starts at 3,
  // the address label at 3 + 22 + 4 = 29 and its box at 28, so the buttons start at 28 + 22 + 3 =
  // 53 and the panel becomes 53 + 25 + 3 = 81 high.
  const int ButtonTop = FURIEdt->Top() + FURIEdt->Height() + ScaleToScreen(3);
  FOkBtn = TComponent::CreateOwned<TButton>(*this);
  FOkBtn->SetParent(FBottomButtonPnl);
  FOkBtn->SetBounds(ScaleToScreen(612), ButtonTop, ScaleToScreen(75), ScaleToScreen(25));
  FOkBtn->SetDefault(true);
  FOkBtn->SetEnabled(false);
  FOkBtn->SetTabOrder(2);
  FOkBtn->OnClick = [this](TObject*) { OkBtnClick(); };
  FOkBtn->OnMouseMove = Moved;
  FCancelBtn = TComponent::CreateOwned<TButton>(*this);
  FCancelBtn->SetParent(FBottomButtonPnl);
  FCancelBtn->SetBounds(ScaleToScreen(712), ButtonTop, ScaleToScreen(75), ScaleToScreen(25));
  FCancelBtn->SetCancel(true);
  FCancelBtn->SetTabOrder(3);
  FCancelBtn->OnClick = [this](TObject*) { CancelBtnClick(); };
  FCancelBtn->OnMouseMove = Moved;
  FBottomButtonPnl->SetHeight(FOkBtn->Top() + FOkBtn->Height() + ScaleToScreen(3));
  FBottomButtonPnl->OnResize = [this](TObject*) { BottomButtonPnlResize(); };
  FNameLbl->SetCaption(T(kSlotName));
  FURILbl->SetCaption(T(kSlotURI));
  FOkBtn->SetCaption(T(kSlotOk));
  FCancelBtn->SetCaption(T(kSlotCancel));
}

void TFeedFolderSelectorForm::CreateFoldersButtonPanel() {
  FFoldersBtnPnl = TComponent::CreateOwned<TPanel>(*this);
  FFoldersBtnPnl->SetParent(this);
  FFoldersBtnPnl->SetAlign(alTop);
  FFoldersBtnPnl->SetHeight(ScaleToScreen(28));
  FFoldersBtnPnl->SetShowCaption(false);
  FFoldersBtnPnl->SetColor(clBtnFace);
  FFoldersBtnPnl->SetDoubleBuffered(true);
  FFoldersBtnPnl->OnMouseMove = [this](TObject*, TShiftState, int, int) { UpdateCursor(); };
  const auto MakeButton = [this](int aLeft, int aHintSlot) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*this);
    Button->SetParent(FFoldersBtnPnl);
    Button->SetBounds(aLeft, ScaleToScreen(3), ScaleToScreen(23), ScaleToScreen(22));
    Button->SetFlat(true);
    // Both buttons stay disabled until UpdateButtons finds a loaded tree with a suitable node
    // selected.
    Button->SetEnabled(false);
    Button->SetHint(T(aHintSlot));
    Button->SetShowHint(true);
    Button->OnMouseMove = [this](TObject*, TShiftState, int, int) { UpdateCursor(); };
    return Button;
  };
  FAddFolderBtn = MakeButton(ScaleToScreen(6), kSlotAddFolder);
  FAddFolderBtn->OnClick = [this](TObject*) { AddFolderBtnClick(); };
  FRemoveFolderBtn = MakeButton(FAddFolderBtn->Left() + FAddFolderBtn->Width() + ScaleToScreen(3), kSlotRemoveFolder);
  FRemoveFolderBtn->OnClick = [this](TObject*) { RemoveFolderBtnClick(); };
}

// Runs during construction, when FDownloadManager is still null, so the theme setting comes from
// the global DownloadManager(). It must follow CreateFoldersButtonPanel because it puts icons on
// those buttons. Without a manager, with the default style or with styles disabled, the icons get
// the panel's own clBtnFace background.
void TFeedFolderSelectorForm::LoadImages() {
  if (GlobalImgLibrary == nullptr) return;
  TDownloadManager* Manager = FDownloadManager != nullptr ? FDownloadManager : DownloadManager();
  const bool Themed = Manager != nullptr && !ManagerSettings(Manager)->DefaultStyle() && AreStylesEnabled();
  const TColor Background = Themed ? TCustomUxTheme::GetToolBtnBkgColor() : clBtnFace;
  (void)GlobalImgLibrary->LoadImage(kIconFolder, FImageList, 16, 16);
  (void)GlobalImgLibrary->LoadImage(kIconAdd, FAddFolderBtn, Background, true, 16, 16);
  (void)GlobalImgLibrary->LoadImage(kIconRemove, FRemoveFolderBtn, Background, true, 16, 16);
}

// Lays the controls out from the right edge; the left positions given to the buttons at creation
// are only provisional. Unscaled, a panel 560 wide gives boxes of 560 - 100 - 6 = 454, Cancel at
// 560 - 6 - 75 = 479 and OK at 479 - 6 - 75 = 398. The height does not depend on the width, so
// setting it from within the resize event settles at once.
void TFeedFolderSelectorForm::BottomButtonPnlResize() {
  if (FBottomButtonPnl == nullptr || FNameEdt == nullptr || FURIEdt == nullptr || FOkBtn == nullptr ||
      FCancelBtn == nullptr)
    return;
  const int Gap = ScaleToScreen(6);
  FNameEdt->SetWidth(FBottomButtonPnl->Width() - FNameEdt->Left() - Gap);
  FURIEdt->SetWidth(FNameEdt->Width());
  FCancelBtn->SetLeft(FBottomButtonPnl->Width() - Gap - FCancelBtn->Width());
  FOkBtn->SetLeft(FCancelBtn->Left() - Gap - FOkBtn->Width());
  FBottomButtonPnl->SetHeight(FOkBtn->Top() + FOkBtn->Height() + ScaleToScreen(3));
}

// --- The worker -----------------------------------------------------------------------------

void TFeedFolderSelectorForm::AfterCreation() {
  TResourcelessChildFormEx::AfterCreation();
  CreateThread();
}

// Does nothing without a manager or when a worker already exists. FThreadID is stored only once
// the queue is ready; if the wait runs out it stays 0, and SendThreadMessage then refuses every
// command. The wait blocks the main thread, which is why it has a limit.
void TFeedFolderSelectorForm::CreateThread() {
  if (FDownloadManager == nullptr || FThread) return;
  FThread = std::make_unique<TFeedFolderSelectorThread>(FDownloadManager, this);
  FThread->Start();
  // The first load is posted as the window shows, right after this: it must not
  // meet a thread without a queue yet.
  if (FThread->WaitForQueue(kQueueWaitMs))
    FThreadID = FThread->ThreadID();
  else
    qCWarning(lcFeeds) << "the folder selector's worker did not come up";
}

void TFeedFolderSelectorForm::DestroyThread() {
  if (!FThread) return;
  FThread->Terminate();
  // The quit message wakes a worker blocked in GetMessage, which would otherwise not notice
  // Terminate, and WaitFor would hang. The ID comes from the thread object because FThreadID is 0
  // when the queue wait ran out.
  static_cast<void>(win::PostThreadMessage(FThread->ThreadID(), win::WM_QUIT, 0, 0));
  FThreadID = 0;
  FThread->WaitFor();
  FThread.reset();
}

// False means that no reply will come. Callers therefore set the busy state and FSaving only on
// success, or undo the busy state on failure; otherwise the form would wait for an answer nobody
// sends.
bool TFeedFolderSelectorForm::SendThreadMessage(win::UINT aMsg, win::WPARAM aWParam) {
  return FThreadID != 0 && win::PostThreadMessage(FThreadID, aMsg, aWParam, 0);
}

// --- Shared data ----------------------------------------------------------------------------

int TFeedFolderSelectorForm::Status() {
  const TCSGuard Guard(&StatusCS);
  return Guard ? FStatus : 0;
}

void TFeedFolderSelectorForm::SetStatus(int aValue) {
  const TCSGuard Guard(&StatusCS);
  if (Guard) FStatus = aValue;
}

// The whole record is stored first, so fields without a box, such as FolderID, are kept for the
// save. The boxes are filled after the lock is released; their change handlers take InfoCS
// themselves.
void TFeedFolderSelectorForm::SetFeedSubscription(const TFeedSubscription& aValue) {
  {
    const TCSGuard Guard(&InfoCS);
    if (!Guard) return;
    FFeedSubscription = aValue;
  }
  FNameEdt->SetText(aValue.name);
  FURIEdt->SetText(aValue.Link);
}

TFeedSubscription TFeedFolderSelectorForm::FeedSubscription() {
  const TCSGuard Guard(&InfoCS);
  return FFeedSubscription;
}

// Called on the worker's thread. The copy is completed before it replaces FRootFolder, so a failed
// copy leaves the previous tree in place.
bool TFeedFolderSelectorForm::CopyFromFolder(const TFeedFolder& aRootFolder) {
  const TCSGuard Guard(&InfoCS);
  if (!Guard) return false;
  auto Copy = std::make_unique<TFeedFolder>();
  if (!Copy->CopyFromFolder(&aRootFolder)) return false;
  FRootFolder = std::move(Copy);
  return true;
}

bool TFeedFolderSelectorForm::CopyFolderInfo(QString& aFolderName, int& aFolderID) {
  const TCSGuard Guard(&InfoCS);
  if (!Guard) return false;
  aFolderName = FFolderName;
  aFolderID = FFolderID;
  return true;
}

bool TFeedFolderSelectorForm::CopyFeedSubscription(TFeedSubscription& aSubscription) {
  const TCSGuard Guard(&InfoCS);
  if (!Guard) return false;
  aSubscription = FFeedSubscription;
  return true;
}

// One name and one ID serve two commands: for an add the ID is that of the parent folder, for an
// edit that of the folder being renamed. They must be set before the command is posted, because
// the worker reads them when it handles the message.
void TFeedFolderSelectorForm::SetFolderInfo(const QString& aName, int aID) {
  const TCSGuard Guard(&InfoCS);
  if (!Guard) return;
  FFolderName = aName;
  FFolderID = aID;
}

void TFeedFolderSelectorForm::SetSubscriptionFolderID(int aID) {
  const TCSGuard Guard(&InfoCS);
  if (Guard) FFeedSubscription.FolderID = aID;
}

bool TFeedFolderSelectorForm::HasSubscriptionLink() {
  const TCSGuard Guard(&InfoCS);
  return Guard && !FFeedSubscription.Link.isEmpty();
}

// Returns -1 when no node is selected, which the add and remove commands treat as nothing to act
// on.
int TFeedFolderSelectorForm::SelectedFolderID() const {
  const TTreeNode* Node = FFoldersTV != nullptr ? FFoldersTV->Selected() : nullptr;
  return Node != nullptr ? static_cast<int>(Node->Data()) : -1;
}

// --- The tree -------------------------------------------------------------------------------

void TFeedFolderSelectorForm::RequestFolders() {
  SetStatus(kStatusBusy);
  if (!SendThreadMessage(FEED_LOAD_FOLDERS_MSG)) SetStatus(0);
  UpdateCursor();
}

// Adds the folder, then its subfolders beneath it by recursion, skipping null entries. The folder
// ID goes into the node's data, from which SelectedFolderID and UpdateButtons read it back. The
// root folder itself becomes the node at level 0.
void TFeedFolderSelectorForm::AddFolderNode(TTreeNode* aParent, const TFeedFolder& aFolder) {
  TTreeNode* Node = FFoldersTV->Items().AddChild(aParent, aFolder.FName);
  Node->SetData(aFolder.FID);
  Node->SetImageIndex(0);
  for (int I = 0; I < aFolder.FSubFolders.Count(); ++I)
    if (const TFeedFolder* Sub = aFolder.FSubFolders[I]; Sub != nullptr) AddFolderNode(Node, *Sub);
}

// Reads FRootFolder, so the caller must hold InfoCS. Each rebuild discards the old nodes and
// selects the root again, whatever was selected before.
void TFeedFolderSelectorForm::ShowFolders() {
  FFoldersTV->Items().Clear();
  if (FRootFolder) AddFolderNode(nullptr, *FRootFolder);
  if (TTreeNode* Root = FFoldersTV->Items().GetFirstNode()) {
    Root->SetExpanded(true);
    FFoldersTV->SetSelected(Root);
  }
  FFoldersTV->Invalidate();
}

void TFeedFolderSelectorForm::HandleFoldersLoaded(bool aDone) {
  {
    // The lock covers the rebuild because the worker replaces FRootFolder under it. UpdateButtons
    // takes InfoCS again through HasSubscriptionLink, so the lock has to allow re-entry by the
    // thread that owns it.
    const TCSGuard Guard(&InfoCS);
    if (Guard && aDone && FDownloadManager != nullptr) {
      ShowFolders();
      FSaving = false;
      FUpdated = true;
      SetStatus(0);
      UpdateButtons();
    }
  }
  if (!aDone) SetStatus(0);
  FoldersTVClick();
  UpdateCursor();
}

void TFeedFolderSelectorForm::FoldersTVClick() {
  if (FUpdated) UpdateButtons();
}

// Nothing is enabled before the first successful load sets FUpdated, which is not reset
// afterwards. OK also needs an address, adding needs a selected folder with an ID above 0, and
// removing needs a node below the root, so the root cannot be deleted.
void TFeedFolderSelectorForm::UpdateButtons() {
  const TTreeNode* Node = FFoldersTV->Selected();
  FOkBtn->SetEnabled(FUpdated && HasSubscriptionLink());
  FAddFolderBtn->SetEnabled(FUpdated && Node != nullptr && Node->Data() > 0);
  FRemoveFolderBtn->SetEnabled(FUpdated && Node != nullptr && Node->Level() > 0);
}

// The pointer is set for the whole screen, so the mouse-move handlers of the controls call this
// again to keep it in step with the status.
void TFeedFolderSelectorForm::UpdateCursor() { SetScreenCursor(Status() == kStatusBusy ? crAppStart : crDefault); }

// --- Commands -------------------------------------------------------------------------------

void TFeedFolderSelectorForm::AddFolderBtnClick() {
  if (FDownloadManager == nullptr || FFoldersTV->Selected() == nullptr || SelectedFolderID() < 0) return;
  // The parent is fixed before the input box opens, because a load answered meanwhile would
  // rebuild the tree and move the selection to the root.
  const int ParentID = SelectedFolderID();
  TDoubleInputBoxViewer Viewer;
  Viewer.SetFormCaption(T(kSlotAddCaption));
  Viewer.SetLabel1(T(kSlotAddLabel));
  Viewer.SetShowSecondInput(false);
  if (!Viewer.Execute(this) || Viewer.ResultStr1().isEmpty()) return;
  SetFolderInfo(Viewer.ResultStr1(), ParentID);
  // Setting the state after the post is no race: the reply is a message to this same thread and
  // cannot be handled until this handler returns.
  if (SendThreadMessage(FEED_ADD_FOLDER_MSG)) {
    SetStatus(kStatusBusy);
    FSaving = true;
  }
  UpdateCursor();
}

void TFeedFolderSelectorForm::RemoveFolderBtnClick() {
  if (FDownloadManager == nullptr || FFoldersTV->Selected() == nullptr || SelectedFolderID() < 0) return;
  const int ID = SelectedFolderID();
  if (!ShowQuestionMsg(T(kSlotDeleteTitle), T(kSlotDeleteQuestion))) return;
  // The ID travels in the message itself, so a delete does not touch the shared folder fields.
  if (SendThreadMessage(FEED_DELETE_FOLDER_MSG, static_cast<win::WPARAM>(ID))) {
    SetStatus(kStatusBusy);
    FSaving = true;
  }
  UpdateCursor();
}

void TFeedFolderSelectorForm::FoldersTVEdited(TTreeNode* aNode, const QString& aText) {
  if (aNode != nullptr && !aText.isEmpty() && FDownloadManager != nullptr) {
    SetFolderInfo(aText, static_cast<int>(aNode->Data()));
    if (SendThreadMessage(FEED_EDIT_FOLDER_MSG)) {
      SetStatus(kStatusBusy);
      FSaving = true;
    }
  }
  UpdateCursor();
}

void TFeedFolderSelectorForm::OkBtnClick() {
  if (FDownloadManager != nullptr && !FSaving && FUpdated && FFoldersTV->Selected() != nullptr) {
    // The folder must be in the record before the post, because the worker copies the whole record
    // when it reaches the message. Changes typed into the boxes up to that moment are saved too.
    SetSubscriptionFolderID(SelectedFolderID());
    if (HasSubscriptionLink() && SendThreadMessage(FEEDSDB_SAVE_SUBSCRIPTION_MSG)) {
      SetStatus(kStatusBusy);
      FSaving = true;
    }
  }
  UpdateCursor();
}

// FButtonClicked rules out the plain way through OnCloseQuery, so FClosing must be set before
// Close. Cancel therefore works during a save as well; the destructor then waits for the running
// command.
void TFeedFolderSelectorForm::CancelBtnClick() {
  FButtonClicked = true;
  FClosing = true;
  Close();
}

// After a failed command the tree stays as shown. FSaving is cleared here because no load follows
// whose reply would do it.
void TFeedFolderSelectorForm::HandleFolderCommandReply(bool aDone, int aErrorSlot) {
  if (aDone) {
    // The tree is rebuilt from the database; FSaving holds until that load answers.
    RequestFolders();
    return;
  }
  ShowErrorMessage(Handle(), Caption(), T(aErrorSlot));
  SetStatus(0);
  FClosing = true;
  FSaving = false;
  UpdateCursor();
}

// The dialog ends on either outcome. FInsertFailed outlasts the modal loop and is how the launcher
// learns of a failure.
void TFeedFolderSelectorForm::HandleSubscriptionSaved(bool aDone) {
  if (!aDone) {
    FInsertFailed = true;
    ShowErrorMessage(Handle(), Caption(), T(kSlotInsertFailed));
  }
  SetStatus(0);
  FClosing = true;
  FSaving = false;
  UpdateCursor();
  Close();
}

void TFeedFolderSelectorForm::WndProc(TMessage& aMessage) {
  // The worker sends 1 for success and 0 for failure. For other messages the value is ignored, and
  // they reach the base class outside the try block, so their exceptions are not swallowed here.
  const bool Done = aMessage.WParam != 0;
  // The window procedure is the boundary of every reply.
  try {
    switch (aMessage.Msg) {
      case FEED_FOLDERS_LOADED_MSG:
        HandleFoldersLoaded(Done);
        return;
      case FEED_FOLDER_ADDED_MSG:
        HandleFolderCommandReply(Done, kSlotAddFailed);
        return;
      case FEED_FOLDER_DELETED_MSG:
        HandleFolderCommandReply(Done, kSlotDeleteFailed);
        return;
      case FEED_FOLDER_EDITED_MSG:
        HandleFolderCommandReply(Done, kSlotEditFailed);
        return;
      case FEEDSDB_SUBSCRIPTION_SAVED_MSG:
        HandleSubscriptionSaved(Done);
        return;
      default:
        break;
    }
  } catch (const std::exception& E) {
    qCWarning(lcFeeds).noquote() << QStringLiteral("folder selector reply 0x%1 failed:").arg(aMessage.Msg, 4, 16)
                                 << E.what();
    return;
  }
  TResourcelessChildFormEx::WndProc(aMessage);
}

// --- The launcher ---------------------------------------------------------------------------

TFeedFolderSelectorLauncher::~TFeedFolderSelectorLauncher() = default;

bool TFeedFolderSelectorLauncher::Execute(TCustomForm* aParentForm, TDownloadManager* aManager,
                                          const TFeedSubscription& aSubscription) {
  bool Result = false;
  {
    // The inner block destroys the form, and with it joins the worker, before FDialogFrm is
    // cleared and the result is returned.
    auto Dialog = std::make_unique<TFeedFolderSelectorForm>(aParentForm);
    Dialog->AfterConstruction();
    FDialogFrm = Dialog.get();
    Dialog->SetFrmLauncher(this);
    Dialog->SetDownloadManager(aManager);
    // Despite its name, Work is the primary monitor's full rectangle, falling back to the work
    // area when none is marked primary. On 1920 x 1080 without scaling the dialog is 576 x 648,
    // above the minimum of 200 x 400, and is centred at 672, 216.
    const TRect Work = ScreenRect();
    const int Width = std::max(int(0.3 * double(Work.Right - Work.Left)), ScaleToScreen(200));
    const int Height = std::max(int(0.6 * double(Work.Bottom - Work.Top)), ScaleToScreen(400));
    Dialog->SetBounds(Work.Left + (Work.Right - Work.Left - Width) / 2, Work.Top + (Work.Bottom - Work.Top - Height) / 2,
                      Width, Height);
    Dialog->SetFeedSubscription(aSubscription);
    Dialog->SetCaption(T(kSlotCaption));
    Dialog->SetPopupParent(aParentForm);
    Dialog->AfterCreation();
    Dialog->ShowModal();
    // The caller asks for the trees to be updated only when the feed was stored
    // or nothing was tried; a failed insert is reported as a failure.
    Result = !Dialog->InsertFailed();
  }
  FDialogFrm = nullptr;
  return Result;
}
