#pragma once
// What the contacts.db tests share: a data folder of the test's own, the thread
// started on it with the real contact model, the vCard-removed notices it sent
// (each with whether its deletion was already committed then), and the posted
// requests answered through a reply window.
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <memory>
#include <mutex>

#include "contacts/uContactFolder.h"
#include "contacts/uContactModelAccess.h"
#include "storage/core/StorageTestSupport.h"
#include "storage/messages/uContactsDBThread.h"
#include "storage/settings/SettingsTestSupport.h"
#include "support/FakeClock.h"
#include "support/ReplyWindow.h"

class TContactModelHolder : public IContactModelSource {
 public:
  std::shared_ptr<IContactModel> ContactModel() override { return Model; }
  std::shared_ptr<IContactModel> Model = std::make_shared<TContactModelAccess>();
};

class ContactsDBTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override { thread.reset(); }
  bool Start();
  QString File() const { return folder.DataFolder() + QStringLiteral("contacts.db"); }
  QString Cli(const QString& aSQL) const { return QString::fromUtf8(SQLiteCli(File(), aSQL)).trimmed(); }

  // Posts the request with the reply window and waits for its reply: its WPARAM,
  // or -1 when none came.
  int Request(win::UINT aMsg, win::LPARAM aLParam = 0);
  // The stored tree, loaded through the thread.
  std::unique_ptr<TContactFolder> Load();
  // Hands the tree over and saves it; the reply.
  int Save(TContactFolder& aRoot);
  QList<int> Notices();
  QList<bool> CommittedAtNotices();

  TSettingsTestFolder folder;
  TRecordingDatabaseOwner owner;
  TContactModelHolder models;
  TFakeClock clock;
  TReplyWindow window;
  std::unique_ptr<TContactsDBThread> thread;

 private:
  std::mutex FLock;
  QList<int> FNotices;             // under FLock
  QList<bool> FCommittedAtNotice;  // under FLock
};

// A new contact with its full name and addresses ("address;PREF=n" gives a PREF).
bool AddCard(TContactFolder& aFolder, const QString& aFullName, const QStringList& aEmails = {});
// The sub-folder or contact of that name; nullptr when there is none.
TContactFolder* SubFolder(TContactFolder& aFolder, const QString& aName);
TVCard* Card(TContactFolder& aFolder, const QString& aFullName);
