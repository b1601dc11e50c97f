// The tab's three pop-up menus: the tree's (what applies to the selected node),
// the configuration menu of the button bar, and the message list's read mark
// and labels; with the export and import commands they start.
#include "editors/ui/uAddDictionaryFrm.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uStartUpFlags.h"
#include "i18n/uTranslations.h"
#include "mail/uEmailThread.h"
#include "mail/ui/uEmailAccountsTree.h"
#include "mail/ui/uEmailPanel.h"
#include "mail/ui/uMessageEnumerator.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ImgList.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uSpellingCalls.h"
#include "service/ui/uFlagBitmaps.h"
#include "ui/controls/uDirectorySelector.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uPopupMenuEx.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

// Marks a divider in the caption tables. UpdateMenuTranslation turns it into the caption "-",
// which a VCL menu draws as a line, so Tr is not called for it.
constexpr int kSeparator = -1;
constexpr int kCustomDownloadSlot = 1818;
// Caption slots of the tree's menu, in item order.
constexpr int kAccountsMenuSlots[EMAIL_MENU_COUNT] = {331,        1121, kCustomDownloadSlot, 332, 333, kSeparator, 334,
                                                      kSeparator, 1225, 1226,                kSeparator, 1389, 1464};
// Takes the place of slot 334 on the connection item while the account is connected;
// PrepareAccountsMenu picks between the two before the menu opens.
constexpr int kSlotDisconnect = 335;
// Shares its order with the icons below and with Clicks in CreateConfigMenu: the first entry pairs
// caption 1226, icon 128 and ImportMessagesClick. An entry moved in one table alone gives a
// command the wrong text or picture.
constexpr int kConfigMenuSlots[EMAIL_CONFIG_COUNT] = {1226, 1225, kSeparator, 647, 646, 1249, kSeparator, 1263,
                                                      kSeparator, 164};
// A negative entry means no picture, and LoadMenuImages skips it. The two contact exports share
// icon 44.
constexpr int kConfigMenuIcons[EMAIL_CONFIG_COUNT] = {128, 80, -1, 45, 44, 44, -1, 8, -1, 200};
constexpr int kSlotRead = 112, kIconRead = 82;
constexpr int kSlotSelectDirectory = 1227, kSlotContactImportFolder = 378, kSlotContactExportFolder = 377;
// The largest 32-bit int: far from the label tags 0 to 15, and still unchanged by the cast to int
// in CreateFlagMenu.
constexpr std::intptr_t kReadMarkTag = 2147483647;

// The menu takes ownership of the item; the pointer returned is a plain view of it and must not be
// deleted by the caller.
TMenuItemEx* AddMenuItem(TPopupMenuEx& aMenu, std::intptr_t aTag = 0) {
  auto Item = std::make_unique<TMenuItemEx>(nullptr);
  Item->AfterConstruction();
  Item->SetTag(aTag);
  return static_cast<TMenuItemEx*>(aMenu.Items().Add(std::move(Item)));
}

bool ShownItem(const TMenuItemEx* aItem) { return aItem != nullptr && aItem->Visible(); }

}  // namespace

// --- Building

void TEmailPanel::CreateAccountsMenu() {
  FAccountsMenu = TComponent::CreateOwned<TPopupMenuEx>(*this);
  // One handler for each caption in kAccountsMenuSlots, in the same order; the empty functions
  // stand at the separators, for instance at index 5.
  const std::function<void()> Clicks[EMAIL_MENU_COUNT] = {
      [this] { EmptyFolder(SelectedNode()); },
      [this] { CheckAccounts(SelectedAccountID()); },
      [this] { static_cast<void>(CustomMsgDownload()); },
      [this] { AskNewFolderName(); },
      [this] { DeleteSelectedFolder(); },
      {},
      [this] { ToggleConnection(SelectedAccountID()); },
      {},
      [this] { ExportMessagesClick(); },
      [this] { ImportMessagesClick(); },
      {},
      [this] { ShowRecipientsColumn(false); },
      [this] { ShowRecipientsColumn(true); },
  };
  for (int I = 0; I < EMAIL_MENU_COUNT; ++I) {
    TMenuItemEx* Item = AddMenuItem(*FAccountsMenu);
    // Each lambda holds its own copy of the handler, since the Clicks array is gone once this
    // method returns. Separators stay without a handler.
    if (Clicks[I]) Item->OnClick = [Click = Clicks[I]](TObject*) { Click(); };
    FAccountsMenuItems[I] = Item;
  }
  for (int I : {EMAIL_MENU_SHOW_FROM, EMAIL_MENU_SHOW_TO}) FAccountsMenuItems[I]->SetRadioItem(true);
  FAccountsMenuItems[EMAIL_MENU_SHOW_FROM]->SetChecked(true);
}

void TEmailPanel::CreateConfigMenu() {
  FConfigMenu = TComponent::CreateOwned<TPopupMenuEx>(*this);
  FConfigMenuImageList = TComponent::CreateOwned<TImageList>(*this);
  FConfigMenu->SetImages(FConfigMenuImageList);
  // Adding a language downloads into the program folder: not offered where
  // that folder cannot be written.
  const bool NoSpellChecker = PortableMode() && !DataFolderWritable();
  // Same order as kConfigMenuSlots; the two contact exports differ only in the flag, false or
  // true, passed on as aUTF8.
  const std::function<void()> Clicks[EMAIL_CONFIG_COUNT] = {
      [this] { ImportMessagesClick(); },        [this] { ExportMessagesClick(); },
      {},                                       [this] { ImportContactsClick(); },
      [this] { ExportContactsClick(false); },   [this] { ExportContactsClick(true); },
      {},                                       [this] { AddSpellChkLangClick(); },
      {},                                       [this] { SettingsClick(); },
  };
  for (int I = 0; I < EMAIL_CONFIG_COUNT; ++I) {
    // The separator goes with its command, or two dividers would meet. The skipped entries get no
    // item, which is why the methods that walk FConfigMenuItems test for null.
    if (NoSpellChecker && (I == EMAIL_CONFIG_SEPARATOR4 || I == EMAIL_CONFIG_ADD_SPELL_LANGUAGE)) continue;
    TMenuItemEx* Item = AddMenuItem(*FConfigMenu);
    if (Clicks[I]) Item->OnClick = [Click = Clicks[I]](TObject*) { Click(); };
    FConfigMenuItems[I] = Item;
  }
}

void TEmailPanel::CreateFlagMenu() {
  FEnumMenu = TComponent::CreateOwned<TPopupMenuEx>(*this);
  FEnumMenuImageList = TComponent::CreateOwned<TImageList>(*this);
  FEnumMenu->SetImages(FEnumMenuImageList);
  for (int I = 0; I < 17; ++I) {
    // Item 0 is the read mark, items 1 to 16 are labels 0 to 15: I = 1 gives tag 0, I = 16 gives
    // tag 15.
    const std::intptr_t Tag = I == 0 ? kReadMarkTag : I - 1;
    TMenuItemEx* Item = AddMenuItem(*FEnumMenu, Tag);
    Item->OnClick = [this, Tag](TObject*) { FlagMenuItemClick(static_cast<int>(Tag)); };
    FEnumMenuItems[I] = Item;
  }
}

// Can run again after a change of language, since it only sets captions on existing items. Items 1
// to 16 of the message menu are left out: their texts belong to the account and are set in
// PrepareMessageMenu.
void TEmailPanel::UpdateMenuTranslation() {
  for (int I = 0; I < EMAIL_MENU_COUNT; ++I) {
    if (FAccountsMenuItems[I] == nullptr) continue;
    const int Slot = kAccountsMenuSlots[I];
    QString Caption = Slot == kSeparator ? QStringLiteral("-") : Tr(Slot);
    if (Slot == kCustomDownloadSlot) Caption += QStringLiteral("...");
    FAccountsMenuItems[I]->SetCaption(Caption);
  }
  for (int I = 0; I < EMAIL_CONFIG_COUNT; ++I)
    if (FConfigMenuItems[I] != nullptr)
      FConfigMenuItems[I]->SetCaption(kConfigMenuSlots[I] == kSeparator ? QStringLiteral("-")
                                                                         : Tr(kConfigMenuSlots[I]));
  if (FEnumMenuItems[0] != nullptr) FEnumMenuItems[0]->SetCaption(Tr(kSlotRead));
}

// Needs the menus' items, so it has no effect on a menu not yet created. aSize is used for both
// width and height.
void TEmailPanel::LoadMenuImages(int aSize) {
  if (GlobalImgLibrary == nullptr) return;
  if (FConfigMenuImageList != nullptr) {
    // Emptied first, so that a call with a new size replaces the old pictures instead of adding to
    // them; the indexes are then assigned afresh.
    FConfigMenuImageList->Clear();
    for (int I = 0; I < EMAIL_CONFIG_COUNT; ++I)
      if (FConfigMenuItems[I] != nullptr && kConfigMenuIcons[I] >= 0)
        FConfigMenuItems[I]->SetImageIndex(
            GlobalImgLibrary->LoadImage(kConfigMenuIcons[I], FConfigMenuImageList, aSize, aSize));
  }
  if (FEnumMenuImageList != nullptr && FEnumMenuItems[0] != nullptr) {
    FEnumMenuImageList->Clear();
    FEnumMenuItems[0]->SetImageIndex(GlobalImgLibrary->LoadImage(kIconRead, FEnumMenuImageList, aSize, aSize));
  }
}

TMenuItemEx* TEmailPanel::AccountsMenuItem(int aIndex) const {
  return aIndex >= 0 && aIndex < EMAIL_MENU_COUNT ? FAccountsMenuItems[aIndex] : nullptr;
}

// Null has two meanings here: the index is out of range, or CreateConfigMenu left the item out.
TMenuItemEx* TEmailPanel::ConfigMenuItem(int aIndex) const {
  return aIndex >= 0 && aIndex < EMAIL_CONFIG_COUNT ? FConfigMenuItems[aIndex] : nullptr;
}

TMenuItemEx* TEmailPanel::MessageMenuItem(int aIndex) const {
  return aIndex >= 0 && aIndex < 17 ? FEnumMenuItems[aIndex] : nullptr;
}

// --- The tree's menu

bool TEmailPanel::PrepareAccountsMenu() {
  if (FAccountsMenu == nullptr) return false;
  TTreeNode* Node = SelectedNode();
  TTreeNode* Account = GetAccountNode(Node);
  TMenuItemEx* const* Items = FAccountsMenuItems;
  const auto Show = [&](int aItem, bool aVisible) { Items[aItem]->SetVisible(aVisible); };
  const bool Trash = IsFolderNode(Node) && Node->ImageIndex() == EMAIL_IMAGE_TRASH;
  if (Trash) {
    // Shown without asking for an account, so in the trash the method returns true.
    Show(EMAIL_MENU_CHECK_ACCOUNT, true);
    Show(EMAIL_MENU_EMPTY_TRASH, true);
    for (int I : {EMAIL_MENU_ADD_FOLDER, EMAIL_MENU_DELETE_FOLDER, EMAIL_MENU_CONNECTION, EMAIL_MENU_CUSTOM_DOWNLOAD,
                  EMAIL_MENU_SEPARATOR1})
      Show(I, false);
  } else {
    const bool RemoteNode = IsFolderNode(Node) && Node->ImageIndex() == EMAIL_IMAGE_REMOTE;
    Show(EMAIL_MENU_CHECK_ACCOUNT, SelectedAccountID() >= 0);
    Show(EMAIL_MENU_EMPTY_TRASH, false);
    Show(EMAIL_MENU_ADD_FOLDER, Node != nullptr && CanAddSubfolder(Node));
    Show(EMAIL_MENU_DELETE_FOLDER, IsPlainFolder(Node));
    Show(EMAIL_MENU_CONNECTION, RemoteNode);
    // Reads the visibility just set, so it has to follow the three calls above it. A remote node
    // with neither add nor delete gets the connection item without a divider.
    Show(EMAIL_MENU_SEPARATOR1, ShownItem(Items[EMAIL_MENU_CONNECTION]) &&
                                    (ShownItem(Items[EMAIL_MENU_DELETE_FOLDER]) || ShownItem(Items[EMAIL_MENU_ADD_FOLDER])));
    if (Account != nullptr) {
      const bool Connected = FState.GetAccountConnected(static_cast<int>(Account->Data()));
      // Visible inside the remote branch, yet greyed while the account is disconnected.
      Show(EMAIL_MENU_CUSTOM_DOWNLOAD, IsInside(Node, EMAIL_IMAGE_REMOTE));
      Items[EMAIL_MENU_CUSTOM_DOWNLOAD]->SetEnabled(Connected);
      Items[EMAIL_MENU_CONNECTION]->SetCaption(Tr(Connected ? kSlotDisconnect : kAccountsMenuSlots[EMAIL_MENU_CONNECTION]));
    } else {
      Show(EMAIL_MENU_CUSTOM_DOWNLOAD, false);
    }
  }
  const bool Folder = IsFolderNode(Node);
  for (int I : {EMAIL_MENU_SEPARATOR2, EMAIL_MENU_EXPORT, EMAIL_MENU_IMPORT}) Show(I, Folder);
  const bool Columns = Folder && Node->ImageIndex() != EMAIL_IMAGE_SENT;
  for (int I : {EMAIL_MENU_SEPARATOR6, EMAIL_MENU_SHOW_FROM, EMAIL_MENU_SHOW_TO}) Show(I, Columns);
  if (Columns) {
    // The column choice is kept per folder as one bit; the two radio items show opposite states of
    // it.
    const bool Recipients = (FState.GetFolderExtraFlags(static_cast<int>(Node->Data())) & kFolderShowRecipients) != 0;
    Items[EMAIL_MENU_SHOW_FROM]->SetChecked(!Recipients);
    Items[EMAIL_MENU_SHOW_TO]->SetChecked(Recipients);
  }
  // Export, import and the column choice do not count: if nothing but these is visible, the menu
  // stays closed.
  return ShownItem(Items[EMAIL_MENU_EMPTY_TRASH]) || ShownItem(Items[EMAIL_MENU_ADD_FOLDER]) ||
         ShownItem(Items[EMAIL_MENU_DELETE_FOLDER]) || ShownItem(Items[EMAIL_MENU_CONNECTION]) ||
         ShownItem(Items[EMAIL_MENU_CHECK_ACCOUNT]);
}

void TEmailPanel::ShowAccountsMenu(const TPoint& aScreenPoint) {
  if (PrepareAccountsMenu()) FAccountsMenu->PopupEx(aScreenPoint.X, aScreenPoint.Y);
}

// --- The configuration menu

void TEmailPanel::PrepareConfigMenu() {
  // Messages are exported from or imported into the selected folder, so without one both commands
  // are greyed; the contact commands need none.
  const bool Folder = IsFolderNode(SelectedNode());
  for (int I : {EMAIL_CONFIG_IMPORT_MESSAGES, EMAIL_CONFIG_EXPORT_MESSAGES})
    if (FConfigMenuItems[I] != nullptr) FConfigMenuItems[I]->SetEnabled(Folder);
}

void TEmailPanel::ConfigBtnClick() {
  TSpeedButton* Button = FToolButtons[2];
  if (FConfigMenu == nullptr || Button == nullptr) return;
  PrepareConfigMenu();
  // Bottom left corner of the button in screen coordinates: the menu drops down under it.
  const TPoint Corner = Button->ClientToScreen(TPoint{0, Button->Height()});
  FConfigMenu->PopupEx(Corner.X, Corner.Y);
}

void TEmailPanel::AddSpellChkLangClick() {
  if (PortableMode() && !DataFolderWritable()) return;
  TCustomForm* Form = GetParentForm(this);
  TDownloadManager* Manager = DownloadManager();
  if (Form == nullptr || Manager == nullptr) return;
  TAddDictionaryFrmViewer Viewer;
  // The dictionaries are searched for only if the dialog reports success.
  if (Viewer.Execute(Form)) static_cast<void>(SpellingCalls(Manager)->SpellChecker_FindDictionaries(Handle()));
}

// --- The message list's menu

bool TEmailPanel::PrepareMessageMenu() {
  if (FEnumMenu == nullptr || FMessageEnumerator == nullptr || FMessageEnumerator->ListSelCount() < 1) return false;
  const TTreeNode* Account = GetAccountNode(SelectedNode());
  if (Account == nullptr) return false;
  const int AccountID = static_cast<int>(Account->Data());
  TDownloadManager* Manager = DownloadManager();
  for (int Label = 0; Label < 16; ++Label) {
    // Skips item 0, the read mark: label 0 is item 1 and label 15 is item 16.
    TMenuItemEx* Item = FEnumMenuItems[Label + 1];
    // A label whose rule searches for nothing is not offered, picture or not.
    bool Shown = Manager != nullptr && FState.GetLabelActive(AccountID, Label);
    if (Shown) {
      TBitmap& Picture = Item->Bitmap();
      // The picture is copied into the item's own bitmap; a failed copy hides the label even
      // though it is active.
      Shown = CopyFlagBitmap(*Manager, Picture, FState.GetLabelImageIndex(AccountID, Label));
      if (Shown) {
        Picture.SetTransparentColor(clWhite);
        Picture.SetTransparent(true);
        Item->SetCaption(FState.GetLabelDescription(AccountID, Label));
      }
    }
    Item->SetVisible(Shown);
  }
  // True even with all labels hidden, because the read mark item remains.
  return true;
}

void TEmailPanel::ShowMessageMenu(const TPoint& aScreenPoint) {
  if (PrepareMessageMenu()) FEnumMenu->PopupEx(aScreenPoint.X, aScreenPoint.Y);
}

// --- Export and import

QString TEmailPanel::PickDirectory(int aCaptionSlot) const {
  TDirectorySelector Selector(nullptr);
  Selector.SetCaption(Tr(aCaptionSlot));
  // The dialog starts in the downloads folder if a manager is there. DownloadManager() is called
  // on a non-const this, hence the cast.
  if (TDownloadManager* Manager = const_cast<TEmailPanel*>(this)->DownloadManager())
    Selector.SetInitialDir(ManagerSettings(Manager)->DownloadsDir());
  // An empty string stands for a cancelled dialog, and the callers then do nothing.
  return Selector.Execute() ? Selector.SelectedDir() : QString();
}

void TEmailPanel::ExportMessagesClick() {
  if (!IsFolderNode(SelectedNode())) return;
  const QString Folder = PickDirectory(kSlotSelectDirectory);
  // The folder ID is read after the dialog has closed, so it is the selection of that moment.
  if (!Folder.isEmpty()) static_cast<void>(ExportMessages(Folder, FState.SelectedFolderID()));
}

void TEmailPanel::ImportMessagesClick() {
  if (!IsFolderNode(SelectedNode())) return;
  const QString Folder = PickDirectory(kSlotSelectDirectory);
  if (!Folder.isEmpty()) static_cast<void>(ImportMessages(Folder, FState.SelectedFolderID()));
}

void TEmailPanel::ImportContactsClick() {
  const QString Folder = PickDirectory(kSlotContactImportFolder);
  if (!Folder.isEmpty()) static_cast<void>(ImportContacts(Folder));
}

void TEmailPanel::ExportContactsClick(bool aUTF8) {
  const QString Folder = PickDirectory(kSlotContactExportFolder);
  if (!Folder.isEmpty()) static_cast<void>(ExportContacts(Folder, aUTF8));
}
