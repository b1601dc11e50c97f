// The IMAP thread's folder commands: the server's mailbox list, and folders
// added, renamed, deleted, trashed and moved. A folder that mirrors a mailbox
// changes on the server first and in the store after the server agreed; a local
// folder moved under a mirrored one is uploaded, and a mirrored one moved out of
// the server keeps every message body in the store before its mailbox goes.
#include "mail/uEmailMessages.h"
#include "mail/uEmailPanelLink.h"
#include "mail/uIMAPPaths.h"
#include "mail/uIMAPThread.h"
#include "platform/net/ImapClient.h"
#include "platform/win/Messages.h"
#include "service/manager/uEmailDatabaseCalls.h"
#include "storage/messages/uEmailFolderTypes.h"

// An empty path is refused before anything is sent, so a caller reads it as plain failure.
bool TIMAPThread::CreateServerMailBox(const QString& aPath) {
  return !aPath.isEmpty() && RunCommand(net::TImapCommand("CREATE").Mailbox(aPath));
}

bool TIMAPThread::DeleteServerMailBox(const QString& aPath) {
  if (aPath.isEmpty()) return false;
  // DELETE of the selected mailbox leaves the connection without one.
  if (FIMAP && FIMAP->SelectedMailbox() == aPath) {
    // CLOSE also expunges what is marked deleted in the mailbox, without reporting it; the mailbox
    // itself is to go next. If CLOSE is refused, DELETE is not sent.
    if (!RunCommand(net::TImapCommand("CLOSE"))) return false;
    // Zero stands for no folder: the message commands test this field for a value above 0 and do
    // no work until a mailbox is selected for synchronisation again.
    FSelectedFolderID = 0;
  }
  return RunCommand(net::TImapCommand("DELETE").Mailbox(aPath));
}

// IMAP's RENAME takes whole paths and carries the mailboxes below along, so one command serves
// both a new name in place (RenameFolder) and a new parent (MoveFolder).
bool TIMAPThread::RenameServerMailBox(const QString& aOldPath, const QString& aNewPath) {
  return !aOldPath.isEmpty() && !aNewPath.isEmpty() &&
         RunCommand(net::TImapCommand("RENAME").Mailbox(aOldPath).Mailbox(aNewPath));
}

// Walks the folder and then its subfolders, downloading the bodies the store lacks. MoveFolder
// calls it before it deletes the mailbox, so a false from any depth has to reach the top: it is
// what keeps the DELETE from being sent.
bool TIMAPThread::KeepFolderBodies(qint32 aFolderID) {
  TIntegerDynArray IDs;
  if (!FEmailCalls->EMAIL_GetMsgIDs(aFolderID, IDs)) return false;
  QStringList UIDs;
  for (const int MessageID : IDs) {
    QString UID;
    int FolderID = 0;
    int Flags = 0;
    bool HasMessage = false;
    // A row that has its body needs no download, and one without a UID could not be named in a
    // FETCH, so neither joins the list.
    if (PeekMessageRow(MessageID, UID, FolderID, Flags, HasMessage) && !HasMessage &&
        !UID.isEmpty())
      UIDs.append(UID);
  }
  // The mailbox is selected only when a body is missing, which spares a complete folder the round
  // trip and the UIDVALIDITY check. Selection comes first because UID FETCH acts on whichever
  // mailbox is selected.
  if (!UIDs.isEmpty() && !(SelectMessagesMailBox(aFolderID) && KeepMessageBodies(aFolderID, UIDs))) return false;
  TIntegerDynArray Children;
  if (!FEmailCalls->EMAIL_GetSubFolderIDs(aFolderID, Children)) return false;
  // A child may select its own mailbox, so the recursion starts only after this folder's downloads
  // are finished.
  for (const int Child : Children)
    if (!KeepFolderBodies(Child)) return false;
  return true;
}

// Works in turns with UploadFolderContents: this one creates the mailbox, that one fills it and
// calls back here for each subfolder. The order matters, since a server refuses an APPEND to a
// mailbox that does not exist.
bool TIMAPThread::UploadFolder(qint32 aFolderID, const QString& aParentPath) {
  QString Name;
  if (!FEmailCalls->EMAIL_GetFolderName(aFolderID, Name)) return false;
  const QString Path = JoinMailBoxPath(aParentPath, MailBoxSeparator(), Name);
  return CreateServerMailBox(Path) && UploadFolderContents(aFolderID, Path);
}

bool TIMAPThread::UploadFolderContents(qint32 aFolderID, const QString& aPath) {
  TIntegerDynArray IDs;
  if (FEmailCalls->EMAIL_GetMsgIDs(aFolderID, IDs) && !IDs.isEmpty() && !AppendServerMessages(IDs, aPath))
    return false;
  TIntegerDynArray Children;
  if (!FEmailCalls->EMAIL_GetSubFolderIDs(aFolderID, Children)) return false;
  for (const int Child : Children) {
    // Asked before each subfolder. False ends the whole recursion, so MoveFolder leaves the folder
    // at its old place in the store; mailboxes created up to then stay on the server.
    if (!CanUseServer() || TakeCancelTask()) return false;
    if (!UploadFolder(Child, aPath)) return false;
  }
  return true;
}

void TIMAPThread::ListServerFolders() {
  FLastErrorMessage.clear();
  RunOnMain(&IEmailPanel::ShowProgressPnl);
  bool Done = false;
  QList<net::TImapListEntry> Entries;
  if (CanUseServer() && FEmailCalls != nullptr) {
    // An empty reference with the wildcard * matches mailboxes at every level, where % would stop
    // at the separator.
    const net::TNetResult Listed = FIMAP->List(QString(), QStringLiteral("*"), Entries);
    if (!Listed.Ok()) {
      AppendError(Listed.Message);
      CheckConnectionLost();
    } else if (!Terminated()) {
      QStringList Names;
      for (const net::TImapListEntry& Entry : Entries) Names.append(Entry.Name);
      // The names are whole paths, so the separator that divides their levels is handed over with
      // them.
      Done = FEmailCalls->EMAIL_StoreIMAPFolders(ConfigID(), MailBoxSeparator(), Names);
    }
  }
  // Pairs with ShowProgressPnl above: the code between sets Done instead of returning early, so
  // the panel is hidden on every outcome. A new step here has to keep that shape.
  RunOnMain(&IEmailPanel::HideProgressPnl);
  PostResult(Done, EMAIL_IMAP_FOLDERS_MSG, ConfigID(), esGetServerFolders);
}

void TIMAPThread::AddFolder(win::WPARAM aParentID, qint32 aAccountID) {
  FLastErrorMessage.clear();
  RunOnMain(&IEmailPanel::ShowProgressPnl);
  bool Done = false;
  const auto Parent = static_cast<qint32>(aParentID);
  IEmailPanel* Tab = Panel();
  QString Name;
  if (CanUseServer() && FEmailCalls != nullptr && Tab != nullptr &&
      Tab->GetAddFolderInfo(Parent, aAccountID, Name)) {
    // The comparison uses aParentID at its full width, not the narrowed Parent. A folder added at
    // the top stays local; under the inbox it goes to the server even if FolderIsRemote denies the
    // inbox.
    const bool OnServer = aParentID != EMAIL_ADD_FOLDER_TOP &&
                          (FolderIsRemote(Parent) || FEmailCalls->EMAIL_GetFolderType(Parent) == EMAIL_FOLDER_INBOX);
    QString Path;
    // With a local parent the first test already makes Done true and no command is sent; otherwise
    // CREATE has to succeed before the store gets its row.
    Done = !OnServer || (FolderPath(Parent, Path) && CreateServerMailBox(JoinMailBoxPath(Path, MailBoxSeparator(), Name)));
    if (Done) Done = FEmailCalls->EMAIL_AddFolder(Parent, aAccountID, Name);
  }
  RunOnMain(&IEmailPanel::HideProgressPnl);
  PostResult(Done, EMAIL_FOLDER_ADDED_MSG, aAccountID, esAddFolder);
}

void TIMAPThread::RenameFolder(qint32 aFolderID, qint32 aAccountID) {
  FLastErrorMessage.clear();
  RunOnMain(&IEmailPanel::ShowProgressPnl);
  bool Done = false;
  IEmailPanel* Tab = Panel();
  QString OldName;
  QString NewName;
  if (CanUseServer() && FEmailCalls != nullptr && Tab != nullptr &&
      Tab->GetRenameFolderInfo(aFolderID, OldName, NewName)) {
    QString OldPath;
    // The server is given the whole new path, the store below only the new name. A local folder
    // goes straight to the store step.
    Done = !FolderIsRemote(aFolderID) ||
           (FolderPath(aFolderID, OldPath) &&
            RenameServerMailBox(OldPath, RenamedMailBoxPath(OldPath, MailBoxSeparator(), NewName)));
    if (Done) Done = FEmailCalls->EMAIL_RenameFolder(aFolderID, NewName);
  }
  RunOnMain(&IEmailPanel::HideProgressPnl);
  PostResult(Done, EMAIL_FOLDER_RENAMED_MSG, aAccountID, esRenameFolder);
}

void TIMAPThread::DeleteFolder(qint32 aFolderID, qint32 aAccountID) {
  FLastErrorMessage.clear();
  RunOnMain(&IEmailPanel::ShowProgressPnl);
  bool Done = false;
  if (CanUseServer() && FEmailCalls != nullptr && aFolderID > 0) {
    QString Path;
    // If the server refuses the DELETE, Done is false and the store keeps its folder, so the two
    // sides still agree.
    Done = !FolderIsRemote(aFolderID) || (FolderPath(aFolderID, Path) && DeleteServerMailBox(Path));
    if (Done) Done = FEmailCalls->EMAIL_DeleteFolder(aFolderID, aAccountID);
  }
  RunOnMain(&IEmailPanel::HideProgressPnl);
  PostResult(Done, EMAIL_FOLDER_DELETED_MSG, aAccountID, esDeleteFolder);
}

void TIMAPThread::TrashFolder(qint32 aFolderID, qint32 aAccountID) {
  FLastErrorMessage.clear();
  // Zero covers a missing store, an invalid folder, a lost connection and an account without Trash
  // alike; all end in the failure post below, before MoveFolder has shown the progress panel.
  const int Trash = FEmailCalls != nullptr && aFolderID > 0 && FConnected.load()
                        ? FEmailCalls->EMAIL_GetFolderID(aAccountID, EMAIL_FOLDER_TRASH)
                        : 0;
  if (Trash <= 0) {
    PostFailure(esTrashFolder);
    return;
  }
  // MoveFolder posts the outcome itself under the two codes passed here, so nothing is posted
  // after it.
  MoveFolder(aFolderID, Trash, EMAIL_FOLDER_TRASHED_MSG, esTrashFolder);
}

// The case depends on which side is on the server: both, a RENAME; the folder alone, download and
// then DELETE; the parent alone, upload; neither, no server command. The store's own move comes
// last and needs Done.
void TIMAPThread::MoveFolder(qint32 aFolderID, qint32 aParentID, win::UINT aSuccess, int aCode) {
  FLastErrorMessage.clear();
  RunOnMain(&IEmailPanel::ShowProgressPnl);
  bool Done = false;
  if (CanUseServer() && FEmailCalls != nullptr && aFolderID > 0 && aParentID > 0) {
    const bool FolderRemote = FolderIsRemote(aFolderID);
    const bool ParentRemote = FolderIsRemote(aParentID) ||
                              FEmailCalls->EMAIL_GetFolderType(aParentID) == EMAIL_FOLDER_INBOX;
    QString Path;
    QString ParentPath;
    QString Name;
    if (FolderRemote && ParentRemote) {
      const QString Separator = MailBoxSeparator();
      // Without a separator no path below the parent can be built, so the move fails before any
      // command is sent.
      Done = !Separator.isEmpty() && FEmailCalls->EMAIL_GetFolderName(aFolderID, Name) &&
             FolderPath(aFolderID, Path) && FolderPath(aParentID, ParentPath) &&
             RenameServerMailBox(Path, JoinMailBoxPath(ParentPath, Separator, Name));
    } else if (FolderRemote) {
      // The messages stay in the store alone: their bodies must be there first.
      Done = FolderPath(aFolderID, Path) && KeepFolderBodies(aFolderID) && DeleteServerMailBox(Path);
    } else if (ParentRemote) {
      Done = FolderPath(aParentID, ParentPath) && UploadFolder(aFolderID, ParentPath);
    } else {
      Done = true;
    }
    if (Done) Done = FEmailCalls->EMAIL_MoveFolder(aFolderID, aParentID);
  }
  RunOnMain(&IEmailPanel::HideProgressPnl);
  // Asked on failure too, since the posted result names the account; ConfigID stands in when the
  // store gives none.
  const int Account = FEmailCalls != nullptr ? FEmailCalls->EMAIL_GetFolderAccountID(aFolderID) : -1;
  PostResult(Done, aSuccess, Account > 0 ? Account : ConfigID(), aCode);
}
