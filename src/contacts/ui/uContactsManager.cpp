/*
 * Runs the contacts manager window, in which folders, contacts and their cards are edited in a
 * memory copy of the contact tree and saved as a whole. The launcher builds the window, hands it
 * an optional contact to add and shows it modally. A click in the tree or the list leads to
 * SelectedContactChanged, which loads the chosen card into the editor, and the editor's changes go
 * back into the same card through SaveEditedContact. Commands and drops change the tree under
 * ContactsCS, then refresh the views from it. SaveContacts sends the tree to the database thread,
 * whose answer arrives in WndProc and either closes the window or keeps it open for another try.
 */
#include "contacts/ui/uContactsManager.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <exception>
#include <vector>

#include "contacts/uVCard.h"
#include "contacts/ui/uContactEnumerator.h"
#include "contacts/ui/uContactPictures.h"
#include "contacts/ui/uContactsUiLog.h"
#include "contacts/ui/uVCardEditor.h"
#include "foundation/uDateTime.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DragDrop.h"
#include "platform/vcl/ImgList.h"
#include "service/manager/uContactsDatabaseCalls.h"
#include "storage/messages/uMessageDBMessages.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

constexpr int kStatusIdle = 0;
// The slot numbers are passed to Tr to get texts in the current language; the icon numbers further
// down select pictures in GlobalImgLibrary.
constexpr int kSlotAddContact = 1148;
constexpr int kSlotRemoveContact = 1149;
constexpr int kSlotNewFolder = 480;
constexpr int kSlotNewContact = 482;
constexpr int kSlotSaveError = 370;
constexpr int kSlotDeletingFolder = 395;
constexpr int kSlotFolderContactsGo = 396;
constexpr int kSlotDeleteFolder = 397;
constexpr int kAddContactIcon = 6;
constexpr int kRemoveContactIcon = 179;
constexpr int kDefaultPictureIcon = 55;
constexpr int kErrorTitleSlot = 133;

int Px(int aValue) { return ScaleToScreen(aValue); }

// A content panel of the window: white, without frame, drawn by its children.
TPanelEx* MakePanel(TComponent& aOwner, TWinControl* aParent, TAlign aAlign) {
  auto* Panel = TComponent::CreateOwned<TPanelEx>(aOwner);
  Panel->SetParent(aParent);
  Panel->SetAlign(aAlign);
  Panel->SetColor(clWhite);
  Panel->SetSkipPaint(true);
  return Panel;
}

}  // namespace

TContactsManagerFrm::TContactsManagerFrm(TComponent* AOwner) : TContactsForm(AOwner) {}

// Defined here, where uVCard.h is included, because a unique_ptr needs the complete type to delete
// what it holds.
TContactsManagerFrm::~TContactsManagerFrm() = default;

void TContactsManagerFrm::SetNewVCard(const TVCard* aVCard) {
  // The old card goes first, so a null argument or a failed copy leaves no card, and
  // ContactsLoaded then has none to add.
  FVCard.reset();
  if (aVCard == nullptr) return;
  FVCard = std::make_unique<TVCard>();
  if (!aVCard->CopyToVCard(FVCard.get())) {
    FVCard.reset();
    return;
  }
  // FVCard is the window's own copy, so the flag does not touch the caller's card.
  FVCard->SetIsNew(true);
}

// --- Building

void TContactsManagerFrm::CreateObjects() {
  TContactsForm::CreateObjects();
  CreateContents();
}

void TContactsManagerFrm::CreateContents() {
  const auto MouseMove = [this](TObject*, TShiftState, int, int) { ControlMouseMove(); };
  FContentsPnl = MakePanel(*this, this, alClient);
  FContentsPnl->OnMouseMove = MouseMove;
  // The folders panel has to exist before the splitter, whose left edge is taken from the panel's
  // width. The extra pixel puts the splitter to the right of the panel, so that the left alignment
  // keeps them in this order.
  CreateFoldersPanel();
  FContentsGS = TComponent::CreateOwned<TGripSplitter>(*this);
  FContentsGS->SetParent(FContentsPnl);
  FContentsGS->SetTabStop(false);
  FContentsGS->SetDots(5);
  FContentsGS->SetDirection(sdVertical);
  FContentsGS->SetBounds(FFoldersPnl->Width() + 1, 0, Px(5), FContentsPnl->Height());
  FContentsGS->SetAlign(alLeft);
  FContentsGS->SetBkgColor(clBtnFace);
  FContentsGS->OnMouseMove = MouseMove;
  CreateContactsPanel();
}

void TContactsManagerFrm::CreateFoldersPanel() {
  FFoldersPnl = MakePanel(*this, FContentsPnl, alLeft);
  FFoldersPnl->SetWidth(Px(200));
  FFoldersPnl->OnMouseMove = [this](TObject*, TShiftState, int, int) { ControlMouseMove(); };
  CreateFolderButtons(FFoldersPnl);

  FFoldersTV = TComponent::CreateOwned<TTreeViewEx>(*this);
  FFoldersTV->SetParent(FFoldersPnl);
  FFoldersTV->SetAlign(alClient);
  FFoldersTV->SetTabStop(false);
  FFoldersTV->SetImages(FImageList);
  FFoldersTV->SetReadOnly(false);
  FFoldersTV->SetItemHeight(Px(20));
  FFoldersTV->SetDoubleBuffered(true);
  FFoldersTV->OnClick = [this](TObject*) { FoldersTVClick(); };
  FFoldersTV->OnChange = [this](TObject*) { FoldersTVChange(); };
  FFoldersTV->OnMouseMove = [this](TObject*, TShiftState, int, int) { ControlMouseMove(); };
  FFoldersTV->OnMouseDown = [this](TObject*, TMouseButton aButton, TShiftState, int aX, int aY) {
    // This has to run before the drag test below: it stores the ID of the folder under the mouse
    // in FFolderID, or kNoContactID over empty space, and the test and the later drop read that
    // field.
    FoldersTVMouseDown(aX, aY);
    // Folders other than the root drag from the button press on.
    if (aButton == mbLeft && FFolderID != kNoContactID && FFolderID != RootID()) BeginDrag(*FFoldersTV, false);
  };
  FFoldersTV->OnEdited = [this](TTreeView*, TTreeNode* aNode, QString& aText) { FoldersTVEdited(aNode, aText); };
  FFoldersTV->OnCustomDrawItem = [this](TTreeView*, TTreeNode* aNode, TOwnerDrawState, bool&) {
    FoldersTVCustomDrawItem(aNode, aNode == FFoldersTV->Selected());
  };
  TDragEvents& Drags = FFoldersTV->DragEvents();
  // The answer is worked out anew for each position of the mouse, so the cursor shows whether a
  // drop at that very place would be taken.
  Drags.OnDragOver = [this](TObject*, TObject* aSource, int aX, int aY, TDragState, bool& aAccept) {
    aAccept = FoldersTVDragOver(aSource, aX, aY);
  };
  Drags.OnDragDrop = [this](TObject*, TObject* aSource, int aX, int aY) { FoldersTVDragDrop(aSource, aX, aY); };
}

void TContactsManagerFrm::CreateFolderButtons(TWinControl* aParent) {
  // The base call comes first because the code below uses FFoldersBtnPnl as the parent and
  // FRemoveFolderBtn as the starting point for the positions.
  TContactsForm::CreateFolderButtons(aParent);
  const auto AddButton = [&](int aSlot, int aLeft, std::function<void()> aClick) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*this);
    Button->SetParent(FFoldersBtnPnl);
    Button->SetBounds(aLeft, Px(3), Px(23), Px(22));
    Button->SetFlat(true);
    // Both buttons start disabled; UpdateButtons enables them once the contacts are there and a
    // folder is selected.
    Button->SetEnabled(false);
    Button->SetHint(Tr(aSlot));
    Button->SetShowHint(true);
    // The click function is moved into the button's own handler, since the lambda's parameter is
    // gone by the time of a click.
    Button->OnClick = [Click = std::move(aClick)](TObject*) { Click(); };
    return Button;
  };
  FAddContactBtn = AddButton(kSlotAddContact, FRemoveFolderBtn->Left() + FRemoveFolderBtn->Width() + Px(3),
                             [this] { AddContactBtnClick(); });
  // Placed from the button before it, so FAddContactBtn must already have its bounds.
  FRemoveContactBtn = AddButton(kSlotRemoveContact, FAddContactBtn->Left() + FAddContactBtn->Width() + Px(3),
                                [this] { RemoveContactBtnClick(); });
}

void TContactsManagerFrm::CreateContactsPanel() {
  const auto MouseMove = [this](TObject*, TShiftState, int, int) { ControlMouseMove(); };
  FContactsPnl = MakePanel(*this, FContentsPnl, alClient);
  FContactsPnl->OnMouseMove = MouseMove;

  FContactEnumerator = TComponent::CreateOwned<TContactEnumerator>(*this);
  FContactEnumerator->SetParent(FContactsPnl);
  FContactEnumerator->SetAlign(alLeft);
  FContactEnumerator->SetWidth(Px(300));
  FContactEnumerator->SetTabStop(false);
  FContactEnumerator->SetShowHint(true);
  FContactEnumerator->SetDownloadManager(DownloadManager());
  // The list's handlers are set before AfterCreation, so they are in place for whatever that call
  // asks of them.
  FContactEnumerator->OnListClick = [this](TObject*) { ContactListClick(); };
  FContactEnumerator->OnListDataGet = [this](int aIndex, QString& aName, QString& aAddress,
                                             std::unique_ptr<TBitmap>& aBitmap, bool& aHasBitmap) {
    ContactListDataGet(aIndex, aName, aAddress, aBitmap, aHasBitmap);
  };
  FContactEnumerator->OnListDataFind = [this](TWinControl*, const QString& aText) {
    return ContactListDataFind(aText);
  };
  FContactEnumerator->OnListMouseDown = [this](TObject*, TMouseButton aButton, TShiftState, int, int) {
    // Unlike a press in the tree, this does not set FFolderID. A dragged contact relies on
    // SelectedContactChanged having stored its parent folder there, and FoldersTVDragOver refuses
    // the drag when the field is empty.
    if (aButton == mbLeft && FContactEnumerator->List() != nullptr) BeginDrag(*FContactEnumerator->List(), false);
  };
  FContactEnumerator->OnMouseMove = MouseMove;
  FContactEnumerator->AfterCreation();

  FContactGS = TComponent::CreateOwned<TGripSplitter>(*this);
  FContactGS->SetParent(FContactsPnl);
  FContactGS->SetTabStop(false);
  FContactGS->SetDots(5);
  FContactGS->SetDirection(sdVertical);
  FContactGS->SetBounds(FContactEnumerator->Width() + 1, 0, Px(5), FContactsPnl->Height());
  FContactGS->SetAlign(alLeft);
  FContactGS->SetBkgColor(clBtnFace);
  FContactGS->OnMouseMove = MouseMove;

  FVCardEditor = TComponent::CreateOwned<TVCardEditor>(*this);
  FVCardEditor->SetParent(FContactsPnl);
  FVCardEditor->SetAlign(alClient);
  FVCardEditor->SetDownloadManager(DownloadManager());
  FVCardEditor->OnModified = [this](TObject*) { VCardEditorModified(); };
  FVCardEditor->OnUpdateEnumerator = [this](TObject*) { VCardEditorUpdateEnumerator(); };
  FVCardEditor->SetTitleBkg(StyledColor(&TCustomUxTheme::GetPanelBkgColor, clBtnFace));
  FVCardEditor->AfterCreation();
}

void TContactsManagerFrm::LoadImages() {
  TContactsForm::LoadImages();
  if (GlobalImgLibrary == nullptr) return;
  const TColor ButtonBkg = StyledColor(&TCustomUxTheme::GetToolBtnBkgColor, clBtnFace);
  const TColor ListBkg = StyledColor(&TCustomUxTheme::GetLisboxItemBkgColor, clWhite);
  // The buttons and the list are tested one by one, so this can also run before they are built.
  if (FAddContactBtn)
    (void)GlobalImgLibrary->LoadImage(kAddContactIcon, FAddContactBtn, ButtonBkg, true, Px(16), Px(16));
  if (FRemoveContactBtn)
    (void)GlobalImgLibrary->LoadImage(kRemoveContactIcon, FRemoveContactBtn, ButtonBkg, true, Px(16), Px(16));
  if (FContactEnumerator == nullptr) return;
  TBitmap Picture;
  Picture.SetPixelFormat(pf32bit);
  if (GlobalImgLibrary->LoadImage(kDefaultPictureIcon, &Picture, ListBkg, false, 16, 16))
    FContactEnumerator->SetItemBitmap(Picture);
}

void TContactsManagerFrm::UpdateTranslation() {
  TContactsForm::UpdateTranslation();
  if (FVCardEditor) FVCardEditor->UpdateTranslation();
  if (FContactEnumerator) FContactEnumerator->UpdateTranslation();
  if (FAddContactBtn) FAddContactBtn->SetHint(Tr(kSlotAddContact));
  if (FRemoveContactBtn) FRemoveContactBtn->SetHint(Tr(kSlotRemoveContact));
}

void TContactsManagerFrm::DestroyObjects() {
  // Drops the card that was waiting to be added; the tree keeps its own copy if it was added.
  FVCard.reset();
  TContactsForm::DestroyObjects();
}

// --- The list

TVCard* TContactsManagerFrm::RowContact(int aRow) {
  // A row counts the contacts that are not deleted, while the folder's vector holds deleted ones
  // too, so the row must be turned into an index. With A, B (deleted) and C, row 1 stands for C at
  // index 2. Callers hold ContactsCS, and the pointer still belongs to the folder.
  TContactFolder* Folder = nullptr;
  if (aRow < 0 || !SearchFolder(SelectedFolderID(), FRootFolder.get(), Folder)) return nullptr;
  const int Index = Folder->SearchActiveContact(aRow);
  if (Index < 0 || Index >= Folder->ContactCount()) return nullptr;
  return Folder->Contacts()[static_cast<std::size_t>(Index)].get();
}

int TContactsManagerFrm::GetFolderContactCount(int aFolderID) {
  // Takes the lock itself, so callers need not hold it. A lock not obtained or an unknown folder
  // counts as 0 contacts.
  const TCSGuard Guard(ContactsCS.get());
  TContactFolder* Folder = nullptr;
  if (!Guard || !SearchFolder(aFolderID, FRootFolder.get(), Folder)) return 0;
  return Folder->ActiveContactCount();
}

int TContactsManagerFrm::GetSelectedRow() {
  if (FContactEnumerator == nullptr) return -1;
  const int Row = FContactEnumerator->ListItemIndex();
  // Turns whatever negative index the list gives into -1, the value for no selection.
  return Row >= 0 ? Row : -1;
}

void TContactsManagerFrm::ContactListDataGet(int aIndex, QString& aName, QString& aAddress,
                                             std::unique_ptr<TBitmap>& aCustomBitmap, bool& aHasCustomBitmap) {
  // The outputs are emptied first, so each early return below leaves a blank row without a picture
  // and not the data of another one.
  aName.clear();
  aAddress.clear();
  aCustomBitmap.reset();
  aHasCustomBitmap = false;
  const TCSGuard Guard(ContactsCS.get());
  const TVCard* Card = Guard ? RowContact(aIndex) : nullptr;
  if (Card == nullptr) return;
  aName = Card->PreferredFullName();
  aAddress = Card->PreferredEmail();
  const gfx::TImageData* Photo = Card->HasPreferredPhotoBitmap() ? Card->PreferredPhotoBitmap() : nullptr;
  if (Photo == nullptr) return;
  // The photo belongs to the card in the tree, so the list gets a bitmap of its own that can be
  // used after the lock is released.
  aCustomBitmap = std::make_unique<TBitmap>();
  CopyImageDataToBitmap(*Photo, *aCustomBitmap);
  // A photo that gives an empty bitmap is reported as no picture.
  aHasCustomBitmap = !aCustomBitmap->Empty();
}

void TContactsManagerFrm::SelectedContactChanged() {
  const int Row = GetSelectedRow();
  if (SelectedFolderID() == -1 || Row < 0) {
    if (FVCardEditor) FVCardEditor->ResetInfo();
    // Forgetting the shown card matters: otherwise selecting the same card again would match
    // FVCardID below and leave the emptied editor blank.
    FVCardID = kNoContactID;
    FFolderID = kNoContactID;
    return;
  }
  const TCSGuard Guard(ContactsCS.get());
  TContactFolder* Folder = nullptr;
  if (!Guard || FVCardEditor == nullptr || !SearchFolder(SelectedFolderID(), FRootFolder.get(), Folder)) {
    FVCardID = kNoContactID;
    FFolderID = kNoContactID;
    return;
  }
  const TVCard* Card = RowContact(Row);
  // The card already shown is not loaded again, so a repeated click does not reset the editor.
  // Code that empties the editor or changes what a row stands for must therefore set FVCardID to
  // kNoContactID to force a reload.
  if (Card == nullptr || Card->ID() == FVCardID) return;
  FVCardID = Card->ID();
  // Also the source folder for a drag out of the list; the drop code compares it with the target.
  FFolderID = Card->ParentFolderID();
  FVCardEditor->ResetInfo();
  FVCardEditor->LoadFromVcard(Card);
  (void)FVCardEditor->ShowInfo();
}

// --- The editor's changes

void TContactsManagerFrm::SaveEditedContact() {
  // The edit goes into the card in the window's tree; the database sees it when SaveContacts runs.
  // The card is found through the selected row, so the editor must still be showing that row's
  // card.
  bool Saved = false;
  {
    const TCSGuard Guard(ContactsCS.get());
    TVCard* Card = Guard && FVCardEditor != nullptr ? RowContact(GetSelectedRow()) : nullptr;
    if (Card != nullptr) Saved = FVCardEditor->SaveToVcard(Card);
  }
  // Saved can be true only if the editor exists, so there is no null test here. After a failed
  // copy the editor keeps its modified mark.
  if (Saved) FVCardEditor->SetModified(false);
}

void TContactsManagerFrm::VCardEditorModified() { SaveEditedContact(); }

void TContactsManagerFrm::VCardEditorUpdateEnumerator() {
  if (FContactEnumerator) FContactEnumerator->InvalidateList();
  // Clears the editor's request now that the list has been told to repaint.
  if (FVCardEditor) FVCardEditor->SetUpdateEnumerator(false);
}

// --- Commands

void TContactsManagerFrm::AddNewContact(const QString& aFullName, const QString& aEmail) {
  {
    // The inner block ends the lock before ShowAddedContact, which refreshes the controls and
    // locks again where it needs the tree.
    const TCSGuard Guard(ContactsCS.get());
    TContactFolder* Folder = nullptr;
    if (!Guard || FContactEnumerator == nullptr || FVCardEditor == nullptr ||
        !SearchFolder(SelectedFolderID(), FRootFolder.get(), Folder))
      return;
    // An empty name is replaced by the translated text for a new contact. NextID counts up from
    // 0x3FFFFFFF, so the first addition gets 1073741823 and the next 1073741824, and a number is
    // used up even if AddContact fails.
    if (!Folder->AddContact(aFullName.isEmpty() ? Tr(kSlotNewContact) : aFullName, NextID(), aEmail)) return;
  }
  ShowAddedContact();
}

// The new card is the folder's last: it is shown in the editor and selected.
void TContactsManagerFrm::ShowAddedContact() {
  // Both callers have checked that the editor and the list exist, so neither is tested here.
  FVCardEditor->ResetInfo();
  // The list has to know the new count before its last row can be selected. With 4 contacts in the
  // folder the new one is row 3.
  UpdateListCount();
  FContactEnumerator->SetListItemIndex(GetFolderContactCount(SelectedFolderID()) - 1);
  FContactEnumerator->SetListFocused(true);
  FContactEnumerator->InvalidateList();
  // Called directly so that the editor shows the new card without a click.
  SelectedContactChanged();
}

void TContactsManagerFrm::AddContactFromVCard(const TVCard& aVCard) {
  {
    const TCSGuard Guard(ContactsCS.get());
    TContactFolder* Folder = nullptr;
    if (!Guard || FContactEnumerator == nullptr || FVCardEditor == nullptr ||
        !SearchFolder(SelectedFolderID(), FRootFolder.get(), Folder))
      return;
    auto Card = std::make_unique<TVCard>();
    if (!aVCard.CopyToVCard(Card.get())) return;
    // The copy carries the ID and folder of the card it came from; both are replaced, so the new
    // card has its own temporary ID and names the folder that holds it.
    Card->SetID(NextID());
    Card->SetParentFolderID(Folder->ID());
    Card->SetIsNew(true);
    Folder->Contacts().push_back(std::move(Card));
  }
  ShowAddedContact();
}

void TContactsManagerFrm::RemoveContactBtnClick() { DeleteSelectedContacts(SelectedFolderID()); }

void TContactsManagerFrm::DeleteSelectedContacts(int aFolderID) {
  {
    // The rows below are resolved by RowContact in the selected folder, so aFolderID must be the
    // ID of that folder, as the button handler passes it.
    const TCSGuard Guard(ContactsCS.get());
    TContactFolder* Folder = nullptr;
    if (!Guard || FContactEnumerator == nullptr || !SearchFolder(aFolderID, FRootFolder.get(), Folder)) return;
    // Resolved first: each deletion shifts the rows after it.
    std::vector<TVCard*> Doomed;
    for (int Row = FContactEnumerator->ListCount() - 1; Row >= 0; --Row)
      if (FContactEnumerator->ListSelItem(Row))
        if (TVCard* Card = RowContact(Row)) Doomed.push_back(Card);
    // The cards are marked and stay in the folder, so the pointers gathered above remain valid and
    // the tree handed over by SaveContacts still contains the deletions.
    for (TVCard* Card : Doomed) Card->SetIsDeleted(true);
  }
  if (FVCardEditor) FVCardEditor->ResetInfo();
  // The row may now stand for another contact, so the next selection has to load it afresh.
  FVCardID = kNoContactID;
  UpdateListCount();
  if (FContactEnumerator) FContactEnumerator->InvalidateList();
}

void TContactsManagerFrm::AddFolderBtnClick() {
  {
    const TCSGuard Guard(ContactsCS.get());
    TContactFolder* Folder = nullptr;
    if (!Guard || FVCardEditor == nullptr || !SearchFolder(SelectedFolderID(), FRootFolder.get(), Folder)) return;
    const QString Base = Tr(kSlotNewFolder);
    QString Name = Base;
    // Numbers are tried from 1 until a name is free under this parent. If the base name and the
    // one ending in (1) are taken, the folder gets the one ending in (2). Deleted folders count as
    // taken.
    for (int Number = 1; FolderNameExists(Folder->ID(), kNoContactID, Name); ++Number)
      Name = Base + QStringLiteral(" (%1)").arg(Number);
    if (!Folder->AddFolder(Name, NextID())) return;
  }
  FVCardEditor->ResetInfo();
  // The emptied editor shows the selected contact again.
  FVCardID = kNoContactID;
  // The tree view is rebuilt before the count and the selection are refreshed, since both depend
  // on the folder selected in it.
  ShowFolders();
  UpdateListCount();
  SelectedContactChanged();
}

void TContactsManagerFrm::RemoveFolderBtnClick() {
  const QString Question = Tr(kSlotFolderContactsGo) + QStringLiteral("\r\n\r\n") + Tr(kSlotDeleteFolder);
  if (ShowQuestionMsg(Tr(kSlotDeletingFolder), Question)) MarkFolderDeleted(SelectedFolderID());
}

void TContactsManagerFrm::MarkFolderDeleted(int aFolderID) {
  // SelectedFolderID gives -1 when no folder is selected, and then there is nothing to delete.
  if (aFolderID == -1) return;
  bool Found = false;
  {
    const TCSGuard Guard(ContactsCS.get());
    TContactFolder* Folder = nullptr;
    // The root stays: the window and contacts.db need one.
    if (Guard && aFolderID != RootID() && SearchFolder(aFolderID, FRootFolder.get(), Folder)) {
      // Only this folder gets the mark; its sub-folders and contacts are left as they are and stay
      // below it in the tree.
      Folder->SetIsDeleted(true);
      Found = true;
    }
  }
  if (!Found) return;
  if (FVCardEditor) FVCardEditor->ResetInfo();
  FVCardID = kNoContactID;
  // The tree view first, because the contact list is filled for the folder selected there.
  ShowFolders();
  RefreshContactList();
}

// --- Drag and drop

TObject* TContactsManagerFrm::DragSourceControl(TObject* aSource) {
  // A drag may arrive wrapped in a drag object. The control inside is what the callers compare
  // with the tree view and the list.
  if (auto* Drag = dynamic_cast<TDragControlObject*>(aSource)) return Drag->Control();
  return aSource;
}

int TContactsManagerFrm::FolderIDAt(int aX, int aY) const {
  const TTreeNode* Node = FFoldersTV ? FFoldersTV->GetNodeAt(aX, aY) : nullptr;
  // Each node carries its folder's ID as data. Empty space gives kNoContactID, which the drag code
  // treats as no target.
  return Node != nullptr ? static_cast<int>(Node->Data()) : kNoContactID;
}

void TContactsManagerFrm::FoldersTVMouseDown(int aX, int aY) { FFolderID = FolderIDAt(aX, aY); }

bool TContactsManagerFrm::FoldersTVDragOver(TObject* aSource, int aX, int aY) {
  if (FFoldersTV == nullptr || FFolderID == kNoContactID) return false;
  TObject* Source = DragSourceControl(aSource);
  const int Target = FolderIDAt(aX, aY);
  // Dropping on the folder the drag came from would change nothing, so it is refused along with
  // empty space.
  if (Target == kNoContactID || Target == FFolderID) return false;
  // Contacts may go into any other folder, the root included; the tests below concern dragged
  // folders.
  if (FContactEnumerator != nullptr && Source == FContactEnumerator->List()) return true;
  if (Source != FFoldersTV || FFolderID == RootID()) return false;
  // A folder cannot go into one of its own sub-folders.
  const TCSGuard Guard(ContactsCS.get());
  TContactFolder* Dragged = nullptr;
  TContactFolder* Inside = nullptr;
  // The target is looked for inside the dragged folder. If folder 5 holds folder 7, dragging 5
  // onto 7 finds it and is refused, while dragging 7 onto 5 is not stopped by this test.
  return Guard && SearchFolder(FFolderID, FRootFolder.get(), Dragged) && !SearchFolder(Target, Dragged, Inside);
}

void TContactsManagerFrm::FoldersTVDragDrop(TObject* aSource, int aX, int aY) {
  // A failed drop is logged here, so the exception does not leave the event handler.
  try {
    TObject* Source = DragSourceControl(aSource);
    const int Target = FolderIDAt(aX, aY);
    if (FFolderID != kNoContactID && Target != kNoContactID) {
      if (FContactEnumerator != nullptr && Source == FContactEnumerator->List()) {
        if (Target != FFolderID) MoveSelectedContacts(Target);
      } else if (Source == FFoldersTV && FFolderID != RootID()) {
        // The tree view is rebuilt only if the folder really moved; MoveFolder checks the target
        // again by itself.
        if (MoveFolder(Target, FFolderID)) ShowFolders();
      }
    }
    UpdateListCount();
    // MoveSelectedContacts has cleared FVCardID, so the card that now stands at the selected row
    // is loaded, or the editor is emptied if no row is selected.
    SelectedContactChanged();
  } catch (const std::exception& E) {
    qCWarning(lcContactsUi) << "contacts manager: a drop failed:" << E.what();
  }
}

void TContactsManagerFrm::MoveSelectedContacts(int aFolderID) {
  const TCSGuard Guard(ContactsCS.get());
  TContactFolder* Source = nullptr;
  TContactFolder* Target = nullptr;
  if (!Guard || FContactEnumerator == nullptr || aFolderID == kNoContactID || SelectedFolderID() == -1 ||
      !SearchFolder(SelectedFolderID(), FRootFolder.get(), Source) ||
      !SearchFolder(aFolderID, FRootFolder.get(), Target) || Source == Target)
    return;
  // The cards are gathered before the first one is taken out, because each removal shifts the rows
  // behind it. The pointers stay good, since moving a unique_ptr does not move its card.
  std::vector<TVCard*> Moving;
  for (int Row = 0; Row < FContactEnumerator->ListCount(); ++Row)
    if (FContactEnumerator->ListSelItem(Row))
      if (TVCard* Card = RowContact(Row)) Moving.push_back(Card);
  auto& From = Source->Contacts();
  for (TVCard* Card : Moving) {
    // Searched anew for every card, as the erase below makes earlier positions invalid. With A, B
    // and C and rows 0 and 2 selected, B stays and the target gets A, then C at its end.
    const auto It = std::find_if(From.begin(), From.end(), [Card](const auto& aEach) { return aEach.get() == Card; });
    if (It == From.end()) continue;
    std::unique_ptr<TVCard> Taken = std::move(*It);
    From.erase(It);
    Taken->SetParentFolderID(Target->ID());
    // Marks the card as changed, because its folder is part of what has to be saved.
    Taken->SetIsModified(true);
    Target->Contacts().push_back(std::move(Taken));
  }
  FVCardID = kNoContactID;
}

bool TContactsManagerFrm::MoveFolder(int aTargetID, int aFolderID) {
  const TCSGuard Guard(ContactsCS.get());
  if (!Guard || aTargetID == kNoContactID || aFolderID == kNoContactID || aTargetID == aFolderID) return false;
  TContactFolder* Folder = nullptr;
  TContactFolder* Parent = nullptr;
  TContactFolder* Target = nullptr;
  TContactFolder* Inside = nullptr;
  // A folder already directly under the target is left alone, and false tells the caller that the
  // tree view needs no rebuild.
  if (!SearchFolder(aFolderID, FRootFolder.get(), Folder) || Folder->ParentFolderID() == aTargetID ||
      !SearchFolder(Folder->ParentFolderID(), FRootFolder.get(), Parent) ||
      !SearchFolder(aTargetID, FRootFolder.get(), Target))
    return false;
  // Into its own sub-tree the folder would leave the tree with the target.
  if (SearchFolder(aTargetID, Folder, Inside)) return false;
  auto& Siblings = Parent->SubFolders();
  const auto It =
      std::find_if(Siblings.begin(), Siblings.end(), [Folder](const auto& aEach) { return aEach.get() == Folder; });
  if (It == Siblings.end()) return false;
  // Ownership is taken out before the erase, which would otherwise delete the folder with
  // everything in it. Target is not Parent here, so the erase and the append work on two different
  // vectors.
  std::unique_ptr<TContactFolder> Taken = std::move(*It);
  Siblings.erase(It);
  // Only the moved folder needs a new parent ID; its contacts and sub-folders still refer to the
  // folder itself.
  Taken->SetParentFolderID(aTargetID);
  Taken->SetIsModified(true);
  Target->SubFolders().push_back(std::move(Taken));
  return true;
}

// --- Buttons, loading and saving

void TContactsManagerFrm::UpdateButtons() {
  TContactsForm::UpdateButtons();
  // SelectedFolderID is -1 without a selection, so both buttons need loaded contacts and a chosen
  // folder; removing also needs a chosen row.
  const bool Folder = FUpdated && SelectedFolderID() != -1;
  if (FAddContactBtn) FAddContactBtn->SetEnabled(Folder);
  if (FRemoveContactBtn) FRemoveContactBtn->SetEnabled(Folder && GetSelectedRow() >= 0);
}

void TContactsManagerFrm::ContactsLoaded() {
  // The email decides: with one, a contact is made from name and email, and a waiting card is used
  // only without it. A name alone adds nothing.
  if (!FNewEmail.isEmpty())
    AddNewContact(FNewName, FNewEmail);
  else if (FVCard)
    AddContactFromVCard(*FVCard);
}

void TContactsManagerFrm::OkBtnClick() {
  TContactsForm::OkBtnClick();
  // Set at the click, before the outcome of the save is known; SaveAllReply takes it back if the
  // save fails.
  if (FFrmLauncher) FFrmLauncher->SetResultOk(true);
}

void TContactsManagerFrm::SaveContacts() {
  const TCSGuard Guard(ContactsCS.get());
  if (!Guard || !FRootFolder || DownloadManager() == nullptr) return;
  // The root gets a new UTC date with each save, which marks this version of the stored tree; the
  // base compares root dates to notice a change made elsewhere.
  FRootFolder->SetIsModified(true);
  FRootFolder->SetDate(NowUTC());
  // The answer comes later as CONTACTSDB_SAVE_ALL_DONE_MSG to this window's handle, so nothing
  // after this call may assume that the save is done.
  ContactsDatabaseCalls(DownloadManager())->Contacts_SaveAll(Handle(), *FRootFolder);
}

void TContactsManagerFrm::SaveAllReply(bool aSaved) {
  SetStatus(kStatusIdle);
  // The saving state ends for both outcomes, before the buttons and the cursor are updated from
  // it.
  FSaving = false;
  if (!aSaved) {
    // The edits stay for another try: closing now would lose them.
    ShowErrorMsg(Tr(kErrorTitleSlot), Tr(kSlotSaveError));
    if (FFrmLauncher) FFrmLauncher->SetResultOk(false);
    UpdateButtons();
    UpdateCursor();
    return;
  }
  // Set before UpdateCursor and Close, so that both run with the window already marked as closing.
  FClosing = true;
  UpdateCursor();
  SetModalResult(mrOk);
  Close();
}

void TContactsManagerFrm::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == CONTACTSDB_SAVE_ALL_DONE_MSG) {
    try {
      // A WParam other than 0 means that the tree was saved.
      SaveAllReply(aMessage.WParam != 0);
    } catch (const std::exception& E) {
      qCWarning(lcContactsUi) << "contacts manager: the save reply failed:" << E.what();
    }
    // The message is fully handled here, even after an exception, and does not go on to the base.
    return;
  }
  TContactsForm::WndProc(aMessage);
}

// --- The launcher

TContactsManagerLauncher::~TContactsManagerLauncher() = default;

bool TContactsManagerLauncher::Execute(TCustomForm* aParentForm, const QString& aName, const QString& aEmail) {
  return Run(aParentForm, aName, aEmail, nullptr);
}

bool TContactsManagerLauncher::Execute(TCustomForm* aParentForm, const TVCard& aVCard) {
  return Run(aParentForm, QString(), QString(), &aVCard);
}

bool TContactsManagerLauncher::Run(TCustomForm* aParentForm, const QString& aName, const QString& aEmail,
                                   const TVCard* aVCard) {
  // Cleared for each run, so a launcher used twice does not return the result of the first window.
  FResultOk = false;
  FContactsManagerFrm = std::make_unique<TContactsManagerFrm>(aParentForm);
  FContactsManagerFrm->AfterConstruction();
  // The window reports through this pointer, which is how the result outlives the window.
  FContactsManagerFrm->SetFrmLauncher(this);
  const QScreen* Screen = QGuiApplication::primaryScreen();
  const QSize ScreenSize = Screen != nullptr ? Screen->size() : QSize(1024, 768);
  // The window takes 95 percent of the screen, cut to whole pixels and centred. For the fallback
  // of 1024 by 768 that gives 972 by 729 at left 26 and top 19.
  const int Width = static_cast<int>(static_cast<float>(ScreenSize.width() * 0.95));
  const int Height = static_cast<int>(static_cast<float>(ScreenSize.height() * 0.95));
  FContactsManagerFrm->SetBounds((ScreenSize.width() - Width) / 2, (ScreenSize.height() - Height) / 2, Width,
                                 Height);
  // The contact to add must be set before AfterCreation, which sends the load request;
  // ContactsLoaded reads it later.
  if (aVCard != nullptr) {
    FContactsManagerFrm->SetNewVCard(aVCard);
  } else {
    FContactsManagerFrm->SetNewName(aName);
    FContactsManagerFrm->SetNewEmail(aEmail);
  }
  FContactsManagerFrm->SetPopupParent(aParentForm);
  FContactsManagerFrm->AfterCreation();
  (void)FContactsManagerFrm->ShowModal();
  // The window is destroyed before returning; the result is a field of the launcher and is still
  // there.
  FContactsManagerFrm.reset();
  return FResultOk;
}
