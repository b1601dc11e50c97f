#pragma once
// An IMAP account of the e-mail tab against a loopback server: the stored account
// (with its special folders in email.db), its connection thread with a recording
// tab, the commands posted as the coordinator forwards them and the replies they
// bring, and the store's view of the mirrored folders.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "MailEngineHarness.h"
#include "RecordingEmailTab.h"
#include "mail/uIMAPThread.h"

class TIMAPAccountFixture {
 public:
  TIMAPAccountFixture();
  ~TIMAPAccountFixture();

  // Stores an account for that user and starts its thread; aConnect keeps it
  // connected (the user's toggle).
  [[nodiscard]] bool Open(int aPort, const QString& aUser, bool aConnect = true, bool aHeadersOnly = true,
                          int aSyncPeriod = 0);
  void Close();

  // Posts the command and gives the replies up to one of aLast or a failure (and
  // what follows a failed header load).
  std::vector<TPostedMessage> Run(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam, win::UINT aLast);
  // The folder mirroring the mailbox (made along the path when missing); 0 when none.
  int Folder(const QString& aMailBox);
  int SpecialFolder(int aType);
  // LOAD_HEADERS of the folder; the replies.
  std::vector<TPostedMessage> LoadFolder(int aFolderID);
  // The stored rows of the folder.
  TEmailHeaderInfoArray Headers(int aFolderID);
  QStringList UIDs(int aFolderID);
  // The folder's stored rows that hold their whole message.
  int WholeMessages(int aFolderID);
  // The account's folder of that name (the first found); 0 when none.
  int FolderNamed(const QString& aName);
  // A local folder directly under the account.
  int AddLocalFolder(const QString& aName);
  // A stored whole message in the folder; its id.
  int StoreMessage(int aFolderID, const QByteArray& aText);
  // The stored row of that id holds its whole message (its read state kept).
  bool HasWholeMessage(int aMessageID);
  // The tab's selection: these stored UIDs of that folder (and their ids).
  void Select(int aFolderID, const QStringList& aUIDs);
  // A selection by stored ids (messages without UIDs, of a local folder).
  void SelectIDs(int aFolderID, const TIntegerDynArray& aIDs);
  QString ResponseText();

  TMailEngineHarness Harness;
  TDownloadManager* Manager = nullptr;
  std::unique_ptr<TRecordingEmailTab> Tab;
  std::unique_ptr<TIMAPThread> Thread;
  int AccountID = 0;

 private:
  std::size_t FSeen = 0;
};
