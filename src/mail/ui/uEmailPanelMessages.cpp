// One message: loading it into the viewer when a row is chosen, the reply,
// forward and compose commands, deleting and archiving, and which buttons of
// the tab and the viewer are enabled.
#include "ui/pages/uPageTabBody.h"
#include "mail/uArticle.h"
#include "foundation/uEntitiesList.h"
#include "mail/uEmailMessages.h"
#include "mail/ui/uEmailAccountsTree.h"
#include "mail/ui/uEmailPanel.h"
#include "mail/ui/uMessageEnumerator.h"
#include "mail/ui/uMessageViewer.h"
#include "platform/vcl/Buttons.h"
#include "service/manager/uDownloadManager.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

using enum TEmailCfgTasks;

constexpr int kEditorNew = 1, kEditorEdit = 2;

// Going through quint32 keeps a negative value from filling the upper half of a 64-bit WPARAM: -1
// becomes 4294967295. AsInt on the receiving side turns that back into -1.
win::WPARAM W(int aValue) { return static_cast<win::WPARAM>(static_cast<quint32>(aValue)); }
win::LPARAM L(int aValue) { return static_cast<win::LPARAM>(aValue); }

bool OpensLoadedMessage(int aKey) { return aKey == 13 || (aKey >= 33 && aKey <= 36) || aKey == 38 || aKey == 40; }

}  // namespace

void TEmailPanel::LoadMessage(bool aReload) {
  if (!FThread || FMessageEnumerator == nullptr || FMessageEnumerator->ListSelCount() > 1) return;
  const int Account = SelectedAccountID();
  if (FState.CopyAccountConfig(Account) == nullptr) return;
  bool Posted = false;
  {
    // The header lock comes before the status lock, as in LoadFolders and HandleHeaders; the
    // opposite order in one place could deadlock. The first covers the row lookup, the second the
    // start of the task.
    const TCSGuard Rows(FState.HeaderLock());
    const TCSGuard Guard(FState.StatusLock());
    if (!Guard) return;
    const int Current = FState.MessageID();
    const int Wanted = aReload ? Current : FState.ShownID(FMessageEnumerator->ListItemIndex());
    // With message 7 loaded, a click on its row posts nothing, while a reload asks for 7 again.
    // BeginAccountTask comes last, so no task is entered for a row that needs no loading.
    if (Wanted > 0 && (aReload || Wanted != Current) && FState.BeginAccountTask(Account, EMAIL_MESSAGE_TASK)) {
      // Set before the command goes out, because HandleMessageLoaded shows the answer only if its
      // ID is still the current one.
      FState.SetMessageID(Wanted);
      SetStatus(kPanelStatusBusy);
      Posted = PostCommand(EMAIL_GET_MESSAGE_MSG, W(Wanted), L(Account));
      if (!Posted) static_cast<void>(FState.EndAccountTask(Account, EMAIL_MESSAGE_TASK));
    }
  }
  // Outside the block, since ResetStatus takes the status lock itself.
  if (!Posted) ResetStatus(false);
  Refresh();
}

void TEmailPanel::ListKeyUp(int aKey) {
  // The false means that releasing a key on the message already loaded posts nothing.
  if (OpensLoadedMessage(aKey)) LoadMessage(false);
}

void TEmailPanel::DeleteMessages() {
  TTreeNode* Node = SelectedNode();
  TTreeNode* Account = GetAccountNode(Node);
  // The loaded message is the one deleted, not the rows selected in the list.
  const int Message = FState.MessageID();
  if (!IsFolderNode(Node) || Account == nullptr || Message <= 0) return;
  const int Folder = GetNodeFolderID(Node);
  const int AccountID = static_cast<int>(Account->Data());
  if (Folder <= 0 || AccountID <= 0) return;
  // In the trash a message goes for good; elsewhere it goes to the trash.
  if (Node->ImageIndex() == EMAIL_IMAGE_TRASH)
    static_cast<void>(PostAccountCommand(AccountID, EMAIL_DELETE_TASK, EMAIL_DELETE_MESSAGE_MSG, W(Message), L(Folder)));
  else
    static_cast<void>(PostAccountCommand(AccountID, EMAIL_TRASH_TASK, EMAIL_TRASH_MESSAGE_MSG, W(Message), L(Folder)));
}

void TEmailPanel::ArchiveMessages() {
  TTreeNode* Node = SelectedNode();
  TTreeNode* Account = GetAccountNode(Node);
  const int Message = FState.MessageID();
  if (!IsFolderNode(Node) || Account == nullptr || Message <= 0) return;
  const int AccountID = static_cast<int>(Account->Data());
  // The second parameter is the account here, where the delete commands pass the folder.
  static_cast<void>(PostAccountCommand(AccountID, EMAIL_ARCHIVE_TASK, EMAIL_ARCHIVE_MSG, W(Message), L(AccountID)));
}

// --- Composers

void TEmailPanel::MessageViewerReplyClick(int aEditorAction) {
  // Stored before SaveText, because MessageViewerTextAvailable reads it when it opens the
  // composer.
  FEditorAction = aEditorAction;
  if (FMessageViewer != nullptr) FMessageViewer->SaveText();
}

void TEmailPanel::MessageViewerTextAvailable() {
  TPageTabBody* Body = EnclosingBody();
  const std::unique_ptr<TEmailConfig> Config = FState.CopyAccountConfig(SelectedAccountID());
  std::unique_ptr<TArticle> Message;
  if (Body == nullptr || Config == nullptr || FMessageViewer == nullptr || !FMessageViewer->SaveToMessage(Message))
    return;
  // The quoted lines go into the composer's HTML as text, never as markup.
  const TEntitiesList Entities;
  const QString Escaped = Entities.EscapeString(FMessageViewer->TextString(), false, true);
  // Splits at CR LF only: two lines joined by that pair come apart, a lone LF stays inside its
  // line, and an empty text gives one empty line.
  const QStringList Lines = Escaped.split(QStringLiteral("\r\n"));
  static_cast<void>(Body->RequestNewTab_EmailMessageEditor(Config.get(), Message.get(), FState.MessageID(),
                                                           Config->SignatureID, Config->VCardID, FEditorAction,
                                                           Lines));
}

// Serves two commands, a double click and the compose button. Both can reopen a stored message;
// only the button falls back to an empty one.
void TEmailPanel::MessageViewerComposeClick(bool aDoubleClick) {
  TPageTabBody* Body = EnclosingBody();
  const std::unique_ptr<TEmailConfig> Config = FState.CopyAccountConfig(SelectedAccountID());
  if (Body == nullptr || Config == nullptr || FMessageViewer == nullptr || FMessageEnumerator == nullptr) return;
  const TTreeNode* Node = SelectedNode();
  const int Image = Node != nullptr ? Node->ImageIndex() : -1;
  // A double click reopens drafts alone; the compose command also takes templates and sent
  // messages.
  const bool Editable = aDoubleClick ? Image == EMAIL_IMAGE_DRAFT
                                     : Image == EMAIL_IMAGE_DRAFT || Image == EMAIL_IMAGE_TEMPLATE ||
                                           Image == EMAIL_IMAGE_SENT;
  std::unique_ptr<TArticle> Message;
  const bool Single = FMessageEnumerator->ListSelCount() <= 1;
  // The tests run from left to right, so the viewer is asked for the message only if the folder
  // and the selection allow an edit.
  if (Editable && Single && FMessageViewer->SaveToMessage(Message) &&
      FState.ShownID(FMessageEnumerator->ListItemIndex()) > 0) {
    static_cast<void>(Body->RequestNewTab_EmailMessageEditor(Config.get(), Message.get(), FState.MessageID(),
                                                             FMessageViewer->SignatureID(), 0, kEditorEdit, {}));
    return;
  }
  if (aDoubleClick) return;
  // No message and ID -1 start an empty mail, with the account's card but signature 0; an edit
  // above keeps the viewer's signature and passes card 0.
  static_cast<void>(
      Body->RequestNewTab_EmailMessageEditor(Config.get(), nullptr, -1, 0, Config->VCardID, kEditorNew, {}));
}

// --- Button states

void TEmailPanel::UpdateButtons() {
  const bool Accounts = FState.HasAccounts();
  TTreeNode* Node = SelectedNode();
  // Rows alone are not enough: a row must have the focus and a message must be loaded.
  const bool Shown = FMessageEnumerator != nullptr && FMessageEnumerator->ListCount() > 0 &&
                     FMessageEnumerator->ListItemIndex() >= 0 && FState.MessageID() > 0;
  const bool Remote = Node != nullptr && (Node->ImageIndex() == EMAIL_IMAGE_REMOTE || IsInside(Node, EMAIL_IMAGE_REMOTE));
  const TTreeNode* Account = GetAccountNode(Node);
  const bool Connected = Account != nullptr && FState.GetAccountConnected(static_cast<int>(Account->Data()));
  const bool ContactsJob =
      FState.HasPanelTask(EMAIL_PANEL_EXPORT_CONTACTS) || FState.HasPanelTask(EMAIL_PANEL_IMPORT_CONTACTS);
  // By button index: button 2, whose menu ConfigBtnClick opens, stays enabled; button 5 needs a
  // remote node and a live connection.
  const bool Enabled[6] = {Accounts,     !ContactsJob,         true,
                           Node != nullptr, IsPlainFolder(Node), Remote && Connected};
  for (int I = 0; I < 6; ++I)
    if (FToolButtons[I] != nullptr) FToolButtons[I]->SetEnabled(Enabled[I]);
  if (FMessageViewer == nullptr) return;
  const bool Archived = Node != nullptr && (Node->ImageIndex() == EMAIL_IMAGE_ARCHIVE || IsInside(Node, EMAIL_IMAGE_ARCHIVE));
  TDownloadManager* Manager = DownloadManager();
  // Offered only while it would change something: not after the links were loaded, nor when the
  // manager loads them anyway.
  const bool LoadExternal = Accounts && Shown && !FMessageViewer->LoadedExternalLinks() &&
                            (Manager == nullptr || !Manager->LoadExternalLinks());
  const std::pair<TViewerButton, bool> Viewer[] = {
      {TViewerButton::Print, Accounts && Shown},   {TViewerButton::Reply, Accounts && Shown},
      {TViewerButton::Forward, Accounts && Shown}, {TViewerButton::Delete, Accounts && Shown},
      {TViewerButton::Save, Accounts && Shown},    {TViewerButton::Compose, Accounts},
      {TViewerButton::Archive, Accounts && Shown && !Archived},
      {TViewerButton::LoadExternal, LoadExternal}};
  for (const auto& [Button, Value] : Viewer) FMessageViewer->SetButtonEnabled(Button, Value);
}

TSpeedButton* TEmailPanel::ToolButton(int aIndex) const {
  return aIndex >= 0 && aIndex < 6 ? FToolButtons[aIndex] : nullptr;
}
