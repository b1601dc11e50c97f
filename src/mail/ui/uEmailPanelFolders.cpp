// The commands of the button bar and the tree on accounts and folders: checks,
// labels, adding, deleting and emptying folders, the export and import jobs of
// the databases, and the dialogs the bar opens.
#include "ui/pages/uPageTabBody.h"
#include "ui/pages/uPageModuleLinks.h"
#include "i18n/uTranslations.h"
#include "mail/uEmailMessages.h"
#include "mail/uEmailThread.h"
#include "mail/ui/uContactsManagerLink.h"
#include "mail/ui/uEmailPanelConfigDlgTab.h"
#include "mail/ui/uEmailAccountsTree.h"
#include "mail/ui/uEmailPanel.h"
#include "mail/ui/uIMAPCustomMsgDownloadFrm.h"
#include "mail/ui/uMailUiLog.h"
#include "mail/ui/uMessageEnumerator.h"
#include "platform/vcl/Forms.h"
#include "service/manager/uDownloadManager.h"
#include "ui/controls/uTreeViewEx.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {

using enum TEmailCfgTasks;

QString Tr(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

constexpr int kSlotAddFolderCaption = 483, kSlotAddFolderLabel = 484;

win::WPARAM W(int aValue) { return static_cast<win::WPARAM>(static_cast<quint32>(aValue)); }
win::LPARAM L(int aValue) { return static_cast<win::LPARAM>(aValue); }

}  // namespace

template <class F>
void TEmailPanel::ForEachEmailTab(F aCall) {
  bool Self = false;
  if (TPageTabBody* Body = EnclosingBody())
    for (int I = Body->ControlCount() - 1; I >= 0; --I)
      if (auto* Page = dynamic_cast<TEmailTabPage*>(Body->Controls(I)))
        if (auto* Panel = dynamic_cast<TEmailPanel*>(Page->Panel())) {
          Self = Self || Panel == this;
          aCall(*Panel);
        }
  // A tab outside a tab body (as in the tests) still updates itself.
  if (!Self) aCall(*this);
}

void TEmailPanel::RequestUpdatePanelHeaders(bool aUpdateFolders) {
  ForEachEmailTab([aUpdateFolders](TEmailPanel& aPanel) { aPanel.UpdateHeaders(aUpdateFolders); });
}

void TEmailPanel::RequestUpdatePanelSignatures() {
  ForEachEmailTab([](TEmailPanel& aPanel) { aPanel.UpdateSignatures(); });
  // signatures.db is shared: the window's news tabs offer the same signatures.
  if (TPageTabBody* Body = EnclosingBody()) Body->UpdateNNTPPanelSignatures();
}

void TEmailPanel::RequestUpdatePanelAccounts() {
  ForEachEmailTab([](TEmailPanel& aPanel) { aPanel.UpdateAccounts(); });
}

// --- Account commands

void TEmailPanel::CheckAccounts(int aAccountID) {
  bool Posted = false;
  {
    const TCSGuard Guard(FState.StatusLock());
    const bool Begun = aAccountID < 0 ? FState.BeginTaskInAllAccounts(EMAIL_CHECK_ACCOUNT_TASK)
                                      : FState.BeginAccountTask(aAccountID, EMAIL_CHECK_ACCOUNT_TASK);
    if (Guard && Begun) {
      SetStatus(kPanelStatusBusy);
      SetProgressPct(0);
      Posted = PostCommand(EMAIL_CHECK_ACCOUNT_MSG, 0, L(aAccountID < 0 ? -1 : aAccountID));
    }
  }
  if (!Posted) ResetStatus(false);
  Refresh();
}

void TEmailPanel::FlagMenuItemClick(int aLabel) {
  const int Account = SelectedAccountID();
  if (Account < 0) return;
  static_cast<void>(PostAccountCommand(Account, EMAIL_TOGGLE_FLAG_TASK, EMAIL_TOGGLE_FLAG_MSG, W(Account), L(aLabel)));
}

// --- Folder commands

void TEmailPanel::AddFolder(TTreeNode* aNode, const QString& aName) {
  int Account = 0;
  int Parent = 0;
  if (IsAccountNode(aNode)) {
    Account = static_cast<int>(aNode->Data());
    Parent = INT_MIN;
  } else if (TTreeNode* AccountNode = GetAccountNode(aNode)) {
    Account = static_cast<int>(AccountNode->Data());
    Parent = static_cast<int>(aNode->Data());
  } else {
    return;
  }
  if (aName.isEmpty() || !FState.SetAddFolderInfo(Parent, Account, aName)) return;
  static_cast<void>(PostAccountCommand(Account, EMAIL_ADD_FOLDER_TASK, EMAIL_ADD_FOLDER_MSG, W(Parent), L(Account)));
}

void TEmailPanel::AskNewFolderName() {
  TTreeNode* Node = SelectedNode();
  TCustomForm* Form = GetParentForm(this);
  if (!CanAddSubfolder(Node) || Form == nullptr) return;
  TDoubleInputBoxViewer Viewer;
  Viewer.SetFormCaption(Tr(kSlotAddFolderCaption));
  Viewer.SetLabel1(Tr(kSlotAddFolderLabel));
  Viewer.SetShowSecondInput(false);
  if (!Viewer.Execute(Form)) return;
  const QString Name = Viewer.ResultStr1().trimmed();
  if (!Name.isEmpty()) AddFolder(Node, Name);
}

void TEmailPanel::DeleteFolder(TTreeNode* aNode) {
  TTreeNode* Account = GetAccountNode(aNode);
  if (Account == nullptr) return;
  const int Folder = static_cast<int>(aNode->Data());
  const int AccountID = static_cast<int>(Account->Data());
  // Inside the trash a folder goes for good; elsewhere it goes to the trash.
  if (IsInside(aNode, EMAIL_IMAGE_TRASH))
    static_cast<void>(
        PostAccountCommand(AccountID, EMAIL_DELETE_FOLDER_TASK, EMAIL_DELETE_FOLDER_MSG, W(Folder), L(AccountID)));
  else
    static_cast<void>(
        PostAccountCommand(AccountID, EMAIL_TRASH_FOLDER_TASK, EMAIL_TRASH_FOLDER_MSG, W(Folder), L(AccountID)));
}

void TEmailPanel::DeleteSelectedFolder() {
  if (IsPlainFolder(SelectedNode())) DeleteFolder(SelectedNode());
}

void TEmailPanel::EmptyFolder(TTreeNode* aNode) {
  TTreeNode* Account = GetAccountNode(aNode);
  if (Account == nullptr || aNode->ImageIndex() != EMAIL_IMAGE_TRASH) return;
  const int AccountID = static_cast<int>(Account->Data());
  static_cast<void>(PostAccountCommand(AccountID, EMAIL_EMPTY_FOLDER_TASK, EMAIL_EMPTY_FOLDER_MSG,
                                       W(static_cast<int>(aNode->Data())), L(AccountID)));
}

bool TEmailPanel::IncludeFolderExtraFlags(int aFolderID, int aBits) {
  if (aFolderID <= 0 || aBits == 0) return false;
  const int Old = FState.GetFolderExtraFlags(aFolderID);
  const int New = Old | aBits;
  if (New == Old) return true;
  if (!PostCommand(EMAIL_UPDATE_EXTRAFLAGS_MSG, W(aFolderID), L(New))) return false;
  FState.SetFolderExtraFlags(aFolderID, New);
  return true;
}

bool TEmailPanel::ExcludeFolderExtraFlags(int aFolderID, int aBits) {
  if (aFolderID <= 0 || aBits == 0) return false;
  const int Old = FState.GetFolderExtraFlags(aFolderID);
  const int New = Old & ~aBits;
  if (New == Old) return true;
  if (!PostCommand(EMAIL_UPDATE_EXTRAFLAGS_MSG, W(aFolderID), L(New))) return false;
  FState.SetFolderExtraFlags(aFolderID, New);
  return true;
}

// --- Export and import through the databases

namespace {
template <class Start>
bool StartDatabaseJob(TEmailPanelState& aState, int aBit, Start&& aStart) {
  const TCSGuard Guard(aState.StatusLock());
  if (!Guard || !aStart()) return false;
  static_cast<void>(aState.IncludePanelTask(aBit));
  return true;
}
}  // namespace

bool TEmailPanel::ExportMessages(const QString& aPath, int aFolderID) {
  TDownloadManager* Manager = DownloadManager();
  const bool Started = Manager != nullptr && StartDatabaseJob(FState, EMAIL_PANEL_EXPORT_MESSAGES, [&] {
    return Manager->EMAIL_ExportMessages(aPath, Handle(), aFolderID);
  });
  if (Started) SetStatus(kPanelStatusBusy);
  Refresh();
  return Started;
}

bool TEmailPanel::ImportMessages(const QString& aPath, int aFolderID) {
  TDownloadManager* Manager = DownloadManager();
  const bool Started = Manager != nullptr && StartDatabaseJob(FState, EMAIL_PANEL_IMPORT_MESSAGES, [&] {
    return Manager->EMAIL_ImportMessages(aPath, Handle(), aFolderID);
  });
  if (Started) SetStatus(kPanelStatusBusy);
  Refresh();
  return Started;
}

bool TEmailPanel::ExportContacts(const QString& aPath, bool aUTF8) {
  TDownloadManager* Manager = DownloadManager();
  const bool Started = Manager != nullptr && StartDatabaseJob(FState, EMAIL_PANEL_EXPORT_CONTACTS, [&] {
    return Manager->Contacts_Export(Handle(), aPath, aUTF8);
  });
  if (Started) SetStatus(kPanelStatusBusy);
  Refresh();
  return Started;
}

bool TEmailPanel::ImportContacts(const QString& aPath) {
  TDownloadManager* Manager = DownloadManager();
  const bool Started = Manager != nullptr && StartDatabaseJob(FState, EMAIL_PANEL_IMPORT_CONTACTS, [&] {
    return Manager->Contacts_Import(Handle(), aPath);
  });
  if (Started) SetStatus(kPanelStatusBusy);
  Refresh();
  return Started;
}

// --- The bar's dialogs

void TEmailPanel::AddressBookBtnClick() {
  TCustomForm* Form = GetParentForm(this);
  if (IContactsManagerLauncher* Launcher = ContactsManagerLauncher(); Launcher != nullptr && Form != nullptr)
    static_cast<void>(Launcher->Execute(Form, {}, {}));
}

void TEmailPanel::SettingsClick() {
  TCustomForm* Form = GetParentForm(this);
  TDownloadManager* Manager = DownloadManager();
  TEmailFolderArray Folders;
  if (Form == nullptr || Manager == nullptr || !FState.CopyEmailFolderArray(Folders)) return;
  TEmailConfigDlgViewer Viewer;
  if (!Viewer.Execute(Form, FConfigDlgTab.get(), Folders)) return;
  SetPanelArrangement(Manager->EmailPanelArrangement());
  if (IPageModule* Module = MainDataModule()) Module->UpdateAllCfg();
}

bool TEmailPanel::CustomMsgDownload() {
  TTreeNode* Node = SelectedNode();
  if (!IsFolderNode(Node) || !FThread) return false;
  FClickedFolderID = static_cast<int>(Node->Data());
  TIMAPCustomMsgDownloadViewer Viewer;
  Viewer.SetSupportsGmailExtensions(FThread->SupportsGmailExtensions(SelectedAccountID()));
  if (!Viewer.Execute(ParentFormHandle()) || !Viewer.ResultOk()) return false;
  FState.SetSearchParameters(Viewer.Search(), Viewer.DownloadHdrs(), Viewer.NewMessages(), Viewer.Recent(),
                             Viewer.RecentAmount());
  ChooseListColumn(Node);
  return LoadHeaders(FClickedFolderID, true);
}
