/*
 * Builds the folder picker's controls in code and runs the window as a loop of requests and
 * replies. A click posts a message to the worker, with any shared data stored under InfoCS first,
 * and marks the window busy; WndProc takes the answer and reloads the tree, ends the dialog or
 * shows an error. Loading starts when the window is shown, or at the worker's ready message if
 * that comes later. FUpdated holds back the controls until a tree has been filled, and FSaving
 * marks a change still under way. The empty virtual hooks leave the worker, the bookmark copy and
 * the folder nodes to derived classes.
 */
#include "bookmarks/ui/uCommonBookmarkFolderSelectorForm.h"

#include <QWidget>

#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ImgList.h"
#include "platform/win/Messages.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uTreeViewEx.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {

// Translation slots.
constexpr int kSlotName = 104;
constexpr int kSlotURI = 119;
constexpr int kSlotOk = 187;
constexpr int kSlotCancel = 186;
constexpr int kSlotAddFolder = 1156;
constexpr int kSlotRemoveFolder = 1157;
constexpr int kSlotBookmarks = 118;
constexpr int kSlotNewFolderCaption = 483;
constexpr int kSlotNewFolderLabel = 484;
constexpr int kSlotDeletingFolder = 365;
constexpr int kSlotDeleteQuestion1 = 366;
constexpr int kSlotDeleteQuestion2 = 367;
constexpr int kSlotErrorDeleting = 360;
constexpr int kSlotErrorCreating = 361;
constexpr int kSlotErrorEditing = 362;
constexpr int kSlotErrorAdding = 363;

int Px(int aValue) { return ScaleToScreen(aValue); }

}  // namespace

// The base runs first so that its answer is kept and the flag is only added to it.
// DLGC_WANTALLKEYS makes Windows hand Enter and Escape to the box instead of the default and
// cancel buttons; the OnKeyPress handler set in AfterConstruction then drops them.
void TFolderSelectorEdit::WndProc(TMessage& aMessage) {
  TEdit::WndProc(aMessage);
  if (aMessage.Msg == win::WM_GETDLGCODE) aMessage.Result |= win::DLGC_WANTALLKEYS;
}

TCommonBookmarkFolderSelectorForm::TCommonBookmarkFolderSelectorForm(TComponent* AOwner)
    : TResourcelessChildFormEx(AOwner),
      InfoCS(std::make_unique<TCriticalSectionWrapper>()),
      StatusCS(std::make_unique<TCriticalSectionWrapper>()) {}

TCommonBookmarkFolderSelectorForm::~TCommonBookmarkFolderSelectorForm() {
  if (FThread) {
    // Clearing the id first makes SendThreadMessage refuse further posts while the worker is being
    // stopped.
    FThreadID = 0;
    FThread->StopAndWait();
    FThread.reset();
  }
  // Taken only after the wait: a worker blocked on InfoCS in CopyFromList or CopyFolderInfo could
  // not finish if this thread held the lock while waiting for it.
  TCSGuard Guard(InfoCS.get());
  FFolderList.ClearAndFree();
  FBookmark.reset();
}

void TCommonBookmarkFolderSelectorForm::AfterConstruction() {
  TResourcelessChildFormEx::AfterConstruction();
  FImageList = TComponent::CreateOwned<TImageList>(*this);
  FImageList->SetSize(Px(16), Px(16));

  // The bottom strip: the two boxes with their labels, OK and Cancel.
  FBottomButtonPnl = TComponent::CreateOwned<TPanel>(*this);
  FBottomButtonPnl->SetParent(this);
  FBottomButtonPnl->SetAlign(alBottom);
  const auto AddLabel = [&](int aSlot) {
    auto* Label = TComponent::CreateOwned<TLabel>(*this);
    Label->SetParent(FBottomButtonPnl);
    Label->SetAutoSize(true);
    Label->SetCaption(Tr(aSlot));
    return Label;
  };
  FNameLbl = AddLabel(kSlotName);
  FNameLbl->SetBounds(Px(6), Px(4), FNameLbl->Width(), FNameLbl->Height());
  const auto AddEdit = [&](TNotifyEvent aChange) {
    auto* Edit = TComponent::CreateOwned<TFolderSelectorEdit>(*this);
    Edit->SetParent(FBottomButtonPnl);
    Edit->OnKeyPress = [](TObject*, QChar& aKey) {
      // A key set to zero counts as no key, so the box neither inserts the character nor reacts to
      // it.
      if (aKey == QChar('\r') || aKey == QChar(0x1B)) aKey = QChar(0);
    };
    Edit->OnChange = std::move(aChange);
    return Edit;
  };
  // Each change of the name goes straight into the bookmark copy, so OK has no text to collect.
  // The copy may not exist yet, hence the null test.
  FNameEdt = AddEdit([this](TObject*) {
    TCSGuard Guard(InfoCS.get());
    if (Guard && FBookmark) FBookmark->SetName(FNameEdt->Text());
  });
  FNameEdt->SetBounds(Px(100), Px(3), Px(300), Px(21));
  FURILbl = AddLabel(kSlotURI);
  FURILbl->SetBounds(FNameLbl->Left(), FNameEdt->Top() + FNameEdt->Height() + Px(4), FURILbl->Width(),
                     FURILbl->Height());
  FURIEdt = AddEdit([this](TObject*) { SaveBookmarkInfo(); });
  FURIEdt->SetBounds(Px(100), FURILbl->Top() - Px(1), FNameEdt->Width(), FNameEdt->Height());
  const auto AddButton = [&](int aSlot, std::function<void()> aClick) {
    auto* Button = TComponent::CreateOwned<TButton>(*this);
    Button->SetParent(FBottomButtonPnl);
    Button->SetCaption(Tr(aSlot));
    Button->OnClick = [Click = std::move(aClick)](TObject*) { Click(); };
    return Button;
  };
  // Unscaled, the rows stack up like this: the name box spans 3 to 24, the address label starts at
  // 28 and its box at 27, and the buttons start at 27 + 21 + 3 = 51. The strip then becomes 51 +
  // 25 + 3 = 79 high.
  const int ButtonTop = FURIEdt->Top() + FURIEdt->Height() + Px(3);
  FOkBtn = AddButton(kSlotOk, [this] { OKBtnClick(); });
  // The left edges of OK and Cancel are only starting values; ResizeBottomStrip places both from
  // the right edge of the strip.
  FOkBtn->SetBounds(Px(612), ButtonTop, Px(75), Px(25));
  FOkBtn->SetDefault(true);
  FOkBtn->SetEnabled(false);
  FCancelBtn = AddButton(kSlotCancel, [this] { CancelBtnClick(); });
  FCancelBtn->SetBounds(Px(712), ButtonTop, Px(75), Px(25));
  FCancelBtn->SetCancel(true);
  FNameEdt->SetTabOrder(0);
  FURIEdt->SetTabOrder(1);
  FOkBtn->SetTabOrder(2);
  FCancelBtn->SetTabOrder(3);
  FBottomButtonPnl->SetHeight(FOkBtn->Top() + FOkBtn->Height() + Px(3));
  FBottomButtonPnl->OnResize = [this](TObject*) { ResizeBottomStrip(); };

  // The top strip with the two folder buttons.
  FFoldersBtnPnl = TComponent::CreateOwned<TPanel>(*this);
  FFoldersBtnPnl->SetParent(this);
  FFoldersBtnPnl->SetAlign(alTop);
  FFoldersBtnPnl->SetHeight(Px(28));
  const auto AddSpeedButton = [&](int aSlot, int aLeft, std::function<void()> aClick) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*this);
    Button->SetParent(FFoldersBtnPnl);
    Button->SetBounds(aLeft, Px(3), Px(23), Px(22));
    Button->SetFlat(true);
    // Both folder buttons start disabled and wait for UpdateControls, which needs a filled tree
    // and a selected node.
    Button->SetEnabled(false);
    Button->SetHint(Tr(aSlot));
    Button->SetShowHint(true);
    Button->OnClick = [Click = std::move(aClick)](TObject*) { Click(); };
    return Button;
  };
  FAddFolderBtn = AddSpeedButton(kSlotAddFolder, Px(6), [this] { AddFolderBtnClick(); });
  FRemoveFolderBtn =
      AddSpeedButton(kSlotRemoveFolder, Px(6) + Px(23) + Px(3), [this] { RemoveFolderBtnClick(); });

  // The tree fills the rest.
  FFoldersTV = TComponent::CreateOwned<TTreeViewEx>(*this);
  FFoldersTV->SetParent(this);
  FFoldersTV->SetAlign(alClient);
  FFoldersTV->SetTabStop(false);
  FFoldersTV->SetImages(FImageList);
  FFoldersTV->SetItemHeight(Px(20));
  // Until FillTree has run once, selection events are ignored, as there is no folder to judge the
  // buttons by.
  FFoldersTV->OnClick = [this](TObject*) {
    if (FUpdated) UpdateControls();
  };
  FFoldersTV->OnChange = [this](TObject*) {
    if (FUpdated) UpdateControls();
  };

  // FClosing overrides everything. Without it the window may close only if Cancel was not clicked
  // and no change is under way, so closing it by the title bar during an insert is refused.
  OnCloseQuery = [this](TObject*, bool& aCanClose) { aCanClose = FClosing || (!FButtonClicked && !FSaving); };
  OnClose = [this](TObject*, TCloseAction& aAction) {
    // The launcher forgets the window here, because caHide only hides it and the launcher would
    // otherwise keep treating it as the open dialog.
    if (FFrmLauncher != nullptr) FFrmLauncher->SetDialogFrm(nullptr);
    aAction = caHide;
  };
  OnShow = [this](TObject*) { LoadFolders(); };
}

void TCommonBookmarkFolderSelectorForm::AfterCreation() {
  TResourcelessChildFormEx::AfterCreation();
  CreateThread();
  // Keep the two loads in this order: tree nodes pick their picture by index, and FillTree gives
  // the top node index 1.
  if (GlobalImgLibrary != nullptr) {
    (void)GlobalImgLibrary->LoadImage(111, FImageList, 16, 16);
    (void)GlobalImgLibrary->LoadImage(11, FImageList, 16, 16);
  }
}

// Cancel is placed before OK because OK's position is measured from it. At an unscaled width of
// 800 the boxes become 800 - 100 - 6 = 694 wide, Cancel starts at 719 and OK at 638.
void TCommonBookmarkFolderSelectorForm::ResizeBottomStrip() {
  const int W = FBottomButtonPnl->Width();
  FNameEdt->SetWidth(W - FNameEdt->Left() - Px(6));
  FURIEdt->SetWidth(FNameEdt->Width());
  FCancelBtn->SetLeft(W - Px(6) - FCancelBtn->Width());
  FOkBtn->SetLeft(FCancelBtn->Left() - Px(6) - FOkBtn->Width());
}

int TCommonBookmarkFolderSelectorForm::Status() const {
  TCSGuard Guard(StatusCS.get());
  return Guard ? FStatus : 0;
}

// The inner scope releases StatusCS before UpdateCursor, which takes it again through Status(). As
// this also touches the widget, it belongs on the window's own thread.
void TCommonBookmarkFolderSelectorForm::SetStatus(int aValue) {
  {
    TCSGuard Guard(StatusCS.get());
    if (!Guard) return;
    FStatus = aValue;
  }
  UpdateCursor();
}

void TCommonBookmarkFolderSelectorForm::UpdateCursor() {
  if (QWidget* W = Widget()) {
    if (Status() == THREAD_STATUS_BUSY)
      W->setCursor(Qt::WaitCursor);
    else
      W->unsetCursor();
  }
}

// ShowBookmarkInfo is called after InfoCS is released, since text put into the name box fires an
// OnChange that takes the same lock. If CreateBookmark made no object, nothing is copied.
void TCommonBookmarkFolderSelectorForm::SetBookmark(const TCommonBookmark& aBookmark) {
  {
    TCSGuard Guard(InfoCS.get());
    if (!Guard) return;
    CreateBookmark();
    if (FBookmark) FBookmark->CopyBookmark(&aBookmark);
  }
  ShowBookmarkInfo();
}

// The old entries are freed first, so a reload replaces the folder list instead of adding to it.
// When the lock is not obtained the old list stays and the caller gets false.
bool TCommonBookmarkFolderSelectorForm::CopyFromList(TBookmarkList& aList) {
  TCSGuard Guard(InfoCS.get());
  if (!Guard) return false;
  FFolderList.ClearAndFree();
  (void)FFolderList.AddBookmarkItems(&aList);
  return true;
}

// Name and id are read under one lock, so they belong to the same request. On false neither output
// has been changed.
bool TCommonBookmarkFolderSelectorForm::CopyFolderInfo(QString& aName, unsigned& aID) {
  TCSGuard Guard(InfoCS.get());
  if (!Guard) return false;
  aName = FFolderName;
  aID = FFolderID;
  return true;
}

bool TCommonBookmarkFolderSelectorForm::SendThreadMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  return FThreadID != 0 && win::PostThreadMessage(FThreadID, aMsg, aWParam, aLParam);
}

// The status turns busy even when the request cannot be posted yet. FLoadPending then remembers
// it, and the THREAD_READY_MSG branch calls this method again.
void TCommonBookmarkFolderSelectorForm::LoadFolders() {
  SetStatus(THREAD_STATUS_BUSY);
  // Posted only once the worker's queue exists; until then it waits for the ready.
  if (!FThreadReady || !SendThreadMessage(FOLDER_SELECTOR_LOAD_FOLDERS_MSG, 0, 0)) FLoadPending = true;
}

void TCommonBookmarkFolderSelectorForm::UpdateControls() {
  TTreeNode* Selected = FFoldersTV->Selected();
  // GetFolderInfo returns false in this class, so OK stays disabled unless a derived class accepts
  // the current input.
  FOkBtn->SetEnabled(FUpdated && GetFolderInfo());
  FAddFolderBtn->SetEnabled(FUpdated && Selected != nullptr && Selected->Data() > 0);
  // The top node has level 0, which keeps the root folder from being deleted.
  FRemoveFolderBtn->SetEnabled(FUpdated && Selected != nullptr && Selected->Level() > 0);
}

// The lock covers the whole rebuild so that CopyFromList cannot replace the folder list halfway
// through. If the early return is taken, the tree, FUpdated and the status stay as they were.
void TCommonBookmarkFolderSelectorForm::FillTree(int aRootID) {
  {
    TCSGuard Guard(InfoCS.get());
    if (!Guard || DownloadManager() == nullptr) return;
    FRootID = aRootID;
    FFoldersTV->Items().Clear();
    TTreeNode* Top = FFoldersTV->Items().AddChild(nullptr, Tr(kSlotBookmarks));
    Top->SetData(FRootID);
    Top->SetImageIndex(1);
    AddFolderNodes(Top, FRootID, 0);
    Top->SetExpanded(true);
    FFoldersTV->SetSelected(Top);
  }
  // This also ends a folder insert or delete: FolderReply only asks for a reload, and FSaving
  // stays set until the new tree is in place. FUpdated must be true before UpdateControls, which
  // disables all the buttons without it.
  FSaving = false;
  FUpdated = true;
  SetStatus(THREAD_STATUS_IDLE);
  UpdateControls();
}

void TCommonBookmarkFolderSelectorForm::FolderReply(bool aSuccess, int aErrorSlot) {
  if (aSuccess) {
    LoadFolders();
    return;
  }
  ShowErrorMsg(Caption(), Tr(aErrorSlot));
  SetStatus(THREAD_STATUS_IDLE);
  FClosing = true;
  FSaving = false;
}

// In the worker's replies a nonzero WParam means success, and the loaded message carries the root
// folder's id in LParam.
void TCommonBookmarkFolderSelectorForm::WndProc(TMessage& aMessage) {
  const bool Success = aMessage.WParam != 0;
  switch (aMessage.Msg) {
    case THREAD_READY_MSG:
      FThreadReady = true;
      if (FLoadPending) {
        FLoadPending = false;
        LoadFolders();
      }
      return;
    case FOLDER_SELECTOR_FOLDERS_LOADED_MSG:
      if (Success) FillTree(static_cast<int>(aMessage.LParam));
      if (FUpdated) UpdateControls();
      UpdateCursor();
      return;
    case FOLDER_SELECTOR_FOLDER_INSERTED_MSG: FolderReply(Success, kSlotErrorCreating); return;
    case FOLDER_SELECTOR_FOLDER_DELETED_MSG: FolderReply(Success, kSlotErrorDeleting); return;
    case FOLDER_SELECTOR_FOLDER_RENAMED_MSG: FolderReply(Success, kSlotErrorEditing); return;
    case FOLDER_SELECTOR_BOOKMARK_INSERTED_MSG:
      SetStatus(THREAD_STATUS_IDLE);
      // Set before the dialog ends, so that OnCloseQuery agrees to the close on both success and
      // failure.
      FClosing = true;
      FSaving = false;
      if (Success) {
        SetModalResult(mrOk);
      } else {
        ShowErrorMsg(Caption(), Tr(kSlotErrorAdding));
        Close();
      }
      return;
    default: TResourcelessChildFormEx::WndProc(aMessage);
  }
}

void TCommonBookmarkFolderSelectorForm::AddFolderBtnClick() {
  TTreeNode* Selected = FFoldersTV->Selected();
  if (DownloadManager() == nullptr || Selected == nullptr || Selected->Data() < 0) return;
  TDoubleInputBoxViewer Viewer;
  Viewer.SetFormCaption(Tr(kSlotNewFolderCaption));
  Viewer.SetLabel1(Tr(kSlotNewFolderLabel));
  Viewer.SetShowSecondInput(false);
  if (Viewer.Execute(this) && !Viewer.ResultStr1().isEmpty()) {
    {
      TCSGuard Guard(InfoCS.get());
      if (!Guard) return;
      // The insert message carries no data, so name and parent id must be stored before it is
      // posted; CopyFolderInfo hands them out.
      FFolderName = Viewer.ResultStr1();
      FFolderID = static_cast<unsigned>(Selected->Data());
    }
    if (SendThreadMessage(FOLDER_SELECTOR_INSERT_FOLDER_MSG, 0, 0)) {
      SetStatus(THREAD_STATUS_BUSY);
      FSaving = true;
    }
  }
  UpdateCursor();
}

void TCommonBookmarkFolderSelectorForm::RemoveFolderBtnClick() {
  TTreeNode* Selected = FFoldersTV->Selected();
  if (DownloadManager() == nullptr || Selected == nullptr || Selected->Data() < 0) return;
  const QString Question = Tr(kSlotDeleteQuestion1) + QStringLiteral("\r\n\r\n") + Tr(kSlotDeleteQuestion2);
  if (!ShowQuestionMsg(Tr(kSlotDeletingFolder), Question)) return;
  // Unlike an insert, a delete needs only the folder id, which travels in WParam.
  if (SendThreadMessage(FOLDER_SELECTOR_DELETE_FOLDER_MSG, static_cast<win::WPARAM>(Selected->Data()), 0)) {
    SetStatus(THREAD_STATUS_BUSY);
    FSaving = true;
  }
}

void TCommonBookmarkFolderSelectorForm::OKBtnClick() {
  TTreeNode* Selected = FFoldersTV->Selected();
  // The FSaving test stops a second click from inserting the same bookmark twice while the first
  // request is out.
  if (DownloadManager() == nullptr || FSaving || !FUpdated || Selected == nullptr) return;
  {
    TCSGuard Guard(InfoCS.get());
    if (!Guard || !FBookmark) return;
    // The chosen folder is written into the copy before the post, so the worker finds the parent
    // already set. The lock is released before GetFolderInfo is called.
    FBookmark->SetParentID(static_cast<int>(Selected->Data()));
  }
  if (!GetFolderInfo()) return;
  if (SendThreadMessage(FOLDER_SELECTOR_INSERT_BOOKMARK_MSG, 0, 0)) {
    SetStatus(THREAD_STATUS_BUSY);
    FSaving = true;
  }
}

void TCommonBookmarkFolderSelectorForm::CancelBtnClick() {
  FButtonClicked = true;
  // FClosing must be set before Close, as FButtonClicked alone would make OnCloseQuery refuse.
  FClosing = true;
  SetModalResult(mrCancel);
  Close();
}
