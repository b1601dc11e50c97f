#pragma once
// What the email.db and signatures.db tests share: a data folder of the test's
// own, the thread started on it with the message-model double, a recording owner
// that also takes the check jobs, and small builders of accounts and messages.
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <mutex>
#include <vector>

#include "storage/core/StorageTestSupport.h"
#include "storage/messages/EmlArticleDouble.h"
#include "storage/messages/uEmailDBThread.h"
#include "storage/settings/SettingsTestSupport.h"

// Where the committed fixtures of these tests lie, ending in "/".
QString EmailTestData();

class TEmailDBTestOwner : public TRecordingDatabaseOwner, public IJobRegistry {
 public:
  struct TJob {
    int ID;
    quint32 Interval;
    quint8 Type;
  };
  bool JobSched_AddJobSchedulerItem(int aID, quint32 aInterval, quint8 aItemType) override;
  bool JobSched_JobSchedulerItemTypeExists(quint8 aItemType) override;
  std::vector<TJob> Jobs() const;

 private:
  mutable std::mutex FLock;
  std::vector<TJob> FJobs;  // under FLock
};

class EmailDBTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override { thread.reset(); }
  // Starts a thread on the folder's email.db; true when it opened.
  bool Start();
  QString File() const { return folder.DataFolder() + QStringLiteral("email.db"); }
  QByteArray Cli(const QString& aSQL) const { return SQLiteCli(File(), aSQL); }
  // One line of the sqlite3 tool's answer, trimmed.
  QString CliValue(const QString& aSQL) const { return QString::fromUtf8(Cli(aSQL)).trimmed(); }

  // A new POP3 account (with its folders); its id, or 0.
  int AddAccount(const QString& aName = QStringLiteral("Home"));
  int FolderOf(int aAccountID, int aType) { return thread->GetFolderID(aAccountID, aType); }
  // Stores a message into the folder; its row id, or 0.
  int Store(int aFolderID, const QByteArray& aText, int aFlags = 0, const QString& aUID = {});
  TEmlArticleModel& Model() { return *articles.Model; }

  TSettingsTestFolder folder;
  TEmailDBTestOwner owner;
  TEmlArticleSource articles;
  std::unique_ptr<TEmailDBThread> thread;
};
