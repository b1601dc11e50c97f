/*
 * Shows the contact folders and their contacts, and starts saving them after a date check.
 * Database requests carry the window handle, and their replies come back as messages to WndProc:
 * the first load fills FRootFolder and then the controls, while OK first has the root date
 * compared and saves only after that reply. The folder tree is guarded by ContactsCS and the
 * status by StatusCS. FUpdated marks a completed load and FSaving a save in progress; together
 * they decide which buttons work and whether the window may close.
 */
#include "contacts/ui/uContactsForm.h"

#include <QWidget>
#include <algorithm>
#include <exception>

#include "contacts/ui/uContactEnumerator.h"
#include "contacts/ui/uContactsUiLog.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uFontStyles.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uContactsDatabaseCalls.h"
#include "service/manager/uManagerSettings.h"
#include "storage/messages/uMessageDBMessages.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

constexpr int kStatusIdle = 0;
constexpr int kStatusWaiting = 2;

// Translation slots.
constexpr int kSlotOk = 187;
constexpr int kSlotCancel = 186;
constexpr int kSlotAddFolder = 1156;
constexpr int kSlotRemoveFolder = 1157;
constexpr int kSlotContacts = 1158;
constexpr int kSlotCheckingContacts = 404;
constexpr int kSlotModifiedMeanwhile = 405;
constexpr int kSlotContinue = 406;

// Icon-library pictures.
constexpr int kAddFolderIcon = 10;
constexpr int kRemoveFolderIcon = 184;
constexpr int kFolderIcon = 111;
constexpr int kRootIcon = 11;

// Sizes in this form are given for 96 dpi and scaled here.
int Px(int aValue) { return ScaleToScreen(aValue); }

}  // namespace

TContactsForm::TContactsForm(TComponent* AOwner) : TResourcelessChildFormEx(AOwner) {}

TContactsForm::~TContactsForm() {
  // The list and the tree ask for the tree while they go: they go first.
  DestroyComponents();
  DestroyObjects();
}

// CreateObjects must come first: the pictures and captions need the controls, and SetStatus stores
// nothing without its lock. Without a download manager no load starts, so OK stays disabled.
void TContactsForm::AfterCreation() {
  TResourcelessChildFormEx::AfterCreation();
  CreateObjects();
  LoadImages();
  UpdateTranslation();
  if (DownloadManager() == nullptr) return;
  // Set before the request, so that it cannot overwrite the status set by the reply.
  SetStatus(kStatusWaiting);
  ContactsDatabaseCalls(DownloadManager())->Contacts_SelectAll(Handle());
  UpdateCursor();
}

void TContactsForm::CreateObjects() {
  FImageList = TComponent::CreateOwned<TImageList>(*this);
  FImageList->SetSize(Px(16), Px(16));
  StatusCS = std::make_unique<TCriticalSectionWrapper>();
  ContactsCS = std::make_unique<TCriticalSectionWrapper>();
  FRootFolder = std::make_unique<TContactFolder>();

  FBottomButtonPnl = TComponent::CreateOwned<TPanel>(*this);
  FBottomButtonPnl->SetParent(this);
  FBottomButtonPnl->SetAlign(alBottom);
  FBottomButtonPnl->SetHeight(Px(37));
  FBottomButtonPnl->SetTabOrder(0);
  FBottomButtonPnl->OnMouseMove = [this](TObject*, TShiftState, int, int) { ControlMouseMove(); };
  // aLeft is unscaled here and only provisional, because the panel's OnResize places both buttons
  // from the right edge.
  const auto AddButton = [&](int aSlot, int aLeft, std::function<void()> aClick) {
    auto* Button = TComponent::CreateOwned<TButton>(*this);
    Button->SetParent(FBottomButtonPnl);
    Button->SetBounds(Px(aLeft), Px(6), Px(75), Px(25));
    Button->SetCaption(Tr(aSlot));
    Button->OnClick = [Click = std::move(aClick)](TObject*) { Click(); };
    Button->OnMouseMove = [this](TObject*, TShiftState, int, int) { ControlMouseMove(); };
    return Button;
  };
  FOkBtn = AddButton(kSlotOk, 612, [this] { OkBtnClick(); });
  FOkBtn->SetTabOrder(0);
  FOkBtn->SetEnabled(false);
  FCancelBtn = AddButton(kSlotCancel, 712, [this] { CancelBtnClick(); });
  FCancelBtn->SetTabOrder(1);
  // Cancel is placed first because OK is measured from it. At 96 dpi a panel 800 wide puts Cancel
  // at 800 - 6 - 75 = 719 and OK at 719 - 6 - 75 = 638.
  FBottomButtonPnl->OnResize = [this](TObject*) {
    FCancelBtn->SetLeft(FBottomButtonPnl->Width() - Px(6) - FCancelBtn->Width());
    FOkBtn->SetLeft(FCancelBtn->Left() - Px(6) - FOkBtn->Width());
  };
  // The window may have its size already: the panel took it without telling.
  FBottomButtonPnl->OnResize(FBottomButtonPnl);
  // A clicked button or a running save blocks closing, and FClosing overrides both. Code that
  // means to close the window must therefore set FClosing before it calls Close.
  OnCloseQuery = [this](TObject*, bool& aCanClose) {
    aCanClose = (!FButtonClicked && !FSaving) || FClosing;
  };
}

void TContactsForm::CreateFolderButtons(TWinControl* aParent) {
  FFoldersBtnPnl = TComponent::CreateOwned<TPanel>(*this);
  FFoldersBtnPnl->SetParent(aParent);
  FFoldersBtnPnl->SetAlign(alTop);
  FFoldersBtnPnl->SetHeight(Px(28));
  FFoldersBtnPnl->OnMouseMove = [this](TObject*, TShiftState, int, int) { ControlMouseMove(); };
  // Unlike the bottom buttons, aLeft is already scaled here, since the second button's place is
  // computed from the first one's real bounds. Both start disabled until UpdateButtons finds a
  // loaded tree and a suitable selection.
  const auto AddSpeedButton = [&](int aSlot, int aLeft, std::function<void()> aClick) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*this);
    Button->SetParent(FFoldersBtnPnl);
    Button->SetBounds(aLeft, Px(3), Px(23), Px(22));
    Button->SetFlat(true);
    Button->SetEnabled(false);
    Button->SetHint(Tr(aSlot));
    Button->SetShowHint(true);
    Button->OnClick = [Click = std::move(aClick)](TObject*) { Click(); };
    return Button;
  };
  FAddFolderBtn = AddSpeedButton(kSlotAddFolder, Px(6), [this] { AddFolderBtnClick(); });
  FRemoveFolderBtn = AddSpeedButton(kSlotRemoveFolder, FAddFolderBtn->Left() + FAddFolderBtn->Width() + Px(3),
                                    [this] { RemoveFolderBtnClick(); });
}

void TContactsForm::DestroyObjects() {
  {
    // The inner block ends the guard before ContactsCS is reset; otherwise the guard would release
    // a lock that no longer exists.
    TCSGuard Guard(ContactsCS.get());
    FRootFolder.reset();
  }
  ContactsCS.reset();
  StatusCS.reset();
}

// The default colour is used without a manager, with the default style or with styles off, and
// also when the style answers clNone. aStyled is called only once the first three are ruled out.
TColor TContactsForm::StyledColor(TColor (*aStyled)(), TColor aDefault) {
  if (DownloadManager() == nullptr || ManagerSettings(DownloadManager())->DefaultStyle() || !AreStylesEnabled())
    return aDefault;
  const TColor Styled = aStyled();
  return Styled != clNone ? Styled : aDefault;
}

void TContactsForm::LoadImages() {
  if (GlobalImgLibrary == nullptr) return;
  const TColor Background = StyledColor(&TCustomUxTheme::GetToolBtnBkgColor, clBtnFace);
  if (FAddFolderBtn != nullptr)
    (void)GlobalImgLibrary->LoadImage(kAddFolderIcon, FAddFolderBtn, Background, true, Px(16), Px(16));
  if (FRemoveFolderBtn != nullptr)
    (void)GlobalImgLibrary->LoadImage(kRemoveFolderIcon, FRemoveFolderBtn, Background, true, Px(16), Px(16));
  // The order fixes the image indexes used by the tree nodes: the folder picture is 0 and the root
  // picture 1. If the first fails, the second is not tried.
  if (GlobalImgLibrary->LoadImage(kFolderIcon, FImageList, 16, 16) < 0 ||
      GlobalImgLibrary->LoadImage(kRootIcon, FImageList, 16, 16) < 0)
    qCWarning(lcContactsUi, "contacts window: the folder pictures could not be loaded");
}

void TContactsForm::UpdateTranslation() {
  SetCaption(Tr(kSlotContacts));
  if (FOkBtn != nullptr) FOkBtn->SetCaption(Tr(kSlotOk));
  if (FCancelBtn != nullptr) FCancelBtn->SetCaption(Tr(kSlotCancel));
  if (FAddFolderBtn != nullptr) FAddFolderBtn->SetHint(Tr(kSlotAddFolder));
  if (FRemoveFolderBtn != nullptr) FRemoveFolderBtn->SetHint(Tr(kSlotRemoveFolder));
}

// Reads as idle when the guard cannot be had, for example before CreateObjects has made the lock.
int TContactsForm::Status() const {
  TCSGuard Guard(StatusCS.get());
  return Guard ? FStatus : kStatusIdle;
}

void TContactsForm::SetStatus(int aValue) {
  TCSGuard Guard(StatusCS.get());
  if (Guard) FStatus = aValue;
}

double TContactsForm::RootDate() const {
  TCSGuard Guard(ContactsCS.get());
  return Guard && FRootFolder ? FRootFolder->Date() : 0;
}

int TContactsForm::RootID() const {
  TCSGuard Guard(ContactsCS.get());
  return Guard && FRootFolder ? FRootFolder->ID() : kNoContactID;
}

// Each node carries its folder's ID as data. The result is -1 without a tree or a selection, which
// UpdateButtons takes as no place to add a folder.
int TContactsForm::SelectedFolderID() const {
  if (FFoldersTV == nullptr || FFoldersTV->Selected() == nullptr) return -1;
  return static_cast<int>(FFoldersTV->Selected()->Data());
}

// The root is level 0, so -1 for no selection and 0 for the root both fail the test for removing a
// folder.
int TContactsForm::SelectedFolderLevel() const {
  if (FFoldersTV == nullptr || FFoldersTV->Selected() == nullptr) return -1;
  return FFoldersTV->Selected()->Level();
}

void TContactsForm::UpdateCursor() {
  SetScreenCursor(Status() == kStatusWaiting ? crAppStart : crDefault);
}

// Searches depth first, a folder before its subfolders, and leaves aResult untouched when nothing
// matches. It takes no lock itself: the caller must hold ContactsCS for the search and for as long
// as it uses the pointer, because a reload replaces the whole tree.
bool TContactsForm::SearchFolder(int aID, TContactFolder* aFolder, TContactFolder*& aResult) {
  if (aFolder == nullptr) return false;
  if (aFolder->ID() == aID) {
    aResult = aFolder;
    return true;
  }
  for (const auto& Sub : aFolder->SubFolders())
    if (SearchFolder(aID, Sub.get(), aResult)) return true;
  return false;
}

// Compares only the direct subfolders of the parent, case-sensitively. aExceptID leaves out the
// folder being renamed, so confirming its unchanged name is no clash. An unknown parent gives
// false.
bool TContactsForm::FolderNameExists(int aParentID, int aExceptID, const QString& aName) {
  TCSGuard Guard(ContactsCS.get());
  TContactFolder* Parent = nullptr;
  if (!Guard || !SearchFolder(aParentID, FRootFolder.get(), Parent)) return false;
  const auto& Subs = Parent->SubFolders();
  return std::any_of(Subs.rbegin(), Subs.rend(), [&](const auto& aSub) {
    return aSub->ID() != aExceptID && aSub->Name() == aName;
  });
}

// Does not check the name; FoldersTVEdited does that beforehand. The flag marks the folder as
// changed along with the new name.
void TContactsForm::RenameFolder(int aID, const QString& aName) {
  TCSGuard Guard(ContactsCS.get());
  TContactFolder* Folder = nullptr;
  if (!Guard || !SearchFolder(aID, FRootFolder.get(), Folder)) return;
  Folder->SetName(aName);
  Folder->SetIsModified(true);
}

QString TContactsForm::GetFolderName(int aID) {
  TCSGuard Guard(ContactsCS.get());
  TContactFolder* Folder = nullptr;
  if (!Guard || !SearchFolder(aID, FRootFolder.get(), Folder)) return QString();
  return Folder->Name();
}

// The caller holds ContactsCS. Skipping a deleted folder also hides everything below it, as the
// recursion never enters it.
void TContactsForm::AddFolderNodes(TTreeNode* aParentNode, const TContactFolder& aFolder) {
  for (const auto& Sub : aFolder.SubFolders()) {
    if (Sub->IsDeleted()) continue;
    TTreeNode* Node = FFoldersTV->Items().AddChild(aParentNode, Sub->Name());
    Node->SetData(Sub->ID());
    Node->SetImageIndex(0);
    AddFolderNodes(Node, *Sub);
  }
}

// Rebuilds all nodes and selects the root, so an earlier selection is lost. The lock covers only
// the rebuild; focus, list and buttons follow once it is released.
void TContactsForm::ShowFolders() {
  if (FFoldersTV == nullptr) return;
  {
    TCSGuard Guard(ContactsCS.get());
    if (!Guard) return;
    FFoldersTV->Items().Clear();
    if (FRootFolder) {
      TTreeNode* Root = FFoldersTV->Items().AddChild(nullptr, FRootFolder->Name());
      Root->SetData(FRootFolder->ID());
      Root->SetImageIndex(1);
      AddFolderNodes(Root, *FRootFolder);
      Root->SetExpanded(true);
      FFoldersTV->SetSelected(Root);
    }
    FFoldersTV->Invalidate();
  }
  if (Showing() && FFoldersTV->CanFocus()) FFoldersTV->SetFocus();
  RefreshContactList();
  UpdateButtons();
}

void TContactsForm::UpdateListCount() {
  if (FContactEnumerator != nullptr) FContactEnumerator->SetListCount(GetFolderContactCount(SelectedFolderID()));
}

// Does nothing until a load has succeeded. The list positions are saved before the count changes
// and restored against the new count, and the update bracket keeps the steps in between together.
void TContactsForm::RefreshContactList() {
  if (FContactEnumerator == nullptr || !FUpdated) return;
  FContactEnumerator->BeginUpdate();
  FContactEnumerator->SaveItemListIndexes();
  const int Count = GetFolderContactCount(SelectedFolderID());
  FContactEnumerator->SetListCount(Count);
  FContactEnumerator->RestoreItemListIndexes(Count);
  SelectedContactChanged();
  FContactEnumerator->EndUpdate();
  FContactEnumerator->InvalidateList();
  UpdateButtons();
}

// The root can receive subfolders but cannot be removed, hence the different tests. Every button
// needs a completed load.
void TContactsForm::UpdateButtons() {
  if (FOkBtn != nullptr) FOkBtn->SetEnabled(FUpdated);
  if (FAddFolderBtn != nullptr) FAddFolderBtn->SetEnabled(FUpdated && SelectedFolderID() != -1);
  if (FRemoveFolderBtn != nullptr) FRemoveFolderBtn->SetEnabled(FUpdated && SelectedFolderLevel() > 0);
}

// The root has no siblings, so any non-empty name is accepted for it. Elsewhere an empty name or
// one used by a sibling is refused by writing the stored name back into aText: typing "Work" over
// "Home" beside an existing "Work" gives "Home" again.
void TContactsForm::FoldersTVEdited(TTreeNode* aNode, QString& aText) {
  if (aNode == nullptr) return;
  const int ID = static_cast<int>(aNode->Data());
  if (!aText.isEmpty() && aNode->Parent() == nullptr) {
    RenameFolder(ID, aText);
    return;
  }
  if (!aText.isEmpty() && aNode->Parent() != nullptr &&
      !FolderNameExists(static_cast<int>(aNode->Parent()->Data()), ID, aText)) {
    RenameFolder(ID, aText);
    return;
  }
  aText = GetFolderName(ID);
}

// Row counts only cards that are not deleted: with A, a deleted B and C, finding C gives 1. The
// full name must match exactly, and the first match wins. The result is -1 when nothing matches or
// no folder is selected.
int TContactsForm::ContactListDataFind(const QString& aFindString) {
  TCSGuard Guard(ContactsCS.get());
  TContactFolder* Folder = nullptr;
  if (!Guard || !SearchFolder(SelectedFolderID(), FRootFolder.get(), Folder)) return -1;
  int Row = 0;
  for (const auto& Card : Folder->Contacts()) {
    if (Card->IsDeleted()) continue;
    if (Card->PreferredFullName() == aFindString) return Row;
    ++Row;
  }
  return -1;
}

void TContactsForm::FoldersTVCustomDrawItem(TTreeNode* aNode, bool aSelected) {
  if (aNode == nullptr || !UseThemes() || DownloadManager() == nullptr || FFoldersTV == nullptr) return;
  // The font belongs to the whole tree, so unselected items must set it back to plain or they
  // would inherit the bold of the one drawn before.
  FFoldersTV->Font().SetStyle(aSelected ? TFontStyles(fsBold) : TFontStyles(0));
}

// Saves nothing yet: it asks whether the stored root date still equals the loaded one, and
// RootDateChecked goes on from there. FSaving makes further clicks do nothing and keeps the window
// open meanwhile.
void TContactsForm::OkBtnClick() {
  if (DownloadManager() != nullptr && !FSaving && FUpdated) {
    SetStatus(kStatusWaiting);
    FSaving = true;
    ContactsDatabaseCalls(DownloadManager())->Contacts_CheckRootDate(Handle(), RootDate());
  }
  UpdateCursor();
}

void TContactsForm::CancelBtnClick() {
  FButtonClicked = true;
  // Needed because FButtonClicked alone would make OnCloseQuery refuse; with it, Cancel closes the
  // window even during a save.
  FClosing = true;
  SetModalResult(mrCancel);
  Close();
}

// A failed load closes the window, with FClosing set so that the close query agrees. After a
// successful one the tree is copied under the lock, and the controls are filled after its release,
// since ShowFolders takes the same lock.
void TContactsForm::ContactsSelected(bool aSuccess) {
  if (!aSuccess) {
    SetStatus(kStatusIdle);
    UpdateCursor();
    FClosing = true;
    Close();
    return;
  }
  {
    TCSGuard Guard(ContactsCS.get());
    if (Guard && DownloadManager() != nullptr) {
      FRootFolder = std::make_unique<TContactFolder>();
      if (ContactsDatabaseCalls(DownloadManager())->Contacts_CopyContacts(*FRootFolder)) {
        // New IDs continue after the highest one found: when the search leaves 41 in MaxID,
        // FNextID becomes 42.
        qint32 MaxID = FNextID;
        FRootFolder->SearchMaxID(MaxID);
        FNextID = MaxID + 1;
        FSaving = false;
        // Must be set before ShowFolders, because the list refresh and the buttons both test it.
        FUpdated = true;
        SetStatus(kStatusIdle);
      }
    }
  }
  ShowFolders();
  ContactsLoaded();
  UpdateCursor();
}

// When the dates differ the user decides. Declining clears FSaving, so OK can be used again and
// the edits stay in the window; agreeing saves just as if the dates were equal.
void TContactsForm::RootDateChecked(bool aSame) {
  if (!aSame) {
    const QString Question =
        Tr(kSlotModifiedMeanwhile) + QStringLiteral("\r\n\r\n") + Tr(kSlotContinue);
    if (!ShowQuestionMsg(Tr(kSlotCheckingContacts), Question)) {
      SetStatus(kStatusIdle);
      FSaving = false;
      UpdateButtons();
      UpdateCursor();
      return;
    }
  }
  SaveContacts();
}

void TContactsForm::WndProc(TMessage& aMessage) {
  // An exception from a reply handler is logged and ends here, and the message counts as handled.
  // Other messages go to the base class outside the try block, so its exceptions pass through.
  try {
    switch (aMessage.Msg) {
      case CONTACTSDB_SELECT_ALL_DONE_MSG: ContactsSelected(aMessage.WParam != 0); return;
      // Only exactly 1 means an equal date; any other value leads to the question, whereas the
      // load reply above takes every non-zero value as success.
      case CONTACTSDB_CHECK_ROOT_DATE_DONE_MSG: RootDateChecked(aMessage.WParam == 1); return;
      default: break;
    }
  } catch (const std::exception& E) {
    qCWarning(lcContactsUi) << "contacts window: a database reply failed:" << E.what();
    return;
  }
  TResourcelessChildFormEx::WndProc(aMessage);
}
