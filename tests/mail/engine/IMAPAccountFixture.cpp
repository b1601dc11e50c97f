/*
 * Drives one IMAP account thread through posted messages and reads back what it did. Open stores
 * the account and starts the thread, Run posts a command and collects the replies the recording
 * tab receives, and Close ends the thread. FSeen counts the replies already handed out, so each
 * Run continues where the last one stopped. The folder and message helpers ask the e-mail database
 * directly, beside the thread, while the Select methods fill in what the tab reports as selected.
 */
#include "IMAPAccountFixture.h"

#include "mail/uEmailMessages.h"
#include "mail/uIMAPPaths.h"
#include "mail/uArticle.h"
#include "platform/net/ImapClient.h"
#include "platform/win/Messages.h"
#include "service/manager/uEmailDatabaseCalls.h"

TIMAPAccountFixture::TIMAPAccountFixture() {
  Manager = &Harness.Start();
  Tab = std::make_unique<TRecordingEmailTab>(Manager);
}

// The thread holds a plain pointer to the tab and the tab one to the manager, so they go in that
// order: thread, tab, harness.
TIMAPAccountFixture::~TIMAPAccountFixture() {
  Close();
  Tab.reset();
  Harness.Stop();
}

// False when the account isn't stored, the thread isn't ready within five seconds, or the toggle
// doesn't end with an LParam of 1, meaning connected. After a failure past Start the thread still
// exists, and Close ends it.
bool TIMAPAccountFixture::Open(int aPort, const QString& aUser, bool aConnect, bool aHeadersOnly, int aSyncPeriod) {
  TEmailConfig Config;
  MakeAccount(Config, aUser);
  SetServer(Config.Incoming, EMAIL_ACCTYPE_IMAP, aPort, EMAIL_USETLS_NONE, EMAIL_SECAUTH_USER_PASSWORD);
  Config.Incoming.user = aUser;
  Config.DownloadHeaders = aHeadersOnly;
  Config.SyncPeriod = aSyncPeriod;
  AccountID = Harness.AddAccount(Config);
  if (AccountID <= 0) return false;
  Thread = std::make_unique<TIMAPThread>(Config, Tab.get());
  Thread->Start();
  if (!win::RunUntil([this] { return Thread->Ready(); }, 5000)) return false;
  if (!aConnect) return true;
  const std::vector<TPostedMessage> Replies = Run(EMAIL_IMAP_TOGGLE_MSG, 0, 0, EMAIL_IMAP_TOGGLED_MSG);
  return !Replies.empty() && Replies.back().Msg == EMAIL_IMAP_TOGGLED_MSG && Replies.back().LParam == 1;
}

// The quit message wakes a thread waiting in its message loop, so WaitFor can return. Does nothing
// without a thread, so a second call is harmless.
void TIMAPAccountFixture::Close() {
  if (!Thread) return;
  Thread->TerminateAndDisconnect();
  static_cast<void>(win::PostThreadMessage(Thread->ThreadID(), win::WM_QUIT, 0, 0));
  Thread->WaitFor();
  Thread.reset();
  // Replies that came in while closing belong to no command; the next Run must not take them for
  // its own.
  FSeen = Tab->Replies().size();
}

// Needs an open thread. An empty result means the command couldn't be posted or no reply came; a
// wait that runs out later gives the replies so far, so callers have to look at the last one.
std::vector<TPostedMessage> TIMAPAccountFixture::Run(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam,
                                                     win::UINT aLast) {
  std::vector<TPostedMessage> Result;
  if (!win::PostThreadMessage(Thread->ThreadID(), aMsg, aWParam, aLParam)) return Result;
  for (;;) {
    if (!Tab->AwaitReplies(FSeen + 1)) return Result;
    const TPostedMessage Next = Tab->Replies()[FSeen++];
    Result.push_back(Next);
    if (Next.Msg == aLast) return Result;
    // A failed header load of a mirrored folder adds its notice; a failed check
    // still ends with its notice.
    if (Next.Msg == EMAIL_STATUS_MSG && aLast != EMAIL_ACCOUNTCHECKED_MSG) {
      // The folder notice is taken only if it is the very next reply; any other stays unread for
      // the next Run.
      if (aMsg == EMAIL_LOAD_HEADERS_MSG && Tab->AwaitReplies(FSeen + 1) &&
          Tab->Replies()[FSeen].Msg == EMAIL_IMAP_FOLDER_FAILED_MSG)
        Result.push_back(Tab->Replies()[FSeen++]);
      return Result;
    }
  }
}

int TIMAPAccountFixture::Folder(const QString& aMailBox) {
  return EmailDatabaseCalls(Manager)->EMAIL_GetIMAPSubFolderID(AccountID, aMailBox, QStringLiteral("/"));
}

int TIMAPAccountFixture::SpecialFolder(int aType) {
  return EmailDatabaseCalls(Manager)->EMAIL_GetFolderID(AccountID, aType);
}

std::vector<TPostedMessage> TIMAPAccountFixture::LoadFolder(int aFolderID) {
  return Run(EMAIL_LOAD_HEADERS_MSG, static_cast<win::WPARAM>(aFolderID), static_cast<win::LPARAM>(AccountID),
             EMAIL_HEADERS_LOADED_MSG);
}

TEmailHeaderInfoArray TIMAPAccountFixture::Headers(int aFolderID) {
  TEmailHeaderInfoArray Rows;
  TFilterParameters Filter;
  ClearFilterParameters(Filter);
  static_cast<void>(EmailDatabaseCalls(Manager)->EMAIL_GetHeaders(aFolderID, 0, Rows, Filter));
  return Rows;
}

QStringList TIMAPAccountFixture::UIDs(int aFolderID) {
  QStringList Result;
  for (const TEmailHeaderInfo& Row : Headers(aFolderID)) Result.append(Row.UID);
  // Sorts by number, since as text "10" would come before "9".
  std::sort(Result.begin(), Result.end(), [](const QString& A, const QString& B) { return A.toLongLong() < B.toLongLong(); });
  return Result;
}

int TIMAPAccountFixture::WholeMessages(int aFolderID) {
  int Count = 0;
  for (const TEmailHeaderInfo& Row : Headers(aFolderID)) Count += HasWholeMessage(Row.ID) ? 1 : 0;
  return Count;
}

bool TIMAPAccountFixture::HasWholeMessage(int aMessageID) {
  QString UID;
  int FolderID = 0;
  int Flags = 0;
  bool HasMessage = false;
  if (!EmailDatabaseCalls(Manager)->EMAIL_GetMessageUID(aMessageID, UID, FolderID, Flags, HasMessage)) return false;
  // Reading the row marks it read: the read state goes back as it was.
  static_cast<void>(EmailDatabaseCalls(Manager)->EMAIL_SetMessageFlags(aMessageID, Flags));
  return HasMessage;
}

int TIMAPAccountFixture::FolderNamed(const QString& aName) {
  TEmailFolderArray Folders;
  if (!EmailDatabaseCalls(Manager)->EMAIL_GetFolders(Folders)) return 0;
  for (const TEmailFolder& Folder : Folders)
    if (Folder.accountid == AccountID && Folder.name == aName) return Folder.id;
  return 0;
}

int TIMAPAccountFixture::AddLocalFolder(const QString& aName) {
  if (!EmailDatabaseCalls(Manager)->EMAIL_AddFolder(static_cast<int>(EMAIL_ADD_FOLDER_TOP), AccountID, aName)) return 0;
  return FolderNamed(aName);
}

// Finds the new id by comparing the folder's ids before and after: with 4 and 7 before and 4, 7
// and 9 after, it gives 9. If no id was added, or a step fails, the result is 0.
int TIMAPAccountFixture::StoreMessage(int aFolderID, const QByteArray& aText) {
  TArticle Message;
  if (!Message.LoadFromPlainText(aText)) return 0;
  bool Exists = false;
  TIntegerDynArray Before;
  static_cast<void>(EmailDatabaseCalls(Manager)->EMAIL_GetMsgIDs(aFolderID, Before));
  if (!EmailDatabaseCalls(Manager)->EMAIL_InsertMessage(Message, aFolderID, 0x80, 0, Exists)) return 0;
  TIntegerDynArray After;
  if (!EmailDatabaseCalls(Manager)->EMAIL_GetMsgIDs(aFolderID, After)) return 0;
  for (const int ID : After)
    if (!Before.contains(ID)) return ID;
  return 0;
}

// Clears the UIDs, so none from an earlier selection stay beside these ids.
void TIMAPAccountFixture::SelectIDs(int aFolderID, const TIntegerDynArray& aIDs) {
  Tab->SelectedFolder = aFolderID;
  Tab->SelectedUIDs.clear();
  Tab->Selection = aIDs;
}

void TIMAPAccountFixture::Select(int aFolderID, const QStringList& aUIDs) {
  Tab->SelectedFolder = aFolderID;
  Tab->SelectedUIDs = aUIDs;
  Tab->Selection.clear();
  // UIDs without a stored row stay in SelectedUIDs but add no id, so the two lists can differ in
  // length.
  for (const TEmailHeaderInfo& Row : Headers(aFolderID))
    if (aUIDs.contains(Row.UID)) Tab->Selection.append(Row.ID);
}

QString TIMAPAccountFixture::ResponseText() {
  const std::lock_guard Guard(Tab->Lock);
  return Tab->ResponseText;
}
